/*
 * Loads the connection keys of the database section as raw text for editing and writes them back.
 * Unlike ReadConProp, values are neither trimmed nor resolved, so ${APP_DIR} stays as written;
 * only the password passes through DecryptText on load and EncryptText on save. Saving checks all
 * five fields before the first setValue, so a UserError leaves the IniFile as it was.
 */
#include "app/config/editor_settings.h"

#include "app/config/ini_file.h"
#include "common/errors.h"
#include "common/security/string_cipher.h"
#include "common/win1250.h"

namespace {

const QString kSection = QStringLiteral("database");

void RequireWin1250(const QString &text, const QString &label)
{
    // A null QChar means every character fits; otherwise the first one that does not is named in
    // the message together with the field's label.
    const QChar wrong = FirstNonWin1250(text);
    if (!wrong.isNull())
        throw UserError(QStringLiteral("Pole „%1” zawiera znak „%2”, którego nie można zapisać "
                                       "w pliku konfiguracyjnym (Windows-1250).").arg(label, wrong));
}

}  // namespace

EditorSettings LoadEditorSettings(const IniFile &ini)
{
    EditorSettings settings;
    settings.host = ini.value(kSection, QStringLiteral("host")).value_or(QStringLiteral("localhost"));
    settings.port = ini.value(kSection, QStringLiteral("port")).value_or(QStringLiteral("3050"));
    settings.database = ini.value(kSection, QStringLiteral("database"))
                            .value_or(QStringLiteral("${APP_DIR}../db/Marvolen.fdb"));
    settings.user = ini.value(kSection, QStringLiteral("user")).value_or(QStringLiteral("SYSDBA"));
    settings.password = DecryptText(ini.value(kSection, QStringLiteral("password")).value_or(QString()));
    return settings;
}

void SaveEditorSettings(IniFile &ini, const EditorSettings &settings)
{
    RequireWin1250(settings.host, QStringLiteral("Host"));
    RequireWin1250(settings.port, QStringLiteral("Port"));
    RequireWin1250(settings.database, QStringLiteral("Plik bazy danych"));
    RequireWin1250(settings.user, QStringLiteral("Użytkownik"));
    // The password is checked in clear, as typed, before it is encrypted.
    RequireWin1250(settings.password, QStringLiteral("Hasło"));
    ini.setValue(kSection, QStringLiteral("host"), settings.host);
    ini.setValue(kSection, QStringLiteral("port"), settings.port);
    ini.setValue(kSection, QStringLiteral("database"), settings.database);
    ini.setValue(kSection, QStringLiteral("user"), settings.user);
    ini.setValue(kSection, QStringLiteral("password"), EncryptText(settings.password));
}
