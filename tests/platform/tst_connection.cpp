// The Firebird wrapper against real embedded databases: typed values, named
// parameters, errors, generators, scripts and explicit transactions.
#include "connection.h"
#include "decimal.h"
#include "fberror.h"
#include "tempdatabase.h"
#include <QTest>

// Every test works on tables t and child, created once in initTestCase. Each test writes its own
// t_id values (1, 2, 3, 10, 11, 20, 100 to 109), so their rows do not collide.
class TestConnection : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void connectionString_data();
    void connectionString();
    void failureTextHasFourLines();
    void typedValuesRoundTrip();
    void polishTextStoredAsWin1250();
    void characterOutsideWin1250IsNamed();
    void keyViolationsAreClassified();
    void tooLongTextIsRefusedNotCut();
    void parametersOutsideQuotesOnly();
    void generatorsAndScripts();
    void explicitTransactionRollsBack();
    void missingDatabaseFails();

private:
    std::unique_ptr<TempDatabase> db;
};

void TestConnection::initTestCase()
{
    db = std::make_unique<TempDatabase>();
    QVERIFY2(db->isValid(), qPrintable(db->error()));
    try {
        Transaction tr(db->connection());
        // t has one column per tested type. The UNIQUE constraint on t_txt serves the
        // duplicate-key test, and child's reference to t serves the foreign-key test. The trigger
        // fills t_small with -1 when it is NULL. SET TERM wraps the trigger body so its inner ';'
        // does not split the statement.
        tr.executeScript(R"(
            CREATE TABLE t (
              t_id INTEGER NOT NULL PRIMARY KEY,
              t_small SMALLINT, t_big BIGINT, t_num NUMERIC(18,4), t_dec DECIMAL(9,2),
              t_dbl DOUBLE PRECISION, t_txt VARCHAR(10), t_chr CHAR(5),
              t_date DATE, t_ts TIMESTAMP, t_memo BLOB SUB_TYPE 1,
              CONSTRAINT ix_t1 UNIQUE (t_txt));
            CREATE TABLE child (c_id INTEGER NOT NULL PRIMARY KEY, c_t_id INTEGER REFERENCES t (t_id));
            CREATE GENERATOR g_t;
            COMMIT;
            SET TERM ^ ;
            CREATE TRIGGER t_bi FOR t BEFORE INSERT AS
            BEGIN
              IF (NEW.t_small IS NULL) THEN NEW.t_small = -1; -- ':' inside PSQL stays
            END^
            SET TERM ; ^
        )");
        tr.commit();
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
}

// Embedded mode ignores host and port. Port 3050, an empty port, and " 03050" after trimming and
// dropping zeros all give "host:path". Any other port gives "host/port:path", with leading zeros
// removed.
void TestConnection::connectionString_data()
{
    QTest::addColumn<bool>("embedded");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("expected");
    QTest::newRow("embedded") << true << "server" << "3051" << "/db/a.fdb";
    QTest::newRow("3050") << false << "server" << "3050" << "server:/db/a.fdb";
    QTest::newRow("3051") << false << "server" << "3051" << "server/3051:/db/a.fdb";
    QTest::newRow("03050 is 3050") << false << "server" << " 03050" << "server:/db/a.fdb";
    QTest::newRow("03051") << false << "server" << "03051" << "server/3051:/db/a.fdb";
    QTest::newRow("no port") << false << "server" << "" << "server:/db/a.fdb";
}

void TestConnection::connectionString()
{
    QFETCH(bool, embedded);
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QString, expected);
    ConnectParams p;
    p.embedded = embedded;
    p.host = host;
    p.port = port;
    p.database = "/db/a.fdb";
    QCOMPARE(p.connectionString(), expected);
}

void TestConnection::failureTextHasFourLines()
{
    // Splitting on '\n' gives four lines. Each of the first three keeps a trailing space.
    const QStringList lines = ConnectionFailureText("I/O error").split('\n');
    QCOMPARE(lines, QStringList({"Połączenie do bazy danych nie powiodło się. ", "Aplikacja zostanie zamknięta. ",
                                 "Szczegóły błędu: ", "I/O error"}));
}

// t_small is left out of the insert so the trigger fills it. "1 233,19", with a space as group
// separator and a comma as decimal mark, must be accepted and read back as 1233.19. The memo is 18
// characters repeated 3000 times, 54000 characters in all.
void TestConnection::typedValuesRoundTrip()
{
    try {
        Connection &c = db->connection();
        const QDateTime ts(QDate(2024, 2, 29), QTime(23, 59, 58, 123));
        const QString memo = QString("Zażółć gęślą jaźń\n").repeated(3000);
        c.execute("INSERT INTO t (t_id, t_big, t_num, t_dec, t_dbl, t_txt, t_chr, t_date, t_ts, t_memo) "
                  "VALUES (:id, :big, :num, :dec, :dbl, :txt, :chr, :date, :ts, :memo)",
                  {{"id", 1}, {"big", Q_INT64_C(9000000000)}, {"num", QVariant::fromValue(Decimal::fromString("1234567.0130"))},
                   {"dec", "1 233,19"}, {"dbl", 0.1}, {"txt", "abc"}, {"chr", "x"}, {"date", QDate(2024, 1, 31)},
                   {"ts", ts}, {"memo", memo}});
        // ":ID" is written in upper case while the bound name is "id", so parameter names are
        // matched without regard to case.
        const QueryResult r = c.query("SELECT t_small, t_big, t_num, t_dec, t_dbl, t_txt, t_chr, t_date, t_ts, t_memo, "
                                      "t_id + 0.5 AS half FROM t WHERE t_id = :ID", {{"id", 1}});
        QCOMPARE(r.rows.size(), 1);
        const QVariantList row = r.rows.first();
        QCOMPARE(row[0], QVariant(qint32(-1)));                      // the trigger ran
        QCOMPARE(row[1].toLongLong(), Q_INT64_C(9000000000));
        QCOMPARE(row[2].value<Decimal>().toString(), QString("1234567.0130"));
        QCOMPARE(row[3].value<Decimal>().toString(), QString("1233.19"));
        QCOMPARE(row[4].toDouble(), 0.1);
        QCOMPARE(row[5].toString(), QString("abc"));
        QCOMPARE(row[6].toString(), QString("x"));                    // CHAR padding trimmed
        QCOMPARE(row[7].toDate(), QDate(2024, 1, 31));
        QCOMPARE(row[8].toDateTime(), ts);
        QCOMPARE(row[9].toString(), memo);
        // Column metadata: the alias name, Decimal with scale 4 for NUMERIC(18,4), size 10 for
        // VARCHAR(10), and the source table "t".
        QCOMPARE(r.columns[10].name, QString("half"));
        QCOMPARE(r.columns[2].type, FieldType::Decimal);
        QCOMPARE(r.columns[2].scale, 4);
        QCOMPARE(r.columns[5].size, 10);
        QCOMPARE(r.columns[5].relation, QString("t"));
        // Both no row and a NULL value come back as an invalid QVariant.
        QVERIFY(!c.queryValue("SELECT t_txt FROM t WHERE t_id = :id", {{"id", 999}}).isValid());
        QVERIFY(!c.queryValue("SELECT t_dec FROM t WHERE t_id = :id AND t_dec IS NULL", {{"id", 1}}).isValid());
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
}

void TestConnection::polishTextStoredAsWin1250()
{
    try {
        Connection &c = db->connection();
        c.execute("INSERT INTO t (t_id, t_txt) VALUES (2, :txt)", {{"txt", "ĄĆĘŁŃÓŚŹŻ"}});
        QCOMPARE(c.queryValue("SELECT t_txt FROM t WHERE t_id = 2").toString(), QString("ĄĆĘŁŃÓŚŹŻ"));
        // One byte per letter in the database: the column holds 10 WIN1250 bytes.
        QCOMPARE(c.queryValue("SELECT OCTET_LENGTH(CAST(t_txt AS VARCHAR(10) CHARACTER SET WIN1250)) FROM t WHERE t_id = 2").toInt(), 9);
        // Trimmed because the system column is CHAR and comes back padded.
        QCOMPARE(c.queryValue("SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE").toString().trimmed(), QString("WIN1250"));
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
}

void TestConnection::characterOutsideWin1250IsNamed()
{
    try {
        // The parameter is called "nazwa" so that the error message can name it.
        db->connection().execute("INSERT INTO t (t_id, t_txt) VALUES (3, :nazwa)", {{"nazwa", "€ i ☃"}});
        QFAIL("accepted a character outside WIN1250");
    } catch (const FbError &e) {
        // -802 is also the code for the over-long text below. isTransliteration tells the two
        // cases apart.
        QCOMPARE(e.sqlCode(), -802);
        QVERIFY(e.isTransliteration());
        QVERIFY2(e.message().startsWith("Pole \"nazwa\" zawiera znak \"☃\""), qPrintable(e.message())); // € is in WIN1250
    }
}

void TestConnection::keyViolationsAreClassified()
{
    Connection &c = db->connection();
    try {
        // The first insert succeeds. The second breaks the UNIQUE constraint ix_t1 on t_txt.
        c.execute("INSERT INTO t (t_id, t_txt) VALUES (10, 'dup')");
        c.execute("INSERT INTO t (t_id, t_txt) VALUES (11, 'dup')");
        QFAIL("duplicate accepted");
    } catch (const FbError &e) {
        QVERIFY(e.isDuplicateKey());
        QCOMPARE(e.sqlState(), QString("23000"));
        QVERIFY(e.hasGds(335544665));
        QVERIFY(!e.message().isEmpty());
    }
    try {
        // Row 10 is left over from the first insert above. The child row now references it, so
        // deleting it breaks the foreign key.
        c.execute("INSERT INTO child (c_id, c_t_id) VALUES (1, 10)");
        c.execute("DELETE FROM t WHERE t_id = 10");
        QFAIL("delete of a referenced row accepted");
    } catch (const FbError &e) {
        QVERIFY(e.isForeignKey());
        QVERIFY(!e.isDuplicateKey());
    }
}

void TestConnection::tooLongTextIsRefusedNotCut()
{
    try {
        // Eleven characters, one more than VARCHAR(10) holds. The insert must throw rather than
        // store a shortened text.
        db->connection().execute("INSERT INTO t (t_id, t_txt) VALUES (20, :txt)", {{"txt", "12345678901"}});
        QFAIL("an 11-character text went into VARCHAR(10)");
    } catch (const FbError &e) {
        QCOMPARE(e.sqlCode(), -802);
        QVERIFY(!e.isTransliteration());
    }
}

void TestConnection::parametersOutsideQuotesOnly()
{
    try {
        // ":not" inside quotes and ":no" inside both comments stay literal, and only ":yes" is
        // bound. The "\n" ends the line comment before FROM. The expected result is ":not", then
        // "!", then ":x".
        const QString v = db->connection()
                              .queryValue("SELECT ':not' || /* :no */ CAST(:yes AS VARCHAR(5)) || ':x' -- :no\n FROM RDB$DATABASE",
                                          {{"YES", "!"}})
                              .toString();
        QCOMPARE(v, QString(":not!:x"));
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
}

void TestConnection::generatorsAndScripts()
{
    try {
        Connection &c = db->connection();
        // The generator is set to 1000. Stepping by 1 gives 1001, then stepping by 10 gives 1011.
        c.execute("SET GENERATOR g_t TO 1000");
        QCOMPARE(c.genId("g_t"), Q_INT64_C(1001));
        QCOMPARE(c.genId("g_t", 10), Q_INT64_C(1011));
        // A generator name that is not a plain identifier is refused with std::invalid_argument.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, c.genId("g_t; DROP TABLE t"));
        // ';' inside quotes does not split and the line comment is dropped. After SET TERM, '^'
        // ends statements, so "b; c" stays one part. The SET TERM lines themselves do not appear
        // in the output.
        const QStringList parts = SplitSqlScript("a; 'x;y' ; -- c;\nSET TERM ^ ;\nb; c^\nSET TERM ; ^\nd;");
        QCOMPARE(parts.join('|'), QStringList({"a", "'x;y'", "b; c", "d"}).join('|'));
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
}

// Ten inserts through one prepared statement are visible inside the transaction and gone once it
// is destroyed uncommitted. A single committed insert then stays.
void TestConnection::explicitTransactionRollsBack()
{
    try {
        Connection &c = db->connection();
        {
            Transaction tr(c);
            Statement ins = c.prepare("INSERT INTO t (t_id) VALUES (:id)");
            for (int id = 100; id < 110; ++id)
                ins.execute({{"id", id}}, &tr);
            QCOMPARE(tr.queryValue("SELECT COUNT(*) FROM t WHERE t_id >= 100").toInt(), 10);
        } // not committed
        QCOMPARE(c.queryValue("SELECT COUNT(*) FROM t WHERE t_id >= 100").toInt(), 0);
        Transaction tr(c);
        Statement ins = c.prepare("INSERT INTO t (t_id) VALUES (:id)");
        ins.execute({{"id", 100}}, &tr);
        tr.commit();
        QCOMPARE(c.queryValue("SELECT COUNT(*) FROM t WHERE t_id >= 100").toInt(), 1);
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
}

void TestConnection::missingDatabaseFails()
{
    // Default-constructed, so nothing is attached until attach is called.
    Connection c;
    ConnectParams p;
    p.database = db->dir() + "/missing.fdb";
    try {
        c.attach(p);
        QFAIL("attached a missing file");
    } catch (const FbError &e) {
        // The failed attach must throw with -902 and leave the connection unattached.
        QCOMPARE(e.sqlCode(), -902);
        QVERIFY(!e.message().isEmpty());
        QVERIFY(!c.isAttached());
    }
}

QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
