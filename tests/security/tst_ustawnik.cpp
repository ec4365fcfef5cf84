/*
 * Drives the Ustawnik configuration window, ustawnik::TMain, through its named child widgets:
 * fields are found by object name, edited by selecting all and inserting, and buttons get a
 * simulated mouse click. Each case builds the window from a configuration path and the application
 * folder m_dir/bin/, and init deletes Marvolen.ini and recreates bin before every case so no case
 * sees another's file. ScriptedMessages records the messages the window shows and answers its
 * questions from a queue. The cases check the default values, saving and reading back through
 * IniFile, permission corner cases, the cancel question, the user field, the database file check
 * and the connection test.
 */
#include "app/config/ini_file.h"
#include "common/security/string_cipher.h"
#include "scriptedmessages.h"
#include "tempdatabase.h"
#include "tools/ustawnik/ustawnik_window.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Ustawnik's window driven through its buttons; answers come from ScriptedMessages.
class TestUstawnik : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void startsWithDesignedValuesAndSavesThem();
    void saveKeepsEmbeddedAndOtherSections();
    void unwritableFileKeepsWindowOpen();
    void unreadableFileIsNeverOverwritten();
    void writableFileInReadOnlyFolderIsSaved();
    void cancelAsksFirst();
    void userFieldForcesUpperCase();
    void fileCheck_data();
    void fileCheck();
    void connectionTest_data();
    void connectionTest();
    void pathArgumentNamesTheFile();

private:
    QString iniPath() const { return m_dir.filePath("Marvolen.ini"); }
    // The trailing slash is kept because ${APP_DIR} is replaced by this string as it stands:
    // "${APP_DIR}../db/Marvolen.fdb" resolves to m_dir/bin/../db/Marvolen.fdb.
    QString appFolder() const { return m_dir.filePath("bin") + u'/'; }
    static QLineEdit *field(QWidget &window, const char *name);
    static void click(QWidget &window, const char *name);
    static void setText(QWidget &window, const char *name, const QString &text);
    void writeIni(const QByteArray &content) const;

    QTemporaryDir m_dir;
};

QLineEdit *TestUstawnik::field(QWidget &window, const char *name)
{
    // qFatal ends the run when a name is not found, since every later step would dereference null.
    auto *found = window.findChild<QLineEdit *>(name);
    if (!found)
        qFatal("no field %s", name);
    return found;
}

void TestUstawnik::click(QWidget &window, const char *name)
{
    auto *button = window.findChild<QPushButton *>(name);
    if (!button)
        qFatal("no button %s", name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestUstawnik::setText(QWidget &window, const char *name, const QString &text)
{
    QLineEdit *edit = field(window, name);
    // Selecting all and inserting replaces the whole text as an edit does; an empty text just
    // deletes the selection, leaving the field empty.
    edit->selectAll();
    edit->insert(text);
}

void TestUstawnik::writeIni(const QByteArray &content) const
{
    QFile file(iniPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the file");
}

void TestUstawnik::init()
{
    // Runs before every case: removes the last case's Marvolen.ini and makes sure bin exists,
    // since the window gets m_dir/bin/ as its folder.
    QFile::remove(iniPath());
    QDir(m_dir.path()).mkpath("bin");
}

void TestUstawnik::startsWithDesignedValuesAndSavesThem()
{
    ScriptedMessages messages;
    ustawnik::TMain window(iniPath(), appFolder());
    window.show();
    QCOMPARE(field(window, "host")->text(), QStringLiteral("localhost"));
    QCOMPARE(field(window, "port")->text(), QStringLiteral("3050"));
    QCOMPARE(field(window, "database")->text(), QString());
    QCOMPARE(field(window, "user")->text(), QStringLiteral("SYSDBA"));
    // The password field hides what is typed.
    QCOMPARE(field(window, "password")->echoMode(), QLineEdit::Password);

    // Saving with nothing changed must show no message and close the window.
    click(window, "saveButton");
    QVERIFY(messages.shown.isEmpty());
    QVERIFY(!window.isVisible());
    IniFile ini;
    QVERIFY(ini.load(iniPath()));
    QCOMPARE(ini.value("database", "host"), std::optional<QString>("localhost"));
    QCOMPARE(ini.value("database", "port"), std::optional<QString>("3050"));
    // Every key is written, even empty ones: database and password are present with empty values,
    // which std::optional tells apart from absent keys.
    QCOMPARE(ini.value("database", "database"), std::optional<QString>(""));
    QCOMPARE(ini.value("database", "user"), std::optional<QString>("SYSDBA"));
    QCOMPARE(ini.value("database", "password"), std::optional<QString>(""));
}

void TestUstawnik::saveKeepsEmbeddedAndOtherSections()
{
    // CRLF line ends and a value in Windows-1250 bytes; after saving, the value must read back as
    // "wartość".
    writeIni("[database]\r\nembedded=YES\r\n\r\n[inne]\r\nklucz=warto\x9c\xe6\r\n");  // Windows-1250
    ScriptedMessages messages;
    {
        ustawnik::TMain window(iniPath(), appFolder());
        window.show();
        // With embedded=YES and no database key the window offers a path under ${APP_DIR}, while
        // with no file at all the field stays empty.
        QCOMPARE(field(window, "database")->text(), QStringLiteral("${APP_DIR}../db/Marvolen.fdb"));
        setText(window, "host", QStringLiteral("serwer"));
        setText(window, "password", QString::fromUtf8("Tajne hasło"));
        click(window, "saveButton");
        QVERIFY(!window.isVisible());
    }
    IniFile ini;
    QVERIFY(ini.load(iniPath()));
    QCOMPARE(ini.value("database", "embedded"), std::optional<QString>("YES"));
    QCOMPARE(ini.value("inne", "klucz"), std::optional<QString>(QString::fromUtf8("wartość")));
    // The password is stored enciphered and deciphers to what was typed.
    QCOMPARE(DecryptText(ini.value("database", "password").value_or("")), QString::fromUtf8("Tajne hasło"));

    // A second window must load everything back, deciphering the password into its field.
    ustawnik::TMain reopened(iniPath(), appFolder());
    QCOMPARE(field(reopened, "host")->text(), QStringLiteral("serwer"));
    QCOMPARE(field(reopened, "database")->text(), QStringLiteral("${APP_DIR}../db/Marvolen.fdb"));
    QCOMPARE(field(reopened, "password")->text(), QString::fromUtf8("Tajne hasło"));
    QVERIFY(messages.shown.isEmpty());
}

void TestUstawnik::unwritableFileKeepsWindowOpen()
{
    ScriptedMessages messages;
    // The folder does not exist, so the save fails; the error keeps the window open for another
    // try.
    ustawnik::TMain window(m_dir.filePath("no-such-folder/Marvolen.ini"), appFolder());
    window.show();
    click(window, "saveButton");
    QVERIFY(window.isVisible());
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, MessageKind::Error);
    QVERIFY(messages.shown[0].text.startsWith(QString::fromUtf8("Nie można zapisać pliku konfiguracyjnego")));
}

// Permissions do not bind root: these two cases run only for an ordinary user.
void TestUstawnik::unreadableFileIsNeverOverwritten()
{
    const QByteArray content = "[database]\nhost=stary\n[inne]\nklucz=1\n";
    writeIni(content);
    // Write-only for the owner; if the file can still be read, permissions are restored and the
    // case skipped.
    QFile::setPermissions(iniPath(), QFile::WriteOwner);
    if (QFile(iniPath()).open(QIODevice::ReadOnly)) {
        QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::WriteOwner);
        QSKIP("permissions do not bind this user");
    }
    ScriptedMessages messages;
    ustawnik::TMain window(iniPath(), appFolder());
    window.show();
    click(window, "saveButton");
    // Read permission comes back before the checks so a failing one leaves the file readable.
    QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(window.isVisible());
    QCOMPARE(messages.shown.size(), 1);
    // Save refuses when it cannot read the existing file, rather than replacing it and losing its
    // other sections; the bytes must stay exactly as written.
    QVERIFY2(messages.shown[0].text.startsWith(QString::fromUtf8("Nie można odczytać pliku konfiguracyjnego")),
             qPrintable(messages.shown[0].text));
    QFile file(iniPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

void TestUstawnik::writableFileInReadOnlyFolderIsSaved()
{
    const QString folder = m_dir.filePath("read-only");
    QDir(m_dir.path()).mkpath("read-only");
    const QString path = folder + QStringLiteral("/Marvolen.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[inne]\nklucz=1\n");
    file.close();
    // Read and search only: the folder takes no new files, though the file inside stays writable.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(folder + QStringLiteral("/probe"));
    // Probes whether the restriction binds this user; the probe file is removed either way.
    const bool folderWritable = probe.open(QIODevice::WriteOnly);
    probe.remove();
    if (folderWritable) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("permissions do not bind this user");
    }
    ScriptedMessages messages;
    ustawnik::TMain window(path, appFolder());
    window.show();
    click(window, "saveButton");
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Saving must succeed with no message although the folder takes no new files, keeping [inne]
    // beside the default database values.
    QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join(u'|')));
    QVERIFY(!window.isVisible());
    IniFile ini;
    QVERIFY(ini.load(path));
    QCOMPARE(ini.value("database", "host"), std::optional<QString>("localhost"));
    QCOMPARE(ini.value("inne", "klucz"), std::optional<QString>("1"));
}

void TestUstawnik::cancelAsksFirst()
{
    ScriptedMessages messages;
    ustawnik::TMain window(iniPath(), appFolder());
    window.show();
    // Two answers are queued: the first cancel question is refused, the second accepted.
    messages.answers << false << true;
    click(window, "cancelButton");
    // A refused question keeps the window open.
    QVERIFY(window.isVisible());
    QCOMPARE(messages.shown.last().text, QString::fromUtf8("Czy napewno anulować zmiany w pliku kofiguracyjnym?"));
    click(window, "cancelButton");
    QVERIFY(!window.isVisible());
    // Cancelling writes no file.
    QVERIFY(!QFile::exists(iniPath()));
}

void TestUstawnik::userFieldForcesUpperCase()
{
    ustawnik::TMain window(iniPath(), appFolder());
    window.show();
    QLineEdit *user = field(window, "user");
    user->clear();
    // Lower-case letters are turned to upper case as they are typed.
    QTest::keyClicks(user, "admin1");
    QCOMPARE(user->text(), QStringLiteral("ADMIN1"));
}

void TestUstawnik::fileCheck_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    // Backslash separators and the lower-case placeholder are both accepted; each path resolves
    // through bin/.. to m_dir/db/Marvolen.fdb.
    QTest::newRow("default beside the program") << "${APP_DIR}..\\db\\Marvolen.fdb" << int(MessageKind::Information)
                                                << "Plik bazy danych istnieje.";
    QTest::newRow("placeholder in lower case") << "${app_dir}../db/Marvolen.fdb" << int(MessageKind::Information)
                                               << "Plik bazy danych istnieje.";
    QTest::newRow("missing") << "${APP_DIR}brak.fdb" << int(MessageKind::Warning) << "Plik bazy danych nie istnieje.";
    // Blanks alone count as no path at all, a warning distinct from a missing file.
    QTest::newRow("blank") << "   " << int(MessageKind::Warning) << "Plik bazy danych nie jest zadany.";
}

void TestUstawnik::fileCheck()
{
    QFETCH(QString, database);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QDir(m_dir.path()).mkpath("db");
    // An empty file at m_dir/db/Marvolen.fdb is enough to make the default path exist.
    QFile db(m_dir.filePath("db/Marvolen.fdb"));
    QVERIFY(db.open(QIODevice::WriteOnly));
    db.close();

    ScriptedMessages messages;
    ustawnik::TMain window(iniPath(), appFolder());
    window.show();
    setText(window, "database", database);
    click(window, "checkFileButton");
    // Exactly one message per click.
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(int(messages.shown[0].kind), kind);
    QCOMPARE(messages.shown[0].text, text);
}

void TestUstawnik::connectionTest_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("realFile");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("textStart");
    // An empty or blank host connects embedded to the file, yet the port is checked in every row
    // and must be a number, with blanks around it allowed as in " 3051 ", so an empty port fails
    // even without a host.
    QTest::newRow("embedded") << "" << "3050" << true << int(MessageKind::Information)
                              << "Połączenie do bazy danych udało się.";
    QTest::newRow("embedded, blank host") << " " << " 3051 " << true << int(MessageKind::Information)
                                          << "Połączenie do bazy danych udało się.";
    QTest::newRow("embedded, missing file") << "" << "3050" << false << int(MessageKind::Error)
                                            << "Połączenie do bazy danych nie powiodło się. \nSzczegóły błędu: \n";
    QTest::newRow("port not a number") << "localhost" << "30x0" << true << int(MessageKind::Error)
                                       << "Nieprawidłowy numer portu";
    QTest::newRow("embedded, port not a number") << "" << "" << true << int(MessageKind::Error)
                                                 << "Nieprawidłowy numer portu";
}

void TestUstawnik::connectionTest()
{
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(bool, realFile);
    QFETCH(int, kind);
    QFETCH(QString, textStart);
    TempDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.error()));
    database.connection().detach();  // the embedded engine opens the file exclusively

    ScriptedMessages messages;
    ustawnik::TMain window(iniPath(), appFolder());
    window.show();
    setText(window, "host", host);
    setText(window, "port", port);
    // realFile picks the database TempDatabase made or a missing name beside it.
    setText(window, "database", realFile ? database.path() : database.dir() + "/brak.fdb");
    setText(window, "user", "SYSDBA");
    click(window, "testConnectionButton");
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(int(messages.shown[0].kind), kind);
    QVERIFY2(messages.shown[0].text.startsWith(textStart), qPrintable(messages.shown[0].text));
}

void TestUstawnik::pathArgumentNamesTheFile()
{
    QCOMPARE(ustawnik::ConfigFileFromArguments({"Ustawnik"}, "/opt/m/"), QStringLiteral("/opt/m/Marvolen.ini"));
    // The first argument after the program name is returned as given, without resolving, and
    // further ones are ignored; with none, Marvolen.ini in the given folder is used.
    QCOMPARE(ustawnik::ConfigFileFromArguments({"Ustawnik", "../inny.ini", "x"}, "/opt/m/"), QStringLiteral("../inny.ini"));
}

QTEST_MAIN(TestUstawnik)
#include "tst_ustawnik.moc"
