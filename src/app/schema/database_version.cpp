/*
 * Reads the schema version from db_ver.metadata; a missing row or NULL gives 0.
 */
#include "database_version.h"

#include "connection.h"

int ReadDatabaseVersion(Connection &connection)
{
    const QVariant v = connection.queryValue(QStringLiteral("SELECT metadata FROM db_ver"));
    return v.isValid() && !v.isNull() ? v.toInt() : 0;
}
