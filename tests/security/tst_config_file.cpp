/*
 * Tests reading and writing of the INI configuration file and the connection settings drawn from
 * it. Ini writes the given bytes to a temporary Marvolen.ini and loads it into an IniFile, which
 * ReadConProp turns into a TRConProp for a given application directory. IniFile edits must keep
 * every other byte of the file, match section and key names in any case and report save failures
 * as UserError. The editor's settings are loaded from and saved to an IniFile, with defaults for
 * missing keys, an encrypted password and a refusal of text that Windows-1250 cannot hold.
 * ParsePort and ConfigFileForExecutable are checked on their own.
 */
#include "app/config/app_paths.h"
#include "app/config/connection_properties.h"
#include "app/config/editor_settings.h"
#include "app/config/ini_file.h"
#include "build_settings.h"
#include "common/errors.h"
#include "common/security/string_cipher.h"
#include "common/win1250.h"

#include <QTemporaryDir>
#include <QtTest>

// The configuration file: INI reading and writing, TRConProp, the editor's keys.
class TestConfigFile : public QObject
{
    Q_OBJECT

private slots:
    void readConProp_data();
    void readConProp();
    void missingKeysTakeDefaults();
    void passwordIsDecrypted();
    void portValidation_data();
    void portValidation();
    void configFileBesideExecutable();
    void iniKeepsEverythingElse();
    void iniMatchesNamesInAnyCase();
    void iniAddsKeysAndSections();
    void iniSaveFailureIsReported();
    void editorRoundTripKeepsOtherKeys();
    void editorDefaultsWhenKeysMissing();
    void editorRefusesTextOutsideWin1250();

private:
    // Builds an IniFile from raw file bytes, going through a real file on disk.
    static IniFile Ini(const QByteArray &content);
};

namespace {

// Application directory given to ReadConProp and ResolveDatabasePath; every expected path built
// from ${APP_DIR} begins with it.
const QString kAppDir = QStringLiteral("/opt/marvolen/bin/");

}  // namespace

IniFile TestConfigFile::Ini(const QByteArray &content)
{
    // The temporary directory and its file are removed when Ini returns, so the returned IniFile
    // must keep the loaded content in memory.
    QTemporaryDir dir;
    const QString path = dir.filePath("Marvolen.ini");
    QFile file(path);
    // A short write or failed load aborts the whole run with qFatal rather than failing a single
    // test.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    file.close();
    IniFile ini;
    if (!ini.load(path))
        qFatal("cannot read %s", qPrintable(path));
    return ini;
}

void TestConfigFile::readConProp_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("embedded");
    QTest::addColumn<QString>("connectionString");
    // "embedded" counts as yes in any letter case once blanks and tabs are trimmed; an embedded
    // connection string is just the database path.
    QTest::newRow("embedded any case with blanks")
        << QByteArray("[database]\nembedded = \t yEs \nhost=srv\nport=3051\ndatabase=/data/m.fdb\n")
        << true << "/data/m.fdb";
    // Section and key names match in any case, but the value must be exactly yes, so "yes please"
    // means a server: host, then /port since it is not 3050, then :path.
    QTest::newRow("other word means server")
        << QByteArray("[Database]\nEMBEDDED=yes please\nhost=srv\nport=3051\ndatabase=/data/m.fdb\n")
        << false << "srv/3051:/data/m.fdb";
    // Without "embedded" the connection is a server one; values are trimmed, and port 3050 is left
    // out of the string, giving "srv:/data/m.fdb".
    QTest::newRow("missing embedded, port 3050")
        << QByteArray("[database]\nhost= srv \nport= 3050 \ndatabase= /data/m.fdb \n") << false << "srv:/data/m.fdb";
    QTest::newRow("placeholder lower case")
        << QByteArray("[database]\nembedded=YES\ndatabase=${app_dir}orvan.fdb\n") << true
        << "/opt/marvolen/bin/orvan.fdb";
    // Every ${APP_DIR}, in any case, is replaced and backslashes turn into slashes:
    // "${APP_DIR}..\\db\\${App_Dir}x.fdb" becomes
    // "/opt/marvolen/bin/../db//opt/marvolen/bin/x.fdb".
    QTest::newRow("several placeholders, backslashes")
        << QByteArray("[database]\nembedded=YES\ndatabase=${APP_DIR}..\\db\\${App_Dir}x.fdb\n") << true
        << "/opt/marvolen/bin/../db//opt/marvolen/bin/x.fdb";
    // Control characters at either end of a value are trimmed like blanks, both before the
    // placeholder and after the file name.
    QTest::newRow("control characters trimmed")
        << QByteArray("[database]\nembedded=YES\x01\ndatabase=\x02${APP_DIR}a.fdb\x03\n") << true
        << "/opt/marvolen/bin/a.fdb";
}

void TestConfigFile::readConProp()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, embedded);
    QFETCH(QString, connectionString);
    const TRConProp prop = ReadConProp(Ini(content), kAppDir);
    QCOMPARE(prop.embedded, embedded);
    QCOMPARE(prop.connectionString(), connectionString);
    // An embedded connection ignores the file's host and port: the first row gives host=srv and
    // port=3051, yet host comes back empty and port 3050.
    if (embedded) {
        QCOMPARE(prop.host, QString());
        QCOMPARE(prop.port, QStringLiteral("3050"));
    }
}

void TestConfigFile::missingKeysTakeDefaults()
{
    // With no [database] section at all, every field falls back to its default.
    const TRConProp prop = ReadConProp(Ini("[other]\nhost=x\n"), kAppDir);
    QCOMPARE(prop.embedded, false);
    QCOMPARE(prop.host, QString());
    QCOMPARE(prop.port, QString());
    QCOMPARE(prop.database, QStringLiteral("orvan.fdb"));
    QCOMPARE(prop.user, QStringLiteral("sysdba"));
    // The default password comes from the build settings in encrypted form and is read back
    // decrypted.
    QCOMPARE(prop.password, DecryptText(QString::fromUtf8(buildsettings::defaultDbPassword)));
}

void TestConfigFile::passwordIsDecrypted()
{
    const QByteArray line = "password= " + EncryptText(QString::fromUtf8("tajne hasło")).toLatin1() + " \n";
    QCOMPARE(ReadConProp(Ini("[database]\n" + line), kAppDir).password, QString::fromUtf8("tajne hasło"));
    // An empty password stays empty instead of being passed to decryption as cipher text.
    QCOMPARE(ReadConProp(Ini("[database]\npassword=\n"), kAppDir).password, QString());
}

void TestConfigFile::portValidation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("port");
    QTest::newRow("3050") << "3050" << 3050;
    QTest::newRow("65535") << "65535" << 65535;
    // Only plain decimal digits between 1 and 65535 are accepted; empty text, letters, a sign,
    // zero, 65536 and values too big for an int give no value, which value_or turns into 0.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("letters") << "30a0" << 0;
    QTest::newRow("sign") << "+3050" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("too big") << "65536" << 0;
    QTest::newRow("huge") << "99999999999" << 0;
}

void TestConfigFile::portValidation()
{
    QFETCH(QString, text);
    QFETCH(int, port);
    QCOMPARE(ParsePort(text).value_or(0), port);
}

void TestConfigFile::configFileBesideExecutable()
{
    // The configuration file sits beside the executable: a trailing .exe is replaced by .ini, and
    // without a suffix .ini is added.
    QCOMPARE(ConfigFileForExecutable("/opt/marvolen/bin/Marvolen"), QStringLiteral("/opt/marvolen/bin/Marvolen.ini"));
    QCOMPARE(ConfigFileForExecutable("/opt/m/Marvolen.exe"), QStringLiteral("/opt/m/Marvolen.ini"));
}

void TestConfigFile::iniKeepsEverythingElse()
{
    // CRLF endings, a comment with non-ASCII single-byte text, blank lines and a note inside
    // [database] must all survive an edit byte for byte.
    const QByteArray before = "; komentarz \xbf\xf3\xb3w\r\n[other]\r\nkey = value with  blanks \r\n\r\n"
                              "[database]\r\nembedded=YES\r\nhost=old\r\n; note\r\n\r\n[last]\r\nx=1\r\n";
    IniFile ini = Ini(before);
    // Only the host line may change, and its new value is written in the same single-byte encoding
    // as the comment's letters.
    ini.setValue("database", "host", QString::fromUtf8("serwer-żółw"));
    QByteArray expected = before;
    expected.replace("host=old", "host=serwer-\xbf\xf3\xb3w");
    QCOMPARE(ini.toBytes(), expected);
    // Reading a value trims its ends but keeps the double blank inside it.
    QCOMPARE(ini.value("other", "key"), std::optional<QString>("value with  blanks"));
}

void TestConfigFile::iniMatchesNamesInAnyCase()
{
    // Section and key names are matched after trimming and in any case; a value in double quotes
    // loses the quotes but keeps its inner blanks, while a lone single quote stays part of the
    // value.
    IniFile ini = Ini("[DataBase]\nHOST=a\n[ other ]\n quoted = \" /a b/c.fdb \" \nhalf='x\n");
    QCOMPARE(ini.value("database", "host"), std::optional<QString>("a"));
    QCOMPARE(ini.value("other", "quoted"), std::optional<QString>(" /a b/c.fdb "));
    QCOMPARE(ini.value("other", "half"), std::optional<QString>("'x"));
    QCOMPARE(ini.value("database", "port"), std::nullopt);
    QCOMPARE(ini.value("other", "host"), std::nullopt);
    ini.setValue("database", "host", "b");
    // setValue rewrites the key as "host=b" with the caller's spelling, while the section header
    // keeps its original spelling.
    QVERIFY(ini.toBytes().startsWith("[DataBase]\nhost=b\n[ other ]"));
}

void TestConfigFile::iniAddsKeysAndSections()
{
    IniFile ini = Ini("[database]\nembedded=YES\n\n[other]\nk=v\n");
    ini.setValue("database", "user", "SYSDBA");
    ini.setValue("new", "a", "1");
    // A new key goes right after the last key of its section, before the blank line, and a missing
    // section is appended at the end of the file.
    QCOMPARE(ini.toBytes(), QByteArray("[database]\nembedded=YES\nuser=SYSDBA\n\n[other]\nk=v\n[new]\na=1\n"));

    IniFile empty;
    // Loading a missing file returns false but leaves an empty IniFile that can still be filled.
    QVERIFY(!empty.load(QStringLiteral("/nonexistent/Marvolen.ini")));
    empty.setValue("database", "host", "x\ny");
    // A newline inside a value is written as a blank, so one value cannot break into two lines.
    QCOMPARE(empty.toBytes(), QByteArray("[database]\nhost=x y\n"));
}

void TestConfigFile::iniSaveFailureIsReported()
{
    IniFile ini;
    ini.setValue("database", "host", "x");
    try {
        // Saving into a folder that does not exist must throw a UserError whose Polish message
        // names the configuration file.
        ini.save(QStringLiteral("/nonexistent-folder/Marvolen.ini"));
        QFAIL("no error");
    } catch (const UserError &e) {
        QVERIFY2(e.message().startsWith(QString::fromUtf8("Nie można zapisać pliku konfiguracyjnego")),
                 qPrintable(e.message()));
    }
}

void TestConfigFile::editorRoundTripKeepsOtherKeys()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Marvolen.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The [inne] section holds non-ASCII single-byte text that the editor never touches; it must
    // come back intact after the save.
    file.write("[database]\nembedded=YES\n[inne]\nklucz=warto\x9c\xe6\n");
    file.close();

    IniFile ini;
    QVERIFY(ini.load(path));
    EditorSettings settings = LoadEditorSettings(ini);
    settings.host = QStringLiteral("serwer");
    settings.port = QStringLiteral("3051");
    settings.database = QStringLiteral("${APP_DIR}../db/Żółw.fdb");
    // The trailing blank in the password must survive the round trip.
    settings.password = QString::fromUtf8("hasło ");
    try {
        SaveEditorSettings(ini, settings);
        ini.save(path);
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }

    IniFile reread;
    QVERIFY(reread.load(path));
    const EditorSettings loaded = LoadEditorSettings(reread);
    QCOMPARE(loaded.host, settings.host);
    QCOMPARE(loaded.port, settings.port);
    QCOMPARE(loaded.database, settings.database);
    // The test never sets the user, so SYSDBA is the default from the first load, saved and then
    // read back.
    QCOMPARE(loaded.user, QStringLiteral("SYSDBA"));
    QCOMPARE(loaded.password, settings.password);
    QCOMPARE(reread.value("database", "embedded"), std::optional<QString>("YES"));
    QCOMPARE(reread.value("inne", "klucz"), std::optional<QString>(QString::fromUtf8("wartość")));
    // The password is stored in the file in a form other than the plain text.
    QVERIFY(reread.value("database", "password") != settings.password);
}

void TestConfigFile::editorDefaultsWhenKeysMissing()
{
    // Editor defaults differ from ReadConProp's: localhost, port 3050, a path with ${APP_DIR},
    // SYSDBA in capitals and an empty password.
    const EditorSettings loaded = LoadEditorSettings(Ini("[database]\nembedded=YES\n"));
    QCOMPARE(loaded.host, QStringLiteral("localhost"));
    QCOMPARE(loaded.port, QStringLiteral("3050"));
    QCOMPARE(loaded.database, QStringLiteral("${APP_DIR}../db/Marvolen.fdb"));
    QCOMPARE(loaded.user, QStringLiteral("SYSDBA"));
    QCOMPARE(loaded.password, QString());
    QCOMPARE(ResolveDatabasePath(loaded.database, kAppDir), QStringLiteral("/opt/marvolen/bin/../db/Marvolen.fdb"));
}

void TestConfigFile::editorRefusesTextOutsideWin1250()
{
    IniFile ini = Ini("[database]\nhost=stary\n");
    EditorSettings settings;
    settings.database = QString::fromUtf8("/dane/база.fdb");
    // A database path in Cyrillic cannot be written in Windows-1250, so saving throws UserError
    // before anything in the IniFile changes; the old host is still there afterwards.
    QVERIFY_THROWS_EXCEPTION(UserError, SaveEditorSettings(ini, settings));
    QCOMPARE(ini.value("database", "host"), std::optional<QString>("stary"));
}

QTEST_APPLESS_MAIN(TestConfigFile)
#include "tst_config_file.moc"
