// A dataset over a private Firebird server on a loopback port: the remote
// connection string, login, WIN1250 storage and posting through the network.
#include "dataset.h"
#include "errors.h"
#include "firebirdtestserver.h"
#include "recordhelpers.h"
#include "standardhandling.h"
#include <QTest>

// QtTest runs the slots in the order they are declared, against one server started in
// initTestCase. By the time wrongPasswordIsRefused runs, datasetOverTheServer has already created
// remote.fdb.
class TestRemote : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void datasetOverTheServer();
    void wrongPasswordIsRefused();

private:
    FirebirdTestServer server;
};

void TestRemote::initTestCase()
{
    QVERIFY2(server.start(), qPrintable(server.error()));
}

void TestRemote::cleanupTestCase() { server.stop(); }

void TestRemote::datasetOverTheServer()
{
    try {
        const ConnectParams params = server.connectParams(server.dir() + "/remote.fdb");
        // The connection string has the form host/port:path.
        QCOMPARE(params.connectionString(), QString("localhost/%1:%2/remote.fdb").arg(server.port()).arg(server.dir()));
        {
            // The creator sits in its own block, so it is destroyed before conn attaches.
            Connection creator;
            creator.create(params);
            Transaction tr(creator);
            tr.executeScript("CREATE TABLE gminy (gm_id INTEGER NOT NULL PRIMARY KEY, gm_lp INTEGER,"
                             " gm_nazwa VARCHAR(30) NOT NULL); CREATE GENERATOR g_gminy; COMMIT;"
                             " SET GENERATOR g_gminy TO 1000;");
            tr.commit();
        }
        Connection conn;
        conn.attach(params);
        Dataset ds(&conn);
        ds.setSql("SELECT gm_id, gm_lp, gm_nazwa FROM gminy ORDER BY gm_lp");
        SetupStandardHandling(ds, {.table = "gminy", .prefix = "gm", .genitiveNoun = "Gminy", .nominativeNoun = "Gmina"});
        ds.open();
        // Each append takes its id from g_gminy (1001, then 1002) and its lp in steps of 10 (10,
        // then 20).
        ds.append();
        ds.setValue("gm_nazwa", "Żółkiewka");
        ds.post();
        ds.append();
        ds.setValue("gm_nazwa", "Łęczna");
        ds.post();
        ds.refresh();
        QCOMPARE(ds.recordCount(), 2);
        ds.last();
        QCOMPARE(ds.field("gm_id").asInteger(), 1002);
        QCOMPARE(ds.field("gm_lp").asInteger(), 20);
        QCOMPARE(ds.field("gm_nazwa").asString(), QString("Łęczna"));
        // "Żółkiewka" has 9 characters. In WIN1250 each is one byte, so the length is 9; UTF-8
        // would need 12.
        QCOMPARE(conn.queryValue("SELECT OCTET_LENGTH(CAST(gm_nazwa AS VARCHAR(30) CHARACTER SET WIN1250))"
                                 " FROM gminy WHERE gm_id = 1001").toInt(), 9);
        ds.close();
        conn.detach();
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestRemote::wrongPasswordIsRefused()
{
    ConnectParams params = server.connectParams(server.dir() + "/remote.fdb");
    params.password = "wrong";
    Connection conn;
    try {
        conn.attach(params);
        QFAIL("attached with a wrong password");
    } catch (const FbError &e) {
        // A refused login is expected to carry SQL code -902, and ConnectionFailureText must end
        // with the server's message.
        QCOMPARE(e.sqlCode(), -902);
        QVERIFY(ConnectionFailureText(e.message()).endsWith(e.message()));
    }
}

QTEST_GUILESS_MAIN(TestRemote)
#include "tst_remote.moc"
