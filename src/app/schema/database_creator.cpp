/*
 * Creates a new database at a chosen schema version. CreateDatabase checks its input, creates the
 * database and reattaches with forced writes off. It then runs the version-1 script, inserts the
 * ADMIN account and runs each upgrade step up to the target, and at the end turns forced writes
 * back on. Every script runs in Once mode, with no journal of finished statements, because on
 * failure an embedded file is deleted and creation starts over. GenerateAdminPassword supplies a
 * random password for callers that have none.
 */
#include "database_creator.h"

#include "connection.h"
#include "database_version.h"
#include "db_upgrade.h"
#include "errors.h"
#include "forced_writes.h"
#include "schema_resources.h"
#include "script_runner.h"
#include "security/string_digest.h"

#include <QFile>
#include <QRandomGenerator>

namespace {

// The ADMIN row gets the fixed key 100. The stored password is DigestText of the trimmed text, the
// same trimmed form that CreateDatabase checks for emptiness.
void InsertAdministrator(Connection &connection, const QString &password)
{
    connection.execute(QStringLiteral(
        "INSERT INTO app_users (au_id, au_login, au_pw, au_last_name, au_active, au_administrator) "
        "VALUES (100, :login, :pw, :last_name, 1, 1)"),
        {{QStringLiteral("login"), QStringLiteral("ADMIN")},
         {QStringLiteral("pw"), DigestText(password.trimmed())},
         {QStringLiteral("last_name"), QStringLiteral("Administrator")}});
}

// Version 1 comes from its own script and the administrator is inserted right after it, before any
// step. The steps then run in order 2..version. For example, version 3 reports the version-1 text,
// then "1 -> 2" and "2 -> 3"; version 1 runs no steps.
void Build(Connection &connection, int version, const QString &adminPassword, const CreationProgress &progress)
{
    // progress is optional, and calling an empty std::function throws bad_function_call, hence the
    // check.
    const auto report = [&](const QString &text) {
        if (progress)
            progress(text);
    };
    report(QStringLiteral("Tworzenie bazy danych w wersji 1"));
    ScriptRunner(connection, 1).run(SchemaScript(QStringLiteral("v1")), ScriptRunner::Once);
    InsertAdministrator(connection, adminPassword);
    TdmfDbUpGrade upgrade(connection);
    for (int to = 2; to <= version; ++to) {
        report(QStringLiteral("Aktualizacja bazy danych (%1 -> %2)").arg(to - 1).arg(to));
        upgrade.RunStep(to, ScriptRunner::Once);
    }
}

} // namespace

QString GenerateAdminPassword()
{
    // bounded(size) yields an index in [0, size), so each of the 12 characters is drawn uniformly
    // from this alphabet by the system random generator.
    static const QString alphabet = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
    QString password;
    for (int i = 0; i < 12; ++i)
        password += alphabet[QRandomGenerator::system()->bounded(int(alphabet.size()))];
    return password;
}

void CreateDatabase(const ConnectParams &params, int version, const QString &adminPassword,
                    const CreationProgress &progress)
{
    // All checks come before anything is created, so a refused request leaves nothing behind.
    if (version < 1 || version > kRequiredDatabaseVersion)
        throw UserError(QStringLiteral("Wersja bazy danych musi być liczbą od 1 do %1.").arg(kRequiredDatabaseVersion));
    if (adminPassword.trimmed().isEmpty())
        throw UserError(QStringLiteral("Hasło konta ADMIN nie może być puste."));
    // An existing embedded file is refused because the failure path below deletes params.database,
    // which must only ever be a file this call created.
    if (params.embedded && QFile::exists(params.database))
        throw UserError(QStringLiteral("Plik bazy danych już istnieje: %1").arg(params.database));
    Connection connection;
    // The attachment made by create() is dropped before SetForcedWrites, which attaches on its own
    // and needs no other attachment; the database is then attached again.
    connection.create(params);
    try {
        connection.detach();
        SetForcedWrites(params, false);
        connection.attach(params);
        Build(connection, version, adminPassword, progress);
        // Detaching first gives the final SetForcedWrites the database to itself again.
        connection.detach();
        SetForcedWrites(params, true);
    } catch (...) {
        // The nested try stops a failing detach from replacing the original exception, which the
        // bare throw rethrows.
        try {
            connection.detach();
        } catch (const std::exception &) {
            // The file is removed below anyway.
        }
        // Only an embedded file is removed; a half-built database on a server stays where it is.
        if (params.embedded)
            QFile::remove(params.database);
        throw;
    }
}
