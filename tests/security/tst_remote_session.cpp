/*
 * Runs Ustawnik's connection test and TdmfDB::Open against a Firebird server on a loopback port.
 * initTestCase starts the server and creates a database in its directory, and cleanupTestCase
 * stops it, so every test in between shares both. Each test writes or types host, a port other
 * than 3050, the database and a password, right or wrong. ScriptedMessages collects the messages
 * shown during a test, which the test then checks for kind and text.
 */
#include "app/schema/database_creator.h"
#include "app/session/tdmfdb.h"
#include "common/security/string_cipher.h"
#include "firebirdtestserver.h"
#include "scriptedmessages.h"
#include "tools/ustawnik/ustawnik_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Ustawnik's connection test and TdmfDB's start against a private Firebird
// server on a loopback port: host, a port other than 3050, the password.
class TestRemoteSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ustawnikTestsTheServer_data();
    void ustawnikTestsTheServer();
    void sessionLogsInWithDecryptedPassword_data();
    void sessionLogsInWithDecryptedPassword();

private:
    // The database file lives in the server's directory; tests pass that directory plus '/' as the
    // application directory, so "${APP_DIR}remote.fdb" resolves to this same path.
    QString databasePath() const { return m_server.dir() + QStringLiteral("/remote.fdb"); }
    FirebirdTestServer m_server;
};

void TestRemoteSession::initTestCase()
{
    // Without a running server nothing else can pass, so a start failure stops the run with the
    // server's error text.
    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
    try {
        CreateDatabase(m_server.connectParams(databasePath()), 7, QStringLiteral("Admin-1"));
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
}

void TestRemoteSession::cleanupTestCase()
{
    m_server.stop();
}

void TestRemoteSession::ustawnikTestsTheServer_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("textStart");
    QTest::newRow("right password") << FirebirdTestServer::password() << int(MessageKind::Information)
                                    << QString::fromUtf8("Połączenie do bazy danych udało się.");
    QTest::newRow("wrong password") << "zle" << int(MessageKind::Error)
                                    << QString::fromUtf8("Połączenie do bazy danych nie powiodło się. \nSzczegóły błędu: \n");
}

void TestRemoteSession::ustawnikTestsTheServer()
{
    QFETCH(QString, password);
    QFETCH(int, kind);
    QFETCH(QString, textStart);
    ScriptedMessages messages;
    // The window is given a Marvolen.ini path and an application directory, both inside the
    // server's directory.
    ustawnik::TMain window(m_server.dir() + QStringLiteral("/Marvolen.ini"), m_server.dir() + u'/');
    window.show();
    const QList<std::pair<const char *, QString>> typed = {{"host", "localhost"},
                                                           {"port", QString::number(m_server.port())},
                                                           {"database", "${APP_DIR}remote.fdb"},
                                                           {"password", password}};
    // Each field is found by object name and filled directly; a missing field fails the test here,
    // before the click.
    for (const auto &[name, text] : typed) {
        QLineEdit *field = window.findChild<QLineEdit *>(name);
        QVERIFY(field);
        field->setText(text);
    }
    // One connection test must show exactly one message: information for the right password, an
    // error with its details for the wrong one.
    QTest::mouseClick(window.findChild<QPushButton *>("testConnectionButton"), Qt::LeftButton);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(int(messages.shown[0].kind), kind);
    QVERIFY2(messages.shown[0].text.startsWith(textStart), qPrintable(messages.shown[0].text));
}

void TestRemoteSession::sessionLogsInWithDecryptedPassword_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("opens");
    QTest::newRow("right password") << FirebirdTestServer::password() << true;
    QTest::newRow("wrong password") << "zle" << false;
}

void TestRemoteSession::sessionLogsInWithDecryptedPassword()
{
    QFETCH(QString, password);
    QFETCH(bool, opens);
    const QString iniPath = m_server.dir() + QStringLiteral("/Marvolen.ini");
    QFile file(iniPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Host and port are padded with blanks so they must be trimmed, and the password is written
    // encrypted, as ReadConProp decrypts it.
    file.write(QStringLiteral("[database]\nembedded=no\nhost= localhost \nport= %1 \ndatabase=%2\nuser=SYSDBA\npassword=%3\n")
                   .arg(m_server.port()).arg(databasePath(), EncryptText(password)).toUtf8());
    file.close();

    ScriptedMessages messages;
    // Open returns a null pointer when the connection fails, so its truth value must match the
    // expected outcome.
    const std::unique_ptr<TdmfDB> session = TdmfDB::Open(iniPath, m_server.dir() + u'/');
    QCOMPARE(bool(session), opens);
    if (opens) {
        // A successful start shows no message at all.
        QVERIFY(messages.shown.isEmpty());
        // Since the server's port is not 3050, the connection string has the host/port:path form.
        QCOMPARE(session->cnMain().params().connectionString(),
                 QStringLiteral("localhost/%1:%2").arg(m_server.port()).arg(databasePath()));
    } else {
        // A failed login shows exactly one message, which starts with the Polish
        // connection-failure text.
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].text.startsWith(QString::fromUtf8("Połączenie do bazy danych nie powiodło się. \n")));
    }
}

QTEST_MAIN(TestRemoteSession)
#include "tst_remote_session.moc"
