/*
 * Exercises TdmfDB::Open, which takes a configuration file path and an application folder and
 * returns a null pointer after reporting a failure through the message boxes. ScriptedMessages
 * records each shown message with its kind, caption and text and supplies queued answers to
 * questions, so every test creates one before calling Open and checks what was shown. writeIni
 * puts the configuration into the temporary folder, and prepare builds a real embedded database of
 * a chosen version with CreateDatabase. The cases cover a missing or unreadable file, bad
 * connection settings, a refused upgrade, a database with no version table, and a successful open
 * that frees the file once the session is destroyed.
 */
#include "app/schema/database_creator.h"
#include "app/schema/database_version.h"
#include "app/session/tdmfdb.h"
#include "common/security/string_cipher.h"
#include "scriptedmessages.h"
#include "tempdatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// TdmfDB's start: configuration file check, reading, connection, version check.
class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void missingFileNamesTheFullPath();
    void unreadableFileIsNotCalledMissing();
    void failureEndsTheStart_data();
    void failureEndsTheStart();
    void opensEmbeddedDatabaseByPlaceholder();
    void refusedUpgradeEndsTheStart();
    void foreignDatabaseEndsTheStart();

private:
    QString writeIni(const QByteArray &content);
    // An embedded database of the given version and a configuration file
    // naming it; an empty path when the database could not be made.
    QString prepare(TempDatabase &database, int version);
    // One folder for the whole test object: every case writes the same Marvolen.ini there,
    // overwriting the file of the case before.
    QTemporaryDir m_dir;
};

// Aborts the run with qFatal on a failed or short write, since every later check would test a
// wrong file.
QString TestSession::writeIni(const QByteArray &content)
{
    const QString path = m_dir.filePath("Marvolen.ini");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the file");
    return path;
}

void TestSession::missingFileNamesTheFullPath()
{
    ScriptedMessages messages;
    // Open gets a relative name while the current folder is m_dir, and the expected message names
    // the absolute m_dir/brak.ini, so Open must resolve the name against the current folder; the
    // old folder is restored before any check can return early.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    const std::unique_ptr<TdmfDB> session = TdmfDB::Open(QStringLiteral("brak.ini"), m_dir.path() + u'/');
    QDir::setCurrent(previous);
    QVERIFY(!session);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, MessageKind::Error);
    QCOMPARE(messages.shown[0].caption, QString::fromUtf8("Błąd"));
    QCOMPARE(messages.shown[0].text,
             QString::fromUtf8("Nie odnaleziono pliku konfiguracyjnego aplikacji: ") + m_dir.filePath("brak.ini"));
}

// Permissions do not bind root: this case runs only for an ordinary user.
void TestSession::unreadableFileIsNotCalledMissing()
{
    const QString path = writeIni("[database]\nembedded=YES\n");
    // Write-only for the owner; the probe open below tells whether that really blocks reading for
    // this user, and the case is skipped when it does not.
    QFile::setPermissions(path, QFile::WriteOwner);
    const bool readable = QFile(path).open(QIODevice::ReadOnly);
    if (readable) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QSKIP("permissions do not bind this user");
    }
    ScriptedMessages messages;
    const std::unique_ptr<TdmfDB> session = TdmfDB::Open(path, m_dir.path() + u'/');
    // Read permission comes back before the checks so a failing QVERIFY does not leave the file
    // unreadable.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(!session);
    // The unreadable-file text must be used, not the missing-file text checked in the case above.
    QCOMPARE(messages.texts(), QStringList{QString::fromUtf8("Nie można odczytać pliku konfiguracyjnego aplikacji: ") + path});
}

void TestSession::failureEndsTheStart_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("textStart");
    // ${APP_DIR} in the database path is replaced by the folder given to Open; here it names a
    // file that does not exist, so the connection itself fails.
    QTest::newRow("missing database file")
        << QByteArray("[database]\nembedded=YES\ndatabase=${APP_DIR}brak.fdb\nuser=SYSDBA\n")
        << QString::fromUtf8("Połączenie do bazy danych nie powiodło się. \nAplikacja zostanie zamknięta. \n"
                             "Szczegóły błędu: \n");
    // Without embedded the port must be a number: "30x0", an absent port and an absent host all
    // give the same port message, quoting the raw value, which is empty in the last two rows.
    QTest::newRow("port not a number") << QByteArray("[database]\nhost=localhost\nport=30x0\ndatabase=/x.fdb\n")
                                       << QString::fromUtf8("Nieprawidłowy numer portu serwera bazy danych: „30x0”.");
    QTest::newRow("server without a port") << QByteArray("[database]\nhost=localhost\ndatabase=/x.fdb\n")
                                           << QString::fromUtf8("Nieprawidłowy numer portu serwera bazy danych: „”.");
    QTest::newRow("no host, no port") << QByteArray("[database]\ndatabase=/x.fdb\n")
                                      << QString::fromUtf8("Nieprawidłowy numer portu serwera bazy danych: „”.");
}

void TestSession::failureEndsTheStart()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, textStart);
    ScriptedMessages messages;
    QVERIFY(!TdmfDB::Open(writeIni(content), m_dir.path() + u'/'));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, MessageKind::Error);
    QVERIFY2(messages.shown[0].text.startsWith(textStart), qPrintable(messages.shown[0].text));
    // Each message must carry more than its expected start, such as the connection error details
    // or the closing text after the quoted port.
    QVERIFY(messages.shown[0].text.size() > textStart.size());
}

QString TestSession::prepare(TempDatabase &database, int version)
{
    if (!database.isValid()) {
        qWarning("%s", qPrintable(database.error()));
        return {};
    }
    database.connection().detach();  // the embedded engine opens the file exclusively
    // The file TempDatabase made is deleted so CreateDatabase can build a fresh one of the wanted
    // version at the same path.
    QFile::remove(database.path());
    try {
        CreateDatabase(database.params(), version, QStringLiteral("Admin-1"));
    } catch (const std::exception &e) {
        qWarning("%s", e.what());
        return {};
    }
    // EncryptText returns Base64 characters, so toLatin1 keeps the enciphered password unchanged
    // in the file.
    const QByteArray password = EncryptText(QStringLiteral("ignored when embedded")).toLatin1();
    // The settings test lenient reading: " yes " with blanks and lower case must still mean
    // embedded, the bogus host and port must then not stop the open, and the lower-case ${app_dir}
    // placeholder must still be replaced.
    return writeIni("[database]\nembedded= yes \nhost=nowhere\nport=x\n"
                    "database=${app_dir}Marvolen.fdb\nuser=SYSDBA\npassword=" + password + "\n");
}

void TestSession::opensEmbeddedDatabaseByPlaceholder()
{
    TempDatabase database(QStringLiteral("Marvolen.fdb"));
    const QString ini = prepare(database, kRequiredDatabaseVersion);
    QVERIFY(!ini.isEmpty());
    ScriptedMessages messages;
    {
        // The inner block destroys the session before the second attach below.
        std::unique_ptr<TdmfDB> session = TdmfDB::Open(ini, database.dir() + u'/');
        QVERIFY2(session, qPrintable(messages.texts().join(u'|')));
        QVERIFY(messages.shown.isEmpty());
        // dmfDB() reaches the session just opened; its main connection must be attached and answer
        // a trivial query.
        QVERIFY(dmfDB().cnMain().isAttached());
        QCOMPARE(dmfDB().cnMain().queryValue("SELECT 1 FROM RDB$DATABASE").toInt(), 1);
    }
    // the session is gone: the file can be opened again
    Connection again;
    try {
        // The second attach succeeds only if the destroyed session freed the file, since the
        // embedded engine opens it exclusively.
        again.attach(database.params());
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
}

void TestSession::refusedUpgradeEndsTheStart()
{
    TempDatabase database(QStringLiteral("Marvolen.fdb"));
    // One version below the required one makes Open ask whether to upgrade.
    const QString ini = prepare(database, kRequiredDatabaseVersion - 1);
    QVERIFY(!ini.isEmpty());
    ScriptedMessages messages;
    // The single queued answer refuses the upgrade.
    messages.answers << false;
    QVERIFY(!TdmfDB::Open(ini, database.dir() + u'/'));
    // Exactly a question and then a warning: nothing more is shown after the refusal.
    QCOMPARE(messages.shown.size(), 2);
    QCOMPARE(messages.shown[0].kind, MessageKind::Question);
    QCOMPARE(messages.shown[1].kind, MessageKind::Warning);
}

// A database without the version table: a message and the end, never a crash.
void TestSession::foreignDatabaseEndsTheStart()
{
    TempDatabase database(QStringLiteral("Marvolen.fdb"));
    QVERIFY2(database.isValid(), qPrintable(database.error()));
    // Freed so that Open can take the file exclusively.
    database.connection().detach();
    ScriptedMessages messages;
    const QString ini = writeIni("[database]\nembedded=YES\ndatabase=${APP_DIR}Marvolen.fdb\nuser=SYSDBA\n");
    // Open must report and return null; an exception escaping it fails this case instead of ending
    // the whole run.
    try {
        QVERIFY(!TdmfDB::Open(ini, database.dir() + u'/'));
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
    QVERIFY(!messages.shown.isEmpty());
    // The run must not end on a question: a database without the version table is not offered an
    // upgrade.
    QVERIFY(messages.shown.last().kind != MessageKind::Question);
}

QTEST_MAIN(TestSession)
#include "tst_session.moc"

