/*
 * Upgrades a database one step at a time. Step n-1 -> n runs the script vn-1_vn through
 * ScriptRunner at version n, and step 7 first checks a precondition on the lata table. Upgrade
 * drives the steps from a given version to kRequiredDatabaseVersion, reports progress before each
 * one and stops at the first failure with an error box.
 */
#include "db_upgrade.h"

#include "connection.h"
#include "database_version.h"
#include "errors.h"
#include "messages.h"
#include "schema_resources.h"

TdmfDbUpGrade::TdmfDbUpGrade(Connection &connection)
    : m_connection(connection)
{
}

QString TdmfDbUpGrade::StepErrorText(int toVersion)
{
    return QStringLiteral("Błąd aktualizacji bazy danych (%1 -> %2): ").arg(toVersion - 1).arg(toVersion);
}

// The step gives the key 1002 to 2012 and relies on 2011 holding 1001.
void TdmfDbUpGrade::checkStep7()
{
    const QVariant count = m_connection.queryValue(QStringLiteral(
        "SELECT COUNT(*) AS licznik\n"
        "FROM lata\n"
        "WHERE rok_nazwa = 2011 AND rok_id = 1002"));
    // The check runs before any statement of step 7, so a conflicting row leaves the database at
    // version 6.
    if (count.toInt() > 0)
        throw UserError(QStringLiteral("W tabeli lata istnieje rok 2011 o id równym 1002."));
}

void TdmfDbUpGrade::RunStep(int toVersion, ScriptRunner::Mode mode)
{
    if (toVersion == 7)
        checkStep7();
    ScriptRunner(m_connection, toVersion)
        .run(SchemaScript(QStringLiteral("v%1_v%2").arg(toVersion - 1).arg(toVersion)), mode);
}

bool TdmfDbUpGrade::Upgrade(int fromVersion)
{
    if (fromVersion < 1)
        return false;
    // steps is the number of steps still to run. For example, from 4 to 7 it is 3, and the
    // callback gets 1, 2 and 3 as to runs 5, 6 and 7. At the required version the loop runs
    // nothing and the result is true.
    const int steps = kRequiredDatabaseVersion - fromVersion;
    for (int to = fromVersion + 1; to <= kRequiredDatabaseVersion; ++to) {
        if (m_progress)
            m_progress(to - fromVersion, steps,
                       QStringLiteral("Aktualizacja bazy danych (%1 -> %2)").arg(to - 1).arg(to));
        try {
            // RunStep defaults to Resumable, so a retry skips the statements already recorded as
            // finished.
            RunStep(to);
        } catch (const std::exception &e) {
            // Any std::exception ends the upgrade, and the later steps are not tried.
            ShowError(StepErrorText(to) + ExceptionText(e));
            return false;
        }
    }
    return true;
}
