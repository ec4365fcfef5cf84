/*
 * Turns the database section of the INI into ConnectParams with defaults, trimming each value of
 * blanks and control characters, and checks a port text on its own. ReadConProp reads embedded
 * first because it decides whether host and port come from the file at all; the database path is
 * resolved against the application folder and the password goes through DecryptText. A port stays
 * text here until ParsePort turns it into a number.
 */
#include "app/config/connection_properties.h"

#include "app/config/app_paths.h"
#include "app/config/ini_file.h"
#include "build_settings.h"
#include "common/security/string_cipher.h"

namespace {

const QString kSection = QStringLiteral("database");

QString Read(const IniFile &ini, const QString &key, const QString &fallback)
{
    return TrimControl(ini.value(kSection, key).value_or(fallback));
}

// Upper-cases the letters a-z only, so no other letter can pass for "YES".
bool IsYes(const QString &text)
{
    QString upper = text;
    for (QChar &c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    // Read() has already trimmed the value, so "yes" and " Yes " both pass while "yess" does not.
    return upper == u"YES";
}

}  // namespace

TRConProp ReadConProp(const IniFile &ini, const QString &appFolder)
{
    TRConProp prop;
    prop.embedded = IsYes(Read(ini, QStringLiteral("embedded"), {}));
    if (prop.embedded) {
        prop.host.clear();
        prop.port = QStringLiteral("3050");
    } else {
        prop.host = Read(ini, QStringLiteral("host"), {});
        prop.port = Read(ini, QStringLiteral("port"), {});
    }
    // The result is trimmed again after ${APP_DIR} has been replaced by the folder.
    prop.database = TrimControl(ResolveDatabasePath(Read(ini, QStringLiteral("database"), QStringLiteral("orvan.fdb")),
                                                    appFolder));
    prop.user = Read(ini, QStringLiteral("user"), QStringLiteral("sysdba"));
    // When the key is missing, the built-in default password goes through DecryptText like a
    // stored one.
    prop.password = DecryptText(Read(ini, QStringLiteral("password"), QString::fromUtf8(buildsettings::defaultDbPassword)));
    return prop;
}

std::optional<int> ParsePort(const QString &text)
{
    // The length and digit checks run before toInt(): "+80" and " 80" fail on the digits, "000080"
    // on length even though it is 80, "70000" and "0" on the range.
    if (text.isEmpty() || text.size() > 5)
        return std::nullopt;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const int port = text.toInt();
    if (port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

QString InvalidPortText(const QString &text)
{
    return QStringLiteral("Nieprawidłowy numer portu serwera bazy danych: „%1”.\n"
                          "Port musi być liczbą od 1 do 65535.").arg(text);
}
