// marvolen-admin create-db, upgrade and version, run as a user would.
#include "connection.h"
#include "firebirdtestserver.h"
#include "security/string_digest.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Runs the admin tool as a separate process and checks its exit codes, output and the database it
// leaves behind.
class TestAdminDatabase : public QObject {
    Q_OBJECT

private slots:
    void createUpgradeAndVersion();
    void createOnAServer();
    void wrongUseIsRefused_data();
    void wrongUseIsRefused();

private:
    // The exit code and both output streams of one run, decoded as UTF-8.
    struct Result {
        int code;
        QString out;
        QString err;
    };
    static Result Run(const QStringList &arguments);
};

TestAdminDatabase::Result TestAdminDatabase::Run(const QStringList &arguments)
{
    QProcess process;
    // The tool's path comes from a build-time macro. The test waits at most 120 s, then reads
    // whatever the process has produced.
    process.start(QStringLiteral(MARVOLEN_ADMIN), arguments);
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void TestAdminDatabase::createUpgradeAndVersion()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nowa.fdb"));

    // --schema-version 5 stops the upgrade chain at 5: the log shows the 4 -> 5 step but no 5 ->
    // 6.
    const Result created = Run({QStringLiteral("create-db"), path, QStringLiteral("--schema-version"), QStringLiteral("5")});
    QCOMPARE(created.code, 0);
    QVERIFY(created.out.contains(QStringLiteral("Aktualizacja bazy danych (4 -> 5)")));
    QVERIFY(!created.out.contains(QStringLiteral("(5 -> 6)")));
    // Without --admin-password the tool prints a generated password once; the test captures it
    // here.
    const auto shown = QRegularExpression(QStringLiteral("Hasło użytkownika ADMIN: (\\S+)")).match(created.out);
    QVERIFY2(shown.hasMatch(), qPrintable(created.out));
    const QString password = shown.captured(1);

    QCOMPARE(Run({QStringLiteral("version"), path}).out.trimmed(), QStringLiteral("5"));
    // upgrade takes the file from version 5 to version 7.
    const Result upgraded = Run({QStringLiteral("upgrade"), path});
    QCOMPARE(upgraded.code, 0);
    QVERIFY(upgraded.out.contains(QStringLiteral("Aktualna wersja to 7.")));
    QCOMPARE(Run({QStringLiteral("version"), path}).out.trimmed(), QStringLiteral("7"));

    // The generated password, shown once, opens ADMIN.
    try {
        Connection connection;
        ConnectParams params;
        params.database = path;
        connection.attach(params);
        // au_pw must equal DigestText of the shown password, so only its digest is stored.
        QCOMPARE(connection.queryValue(QStringLiteral("SELECT au_pw FROM app_users WHERE au_login = 'ADMIN'")).toString(),
                 DigestText(password));
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }

    // A second create-db on an existing file fails with code 1 and a message on stderr.
    const Result again = Run({QStringLiteral("create-db"), path});
    QCOMPARE(again.code, 1);
    QVERIFY(again.err.contains(QStringLiteral("Plik bazy danych już istnieje")));
}

// The same through a server: the file is named as the server sees it.
void TestAdminDatabase::createOnAServer()
{
    // The test is skipped when no local server can be started.
    FirebirdTestServer server;
    if (!server.start())
        QSKIP(qPrintable(server.error()));
    const QString path = server.dir() + QStringLiteral("/serwer.fdb");
    const QStringList connection = {QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
                                    QStringLiteral("--port"), QString::number(server.port()),
                                    QStringLiteral("--user"), QStringLiteral("SYSDBA"),
                                    QStringLiteral("--password"), FirebirdTestServer::password()};
    const Result created = Run(QStringList{QStringLiteral("create-db"), path, QStringLiteral("--admin-password"),
                                           QStringLiteral("admin1")} + connection);
    QVERIFY2(created.code == 0, qPrintable(created.err));
    // When --admin-password is given, no generated password is printed.
    QVERIFY(!created.out.contains(QStringLiteral("Hasło użytkownika ADMIN")));
    const Result version = Run(QStringList{QStringLiteral("version"), path} + connection);
    // Without --schema-version the new database is created at version 7.
    QCOMPARE(version.out.trimmed(), QStringLiteral("7"));
}

void TestAdminDatabase::wrongUseIsRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    // Usage errors (no path, version 8, an unknown option) exit with 2; a missing database file
    // exits with 1.
    QTest::newRow("no path") << QStringList{"create-db"} << 2;
    QTest::newRow("version 8") << QStringList{"create-db", "/tmp/x.fdb", "--schema-version", "8"} << 2;
    QTest::newRow("unknown option") << QStringList{"upgrade", "/tmp/x.fdb", "--force", "1"} << 2;
    QTest::newRow("missing file") << QStringList{"version", "/nonexistent/none.fdb"} << 1;
}

void TestAdminDatabase::wrongUseIsRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    const Result r = Run(arguments);
    QCOMPARE(r.code, code);
    // Every refused run must also write a message to stderr.
    QVERIFY(!r.err.trimmed().isEmpty());
}

QTEST_GUILESS_MAIN(TestAdminDatabase)
#include "tst_admin_database.moc"
