/*
 * Decides right after connecting whether the program may go on. The stored version must equal
 * kRequiredDatabaseVersion, or be lower and be upgraded with the user's consent. Each return of
 * false is preceded by a message.
 */
#include "version_check.h"

#include "database_version.h"
#include "errors.h"
#include "messages.h"

bool CheckDatabaseVersion(Connection &connection, const UpgradeProgress &progress)
{
    const QString refused = QStringLiteral("Aplikacja zostanie zamknięta ze względu na nieodpowiednią wersję bazy danych.");
    int version = 0;
    try {
        // A read that throws is refused outright. A value of 0 from an empty db_ver still reaches
        // the question, and Upgrade then refuses it without its own error box.
        version = ReadDatabaseVersion(connection);
    } catch (const std::exception &e) {
        // Not a database of this program (no version table) or a broken one.
        ShowError(QStringLiteral("Nie można odczytać wersji bazy danych: ") + ExceptionText(e));
        ShowWarning(refused);
        return false;
    }
    if (version == kRequiredDatabaseVersion)
        return true;
    if (version > kRequiredDatabaseVersion) {
        ShowWarning(refused);
        return false;
    }
    if (!AskYesNo(QStringLiteral("Ta wersja aplikacji wymaga bazy danych w wersji %1. Aktualna wersja bazy danych to %2. Czy zaktualizować bazę danych?")
                      .arg(kRequiredDatabaseVersion).arg(version))) {
        ShowWarning(refused);
        return false;
    }
    TdmfDbUpGrade upgrade(connection);
    upgrade.setProgress(progress);
    if (!upgrade.Upgrade(version)) {
        ShowWarning(QStringLiteral("Aplikacja zostanie zamknięta po błędzie aktulizacji bazy danych."));
        return false;
    }
    // The version is read again so the message shows what the database stores after the upgrade.
    ShowInfo(QStringLiteral("Baza danych została zaktualizowana poprawnie. Aktualna wersja to %1.")
                 .arg(ReadDatabaseVersion(connection)));
    return true;
}
