#include "app/session/version_gate.h"

#if __has_include("app/schema/version_check.h")
#include "app/schema/version_check.h"

bool PassesVersionCheck(Connection &connection)
{
    return CheckDatabaseVersion(connection);
}
#else
bool PassesVersionCheck(Connection &)
{
    return true;  // the schema layer has no version check yet
}
#endif
