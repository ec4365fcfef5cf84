// Datasets against a real embedded database: states and event order, field
// change chains, master-detail, checks before posting, errors turned into the
// standard texts, exact decimals, Polish text, sort, locate, filter, model.
#include "catchall.h"
#include "dataset.h"
#include "datasetmodel.h"
#include "errors.h"
#include "recordhelpers.h"
#include "scriptedmessages.h"
#include "standardhandling.h"
#include "tempdatabase.h"
#include <QItemSelectionModel>
#include <QTest>

// Each private slot is one test; QTest runs init before and cleanup after every slot and every
// data row, so each test starts from a fresh database with the same three lata rows and three zest
// rows.
class TestDataset : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void eventOrder();
    void beforeEventRefusesSilently();
    void movingPostsAndFailedPostKeepsValues();
    void fieldChangeChain();
    void masterDetailReReads();
    void keyErrorsBecomeStandardTexts();
    void checksBeforePost_data();
    void checksBeforePost();
    void polishTextAndExactDecimals();
    void refreshKeepPosition();
    void sortLocateFilter();
    void explicitStatementsWithOldValues();
    void joinedColumnsAreNotWritten();
    void modelEditsInPlace();
    void tooLargeNumberNamesTheField_data();
    void tooLargeNumberNamesTheField();
    void textHooksReplaceFormatAndParsing();
    void defaultNumberTextHasNoTrailingZeros_data();
    void defaultNumberTextHasNoTrailingZeros();

private:
    // Builds a new standard-handled dataset over lata and stores it in ds, so the returned pointer
    // stays valid only until the next call or cleanup.
    Dataset *lata();
    // Owns the embedded database whose connection ds and every local dataset point into.
    std::unique_ptr<TempDatabase> db;
    std::unique_ptr<Dataset> ds;
    // Collects the messages the code under test would show; tests compare their captions and texts
    // instead of opening dialogs.
    std::unique_ptr<ScriptedMessages> msgs;
};

void TestDataset::init()
{
    // A database that fails to start stops the test here, with the engine's error as the failure
    // text.
    db = std::make_unique<TempDatabase>();
    QVERIFY2(db->isValid(), qPrintable(db->error()));
    msgs = std::make_unique<ScriptedMessages>();
    // The COMMIT separates the table definitions from the inserts. The generator is set to 1000,
    // so polishTextAndExactDecimals expects its first new key to be 1001. Zest rows 1 and 2 use
    // lata 100 and row 3 uses 101, which the master-detail and delete tests rely on.
    const QString error = db->runScript(R"(
            CREATE TABLE lata (rok_id INTEGER NOT NULL, rok_lp INTEGER, rok_nazwa VARCHAR(10) NOT NULL,
              rok_f_aktualny SMALLINT DEFAULT 1 NOT NULL, rok_kwota NUMERIC(18,4),
              CONSTRAINT ck_lata1 CHECK (rok_lp IS NULL OR rok_lp >= 0),
              CONSTRAINT pk_lata PRIMARY KEY (rok_id), CONSTRAINT ix_lata1 UNIQUE (rok_nazwa));
            CREATE GENERATOR g_lata;
            CREATE TABLE zest (z_id INTEGER NOT NULL PRIMARY KEY, z_rok_id INTEGER NOT NULL, z_opis VARCHAR(20),
              CONSTRAINT fk_zest_lata FOREIGN KEY (z_rok_id) REFERENCES lata (rok_id));
            COMMIT;
            SET GENERATOR g_lata TO 1000;
            INSERT INTO lata VALUES (100, 10, '2022', 1, 1.5);
            INSERT INTO lata VALUES (101, 20, '2023', 1, NULL);
            INSERT INTO lata VALUES (102, 30, 'abc', 0, 2);
            INSERT INTO zest VALUES (1, 100, 'a');
            INSERT INTO zest VALUES (2, 100, 'b');
            INSERT INTO zest VALUES (3, 101, 'c');
        )");
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestDataset::cleanup()
{
    // The datasets hold a pointer to db->connection(), so ds is released before the database that
    // owns that connection.
    ds.reset();
    msgs.reset();
    db.reset();
}

Dataset *TestDataset::lata()
{
    // Ordering by rok_lp puts rows 100, 101 and 102 at row numbers 0, 1 and 2, which the later
    // recNo checks assume.
    ds = std::make_unique<Dataset>(&db->connection());
    ds->setSql("SELECT rok_id, rok_lp, rok_nazwa, rok_f_aktualny, rok_kwota FROM lata ORDER BY rok_lp");
    // The two nouns are the ones the standard key and delete messages quote: the nominative in
    // "Rok zestawienia o takim kluczu już istnieje." and the genitive in "Nie można usunąć Roku
    // zestawienia…".
    SetupStandardHandling(*ds, {.table = "lata", .prefix = "rok", .genitiveNoun = "Roku zestawienia",
                                .nominativeNoun = "Rok zestawienia"});
    // "Rok" is the label that every field-level message in these tests quotes, for example "Pole
    // \"Rok\" musi mieć wartość.".
    ds->field("rok_nazwa").setLabel("Rok");
    return ds.get();
}

void TestDataset::eventOrder()
{
    try {
        Dataset &d = *lata();
        QStringList log;
        // Returns a handler that only logs the event's name. The log is captured by reference and
        // the name pointer by value, so each handler writes its own literal.
        auto record = [&](const char *name) { return [&log, name](Dataset &) { log << name; }; };
        d.beforeOpen = record("beforeOpen");
        d.afterOpen = record("afterOpen");
        d.beforeInsert = record("beforeInsert");
        // afterInsert wraps the handler that SetupStandardHandling installed instead of replacing
        // it. That handler still runs first and the name is logged after it.
        auto standard = d.afterInsert;
        d.afterInsert = [&, standard](Dataset &x) { standard(x); log << "afterInsert"; };
        d.beforeEdit = record("beforeEdit");
        d.afterEdit = record("afterEdit");
        d.beforePost = record("beforePost");
        d.afterPost = record("afterPost");
        d.beforeCancel = record("beforeCancel");
        d.afterCancel = record("afterCancel");
        d.beforeDelete = record("beforeDelete");
        d.afterDelete = record("afterDelete");
        d.beforeScroll = record("beforeScroll");
        d.afterScroll = record("afterScroll");
        d.beforeClose = record("beforeClose");
        d.afterClose = record("afterClose");

        d.open();
        QCOMPARE(d.state(), DatasetState::Browse);
        // Opening fires a single afterScroll with no matching beforeScroll.
        QCOMPARE(log.join(','), QString("beforeOpen,afterOpen,afterScroll"));
        log.clear();
        d.append();
        QCOMPARE(d.state(), DatasetState::Insert);
        d.setValue("rok_nazwa", "2024");
        d.post();
        QCOMPARE(d.state(), DatasetState::Browse);
        // Appending scrolls to the new row between beforeInsert and afterInsert; post adds only
        // its own two events and no scroll.
        QCOMPARE(log.join(','), QString("beforeInsert,beforeScroll,afterInsert,afterScroll,beforePost,afterPost"));
        log.clear();
        d.edit();
        QCOMPARE(d.state(), DatasetState::Edit);
        d.cancel();
        d.first();
        d.next();
        d.last();
        d.next(); // at the end: no move, no events
        QVERIFY(d.eof());
        // Edit and cancel log one pair each. first, next and last each log one scroll pair, and
        // the final next at the end logs nothing, which gives three pairs.
        QCOMPARE(log.join(','), QString("beforeEdit,afterEdit,beforeCancel,afterCancel,beforeScroll,afterScroll,"
                                        "beforeScroll,afterScroll,beforeScroll,afterScroll"));
        log.clear();
        d.deleteRecord();
        d.close();
        QCOMPARE(d.state(), DatasetState::Inactive);
        QCOMPARE(log.join(','), QString("beforeDelete,beforeScroll,afterDelete,afterScroll,beforeClose,afterClose"));
        // Three original rows, plus one inserted, minus one deleted, gives 3, so both the insert
        // and the delete reached the database.
        QCOMPARE(db->connection().queryValue("SELECT COUNT(*) FROM lata").toInt(), 3);
    }
    MV_CATCH_ALL
}

void TestDataset::beforeEventRefusesSilently()
{
    try {
        Dataset &d = *lata();
        // AbortOperation refuses without a message. UserError refuses and has its text shown, as
        // the last check of this test expects.
        d.beforeDelete = [](Dataset &) { throw AbortOperation(); };
        d.beforeEdit = [](Dataset &) { throw UserError("Nie wolno."); };
        d.open();
        // RunGuarded returns false when the operation was refused. The row count and the empty
        // message list show the delete neither happened nor spoke.
        QVERIFY(!RunGuarded([&] { d.deleteRecord(); }));
        QCOMPARE(d.recordCount(), 3);
        QVERIFY(msgs->shown.isEmpty());
        // A refused delete of a row being edited keeps what was typed.
        d.beforeEdit = {};
        d.edit();
        d.setValue("rok_nazwa", "1998");
        QVERIFY(!RunGuarded([&] { d.deleteRecord(); }));
        QCOMPARE(d.state(), DatasetState::Edit);
        QCOMPARE(d.field("rok_nazwa").asString(), QString("1998"));
        d.cancel();
        d.beforeEdit = [](Dataset &) { throw UserError("Nie wolno."); };
        // The UserError from beforeEdit yields exactly one shown message, and the dataset stays in
        // Browse.
        QVERIFY(!RunGuarded([&] { d.edit(); }));
        QCOMPARE(d.state(), DatasetState::Browse);
        QCOMPARE(msgs->texts(), QStringList{"Nie wolno."});
    }
    MV_CATCH_ALL
}

void TestDataset::movingPostsAndFailedPostKeepsValues()
{
    try {
        Dataset &d = *lata();
        d.open();
        d.edit();
        d.setValue("rok_nazwa", "1999");
        d.next(); // posts first
        QCOMPARE(d.state(), DatasetState::Browse);
        // The implicit post before next wrote the new name to row 100 in the database.
        QCOMPARE(db->connection().queryValue("SELECT rok_nazwa FROM lata WHERE rok_id = 100").toString(), QString("1999"));

        d.edit();
        // Clearing the required name makes the next implicit post fail. next throws UserError
        // directly here, because no RunGuarded wrapper is used.
        d.setValue("rok_nazwa", QVariant());
        d.setValue("rok_lp", 77);
        try {
            d.next();
            QFAIL("posted a row without its required name");
        } catch (const UserError &e) {
            QCOMPARE(e.message(), QString("Pole \"Rok\" musi mieć wartość."));
        }
        // After the refused move the dataset is still editing row 1, the typed rok_lp is kept, and
        // the database still holds the old value 20.
        QCOMPARE(d.state(), DatasetState::Edit);
        QCOMPARE(d.recNo(), 1);
        QCOMPARE(d.field("rok_lp").asInteger(), 77);
        QCOMPARE(db->connection().queryValue("SELECT rok_lp FROM lata WHERE rok_id = 101").toInt(), 20);
        // close tries to post as well; its UserError skips the QFAIL and lands in the outer catch.
        d.close();
        QFAIL("closed with a pending edit that cannot be posted");
    } catch (const UserError &) {
        // The outer catch still sees the dataset in Edit, so the failed close did not discard the
        // pending row.
        QCOMPARE(ds->state(), DatasetState::Edit);
    }
    MV_CATCH_ALL
}

void TestDataset::fieldChangeChain()
{
    try {
        Dataset &d = *lata();
        int lpRuns = 0, kwotaRuns = 0;
        // The chain: a change to rok_lp writes rok_kwota as twice its value, and that write fires
        // rok_kwota's own onChange.
        d.field("rok_lp").onChange = [&](Field &f) {
            ++lpRuns;
            f.dataset().setValue("rok_kwota", f.asInteger() * 2);
        };
        d.field("rok_kwota").onChange = [&](Field &) { ++kwotaRuns; };
        d.open();
        d.edit();
        d.setValue("rok_lp", 10); // the same value still runs the chain
        d.setValue("rok_lp", 10);
        // Both assignments ran each handler, once per setValue, even though the second one did not
        // change the value.
        QCOMPARE(lpRuns, 2);
        QCOMPARE(kwotaRuns, 2);
        // 10 × 2 = 20, held at the column's four decimals, gives "20.0000".
        QCOMPARE(d.field("rok_kwota").asDecimal().toString(), QString("20.0000"));
        // oldValue keeps the value fetched from the database, 1.5, through both changes until the
        // post.
        QCOMPARE(d.field("rok_kwota").oldValue().value<Decimal>().toString(), QString("1.5000"));
        d.post();
        QCOMPARE(db->connection().queryValue("SELECT rok_kwota FROM lata WHERE rok_id = 100").value<Decimal>().toString(),
                 QString("20.0000"));
    }
    MV_CATCH_ALL
}

void TestDataset::masterDetailReReads()
{
    try {
        Dataset &m = *lata();
        Dataset detail(&db->connection());
        // The detail's :rok_id parameter is filled from the master's rok_id by the link below.
        // Master 100 has zest rows 1 and 2; master 101 has only row 3, "c".
        detail.setSql("SELECT z_id, z_rok_id, z_opis FROM zest WHERE z_rok_id = :rok_id ORDER BY z_id");
        detail.setUpdateTable("zest", {"z_id"});
        detail.addMasterLink(&m, "rok_id", "rok_id");
        int detailScrolls = 0;
        detail.afterScroll = [&](Dataset &) { ++detailScrolls; };
        m.open();
        detail.open();
        QCOMPARE(detail.recordCount(), 2);
        m.next();
        QCOMPARE(detail.recordCount(), 1);
        QCOMPARE(detail.field("z_opis").asString(), QString("c"));
        // An at-least check, because the detail scrolls on its own open and again on each
        // master-driven re-read.
        QVERIFY(detailScrolls >= 2);

        // A pending detail edit is posted before the master moves.
        detail.edit();
        detail.setValue("z_opis", "zmienione");
        // Moving the master back to 100 first posts the pending detail edit on zest row 3, then
        // re-reads the detail's two rows.
        m.prior();
        QCOMPARE(db->connection().queryValue("SELECT z_opis FROM zest WHERE z_id = 3").toString(), QString("zmienione"));
        QCOMPARE(detail.recordCount(), 2);

        // A new master row gets its key at once: the detail shows its (no) rows.
        m.append();
        QVERIFY(detail.isEmpty());
        // The new master row's key is already set, so the detail parameter holds it and the detail
        // holds no rows.
        QCOMPARE(detail.param("rok_id").toInt(), m.field("rok_id").asInteger());
        m.cancel();
        // Cancelling the append returns the master to a row whose detail again reads two rows.
        QCOMPARE(detail.recordCount(), 2);
    }
    MV_CATCH_ALL
}

void TestDataset::keyErrorsBecomeStandardTexts()
{
    try {
        Dataset &d = *lata();
        d.open();
        d.append();
        // "2023" collides with row 101 on the unique rok_nazwa, so the post is refused with the
        // standard key text under the save caption.
        d.setValue("rok_nazwa", "2023");
        QVERIFY(!RunGuarded([&] { d.post(); }));
        QCOMPARE(msgs->shown.size(), 1);
        QCOMPARE(msgs->shown[0].caption, QString("Błąd zapisu do bazy danych"));
        QCOMPARE(msgs->shown[0].text, QString("Rok zestawienia o takim kluczu już istnieje."));
        // The refused insert stays in Insert with the typed name, so the user can correct it;
        // "2030" then posts and gives four rows.
        QCOMPARE(d.state(), DatasetState::Insert);
        QCOMPARE(d.field("rok_nazwa").asString(), QString("2023"));
        d.setValue("rok_nazwa", "2030");
        d.post();
        QCOMPARE(d.recordCount(), 4);

        msgs->clear();
        d.first(); // 100 is used by zest
        QVERIFY(!RunGuarded([&] { d.deleteRecord(); }));
        QCOMPARE(msgs->shown.size(), 1);
        QCOMPARE(msgs->shown[0].caption, QString("Błąd usuwania zapisu"));
        // The foreign key fk_zest_lata refuses the delete, and the standard text uses the genitive
        // noun. Row 100 stays current and all four rows remain.
        QCOMPARE(msgs->shown[0].text, QString("Nie można usunąć Roku zestawienia ponieważ jest w użyciu"));
        QCOMPARE(d.recordCount(), 4);
        QCOMPARE(d.field("rok_id").asInteger(), 100);

        // Other save errors reach the general display with the engine's text.
        msgs->clear();
        d.edit();
        // -5 breaks ck_lata1, which has no standard text, so the message goes out under
        // ApplicationTitle() and the row stays in Edit with -5.
        d.setValue("rok_lp", -5);
        QVERIFY(!RunGuarded([&] { d.post(); }));
        QCOMPARE(msgs->shown.size(), 1);
        QCOMPARE(msgs->shown[0].caption, ApplicationTitle());
        QCOMPARE(d.state(), DatasetState::Edit);
        QCOMPARE(d.field("rok_lp").asInteger(), -5);
        d.cancel();

        // A foreign-key refusal on save is not translated either; the row stays for correction.
        msgs->clear();
        Dataset z(&db->connection());
        z.setSql("SELECT z_id, z_rok_id, z_opis FROM zest ORDER BY z_id");
        z.setUpdateTable("zest", {"z_id"});
        // Even with TranslatePostError attached, the foreign-key refusal on save keeps the
        // engine's text, which names the constraint.
        z.onPostError = [](Dataset &, const FbError &e) { return TranslatePostError("Zestawienie", e); };
        z.open();
        z.edit();
        z.setValue("z_rok_id", 999);
        QVERIFY(!RunGuarded([&] { z.post(); }));
        QCOMPARE(msgs->shown.size(), 1);
        QCOMPARE(msgs->shown[0].caption, ApplicationTitle());
        QVERIFY2(msgs->shown[0].text.contains("FK_ZEST_LATA"), qPrintable(msgs->shown[0].text));
        QCOMPARE(z.state(), DatasetState::Edit);
        QCOMPARE(z.field("z_rok_id").asInteger(), 999);
        z.cancel();
    }
    MV_CATCH_ALL
}

void TestDataset::checksBeforePost_data()
{
    // An empty message means the post must succeed.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("required") << "" << "Pole \"Rok\" musi mieć wartość.";
    // Eleven characters against VARCHAR(10); the message quotes the limit of 10.
    QTest::newRow("too long") << "12345678901" << "Tekst w polu \"Rok\" jest za długi (najwyżej 10 znaków).";
    // The snowman cannot be encoded in the WIN1250 character set named by this row, so the check
    // refuses the post before it reaches the database.
    QTest::newRow("outside WIN1250") << "rok ☃" << "Pole \"Rok\" zawiera znak \"☃\", którego nie można zapisać w bazie danych.";
    // Nine characters but 14 bytes in UTF-8, so the length check must count characters, not UTF-8
    // bytes.
    QTest::newRow("fits exactly") << "Źdźbło ęą" << "";
}

void TestDataset::checksBeforePost()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    try {
        Dataset &d = *lata();
        d.open();
        d.append();
        d.setValue("rok_nazwa", name);
        // RunGuarded reports true only when the post went through, which is exactly the rows with
        // no expected message.
        QCOMPARE(RunGuarded([&] { d.post(); }), message.isEmpty());
        QCOMPARE(msgs->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(d.state(), message.isEmpty() ? DatasetState::Browse : DatasetState::Insert);
        // In every row the field keeps what was typed, whether the post succeeded or was refused.
        QCOMPARE(d.field("rok_nazwa").asString(), name);
    }
    MV_CATCH_ALL
}

void TestDataset::polishTextAndExactDecimals()
{
    try {
        Dataset &d = *lata();
        // "0.00," displays two decimals; the trailing comma groups thousands with spaces, as "1
        // 234 567,01" below shows.
        d.field("rok_kwota").setDisplayFormat("0.00,");
        d.open();
        d.append();
        d.setValue("rok_nazwa", "Łódź Żółw");
        // Typed text uses spaces as group separators and a decimal comma; it is stored exactly as
        // 1234567.0130.
        d.field("rok_kwota").setText("1 234 567,0130");
        d.post();
        const int id = d.field("rok_id").asInteger();
        QCOMPARE(id, 1001);
        // refresh re-reads the rows, and locate finds the new row again by its key before its
        // values are checked.
        d.refresh();
        QVERIFY(d.locate("rok_id", id));
        QCOMPARE(d.field("rok_nazwa").asString(), QString("Łódź Żółw"));
        QCOMPARE(d.field("rok_kwota").asDecimal().toString(), QString("1234567.0130"));
        QCOMPARE(d.field("rok_kwota").displayText(), QString("1 234 567,01"));
        // editText drops both the grouping and the trailing zero: 1234567.0130 becomes
        // "1234567,013".
        QCOMPARE(d.field("rok_kwota").editText(), QString("1234567,013"));
        d.field("rok_kwota").setDisplayFormat("0.0000");
        d.edit();
        d.setValue("rok_kwota", 0.013);
        // The double 0.013, shown with the four-decimal format, gives "0,0130".
        QCOMPARE(d.field("rok_kwota").displayText(), QString("0,0130"));
        // Text that is not a number is refused with a UserError.
        QVERIFY_THROWS_EXCEPTION(UserError, d.field("rok_kwota").setText("12x"));
    }
    MV_CATCH_ALL
}

void TestDataset::refreshKeepPosition()
{
    try {
        Dataset &d = *lata();
        d.open();
        QVERIFY(d.locate("rok_id", 101));
        QCOMPARE(d.recNo(), 1);
        // The new row has rok_lp 1, so it sorts first and row 101 moves from row number 1 to 2.
        // RefreshKeepPosition finds 101 again by its key.
        db->connection().execute("INSERT INTO lata (rok_id, rok_lp, rok_nazwa) VALUES (5, 1, 'nowy')");
        RefreshKeepPosition(d, "rok_id");
        QCOMPARE(d.recordCount(), 4);
        QCOMPARE(d.recNo(), 2);
        QCOMPARE(d.field("rok_id").asInteger(), 101);
        // The current row gone: the refresh keeps a row number in range.
        db->connection().execute("DELETE FROM lata WHERE rok_id = 102");
        d.last();
        RefreshKeepPosition(d, "rok_id");
        // Four rows shrink to three, so the dataset does not stay on the old last row number 3 but
        // on 2, the new last row.
        QCOMPARE(d.recNo(), 2);

        // A null key: the dataset is only re-read, the row number kept.
        Dataset n(&db->connection());
        // NULLIF makes klucz null only for row 101. With rows 5, 100 and 101 left, moveTo(2) lands
        // on 101 and its null key.
        n.setSql("SELECT NULLIF(rok_id, 101) AS klucz, rok_nazwa FROM lata ORDER BY rok_lp");
        n.open();
        n.moveTo(2);
        QVERIFY(n.field("klucz").isNull());
        db->connection().execute("INSERT INTO lata (rok_id, rok_lp, rok_nazwa) VALUES (6, 0, 'pierwszy')");
        RefreshKeepPosition(n, "klucz");
        QCOMPARE(n.recordCount(), 4);
        QCOMPARE(n.recNo(), 2);
        // The inserted row 6 with rok_lp 0 sorts first, so the kept row number 2 now holds row
        // 100, "2022", and not the row that was current before.
        QCOMPARE(n.field("rok_nazwa").asString(), QString("2022"));
    }
    MV_CATCH_ALL
}

void TestDataset::sortLocateFilter()
{
    try {
        Dataset &d = *lata();
        d.open();
        // Sorting happens in the dataset and keeps the current row. Descending by name puts "abc"
        // first, since letters sort after digits.
        d.setSortFields("rok_nazwa DESC");
        QCOMPARE(d.field("rok_nazwa").asString(), QString("2022")); // current row kept
        d.first();
        QCOMPARE(d.field("rok_nazwa").asString(), QString("abc"));
        d.setSortFields("rok_f_aktualny, rok_lp");
        d.setSortDescending(true);
        d.first();
        // Descending by (rok_f_aktualny, rok_lp) orders (1,20), (1,10), (0,30), which is rows 101,
        // 100 and 102.
        QCOMPARE(d.field("rok_id").asInteger(), 101);
        // A case-insensitive prefix match: "AB" finds "abc". The failed locate that follows leaves
        // the dataset on that row.
        QVERIFY(d.locate("rok_nazwa", "AB", LocateCaseInsensitive | LocatePartialKey));
        QCOMPARE(d.field("rok_id").asInteger(), 102);
        QVERIFY(!d.locate("rok_nazwa", "zz", LocateCaseInsensitive | LocatePartialKey));
        QCOMPARE(d.field("rok_id").asInteger(), 102);
        // Without options the match is exact and case-sensitive, so "ABC" does not find "abc".
        QVERIFY(!d.locate("rok_nazwa", "ABC"));
        d.setFilter([](Dataset &x) { return x.field("rok_f_aktualny").asInteger() == 1; });
        QCOMPARE(d.recordCount(), 2);
        d.setFilter({});
        QCOMPARE(d.recordCount(), 3);
        // Neither the sort nor the filter rewrote the SELECT; its ORDER BY is unchanged.
        QCOMPARE(d.sql().contains("ORDER BY rok_lp"), true);
    }
    MV_CATCH_ALL
}

void TestDataset::explicitStatementsWithOldValues()
{
    try {
        Dataset d(&db->connection());
        d.setSql("SELECT z_id, z_rok_id, z_opis FROM zest ORDER BY z_id");
        // Parameters prefixed OLD_ take the row's values as fetched. The WHERE matches on the old
        // z_rok_id 100 while the SET writes the new 101.
        d.setUpdateSql("UPDATE zest SET z_rok_id = :z_rok_id, z_opis = :z_opis WHERE z_id = :OLD_z_id AND z_rok_id = :OLD_z_rok_id");
        d.setInsertSql("INSERT INTO zest (z_id, z_rok_id, z_opis) VALUES (:z_id, :z_rok_id, :z_opis)");
        d.setDeleteSql("DELETE FROM zest WHERE z_id = :OLD_z_id");
        d.open();
        d.edit();
        d.setValue("z_rok_id", 101);
        d.post();
        QCOMPARE(db->connection().queryValue("SELECT z_rok_id FROM zest WHERE z_id = 1").toInt(), 101);
        d.append();
        d.setValue("z_id", 9);
        d.setValue("z_rok_id", 100);
        d.post();
        d.deleteRecord();
        // Three rows plus the insert of row 9, minus the delete, leaves 3, so the insert and
        // delete statements both ran.
        QCOMPARE(db->connection().queryValue("SELECT COUNT(*) FROM zest").toInt(), 3);
    }
    MV_CATCH_ALL
}

void TestDataset::joinedColumnsAreNotWritten()
{
    try {
        Dataset d(&db->connection());
        d.setSql("SELECT z.z_id, z.z_opis, r.rok_nazwa FROM zest z JOIN lata r ON r.rok_id = z.z_rok_id ORDER BY z.z_id");
        // Only columns of the update table are writable. rok_nazwa comes from the joined lata and
        // is read-only, which is already known before open.
        d.setUpdateTable("zest", {"z_id"});
        QVERIFY(d.field("z_opis").isWritable());
        QVERIFY(!d.field("rok_nazwa").isWritable());
        d.open();
        d.edit();
        d.setValue("rok_nazwa", "inna");
        d.setValue("z_opis", "x");
        d.post();
        // The value set on the joined column never reached lata; only z_opis was written to zest.
        QCOMPARE(db->connection().queryValue("SELECT rok_nazwa FROM lata WHERE rok_id = 100").toString(), QString("2022"));
        QCOMPARE(db->connection().queryValue("SELECT z_opis FROM zest WHERE z_id = 1").toString(), QString("x"));
    }
    MV_CATCH_ALL
}

void TestDataset::modelEditsInPlace()
{
    try {
        Dataset &d = *lata();
        d.field("rok_id").setVisible(false);
        d.field("rok_kwota").setDisplayFormat("0.00,");
        DatasetModel model(&d);
        model.setEditable(true);
        d.open();
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.headerData(model.columnOf("rok_nazwa"), Qt::Horizontal).toString(), QString("Rok"));
        // A hidden field has no model column, so columnOf returns -1.
        QCOMPARE(model.columnOf("rok_id"), -1);
        // clc_f_aktualny is not in the SELECT, yet the model has a column for it, expected at
        // index 4.
        QCOMPARE(model.columnOf("clc_f_aktualny"), 5 - 1);
        // Row 2 is row 102, whose rok_f_aktualny is 0; its computed cell shows "-" and, as checked
        // below, is not editable.
        QCOMPARE(model.index(2, model.columnOf("clc_f_aktualny")).data().toString(), QString("-"));
        QCOMPARE(model.index(0, model.columnOf("rok_kwota")).data().toString(), QString("1,50"));
        QVERIFY(!(model.flags(model.index(0, model.columnOf("clc_f_aktualny"))) & Qt::ItemIsEditable));

        // setData moves the dataset to row 1 and puts it into Edit. "2 500,5" is parsed as 2500.5
        // and shown with two decimals and grouping.
        QVERIFY(model.setData(model.index(1, model.columnOf("rok_kwota")), "2 500,5"));
        QCOMPARE(d.state(), DatasetState::Edit);
        QCOMPARE(model.index(1, model.columnOf("rok_kwota")).data().toString(), QString("2 500,50"));
        d.moveTo(0); // leaving the row posts it
        QCOMPARE(db->connection().queryValue("SELECT rok_kwota FROM lata WHERE rok_id = 101").value<Decimal>().toString(),
                 QString("2500.5000"));
        // Unparsable text makes setData return false and shows exactly one message.
        QVERIFY(!model.setData(model.index(1, model.columnOf("rok_kwota")), "abc"));
        QCOMPARE(msgs->shown.size(), 1);
        d.cancel();
        d.append();
        QCOMPARE(model.rowCount(), 4);
        d.cancel();
        QCOMPARE(model.rowCount(), 3);

        // bindSelection keeps the view's current row and the dataset's row number in step in both
        // directions.
        QItemSelectionModel selection(&model);
        model.bindSelection(&selection);
        QCOMPARE(selection.currentIndex().row(), d.recNo());
        selection.setCurrentIndex(model.index(2, 1), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(d.recNo(), 2);
        d.first();
        QCOMPARE(selection.currentIndex().row(), 0);
        // A refused post keeps the dataset, and the view, on the edited row.
        d.edit();
        d.setValue("rok_nazwa", QVariant());
        msgs->clear();
        // The move to row 1 needs a post, which fails for the missing name. The dataset stays on
        // row 0 and the selection is put back there.
        selection.setCurrentIndex(model.index(1, 1), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(d.recNo(), 0);
        QCOMPARE(d.state(), DatasetState::Edit);
        QCOMPARE(selection.currentIndex().row(), 0);
        QCOMPARE(msgs->texts(), QStringList{"Pole \"Rok\" musi mieć wartość."});
    }
    MV_CATCH_ALL
}

namespace {

// The text a refused assignment reports; "escaped: ..." for anything but a UserError.
QString refusal(const std::function<void()> &assign)
{
    // Returns an empty string when the assignment succeeds. Exceptions not derived from
    // std::exception pass through to the caller.
    try {
        assign();
    } catch (const UserError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QStringLiteral("escaped: ") + QString::fromUtf8(e.what());
    }
    return QString();
}

} // namespace

void TestDataset::tooLargeNumberNamesTheField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // NUMERIC(18,4) leaves 14 digits before the point; 16 nines exceed that.
    QTest::newRow("NUMERIC(18,4)") << "rok_kwota" << "9999999999999999"
                                   << "Wartość \"9999999999999999\" w polu \"Kwota\" jest poza zakresem.";
    // 19 digits before the point, negative; the message quotes the text as typed, grouping
    // included.
    QTest::newRow("negative") << "rok_kwota" << "-1 000 000 000 000 000,5"
                              << "Wartość \"-1 000 000 000 000 000,5\" w polu \"Kwota\" jest poza zakresem.";
    QTest::newRow("23 digits") << "rok_kwota" << "12345678901234567890123"
                               << "Wartość \"12345678901234567890123\" w polu \"Kwota\" jest poza zakresem.";
    // 99999999999 is above the INTEGER maximum of 2147483647.
    QTest::newRow("INTEGER") << "rok_lp" << "99999999999" << "Wartość \"99999999999\" w polu \"Lp.\" jest poza zakresem.";
}

void TestDataset::tooLargeNumberNamesTheField()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    try {
        Dataset &d = *lata();
        d.field("rok_kwota").setLabel("Kwota");
        d.field("rok_lp").setLabel("Lp.");
        DatasetModel model(&d);
        model.setEditable(true);
        d.open();
        Field &f = d.field(field);
        d.edit();
        const QVariant before = f.value();
        // The refusal comes from setText as a UserError naming the label and quoting the text, and
        // the field's value stays as before.
        QCOMPARE(refusal([&] { f.setText(typed); }), message);
        QCOMPARE(d.state(), DatasetState::Edit);
        QCOMPARE(f.value(), before);

        // Typed into a grid cell: the same message, the row stays in editing.
        d.cancel();
        // The same text typed through the model is refused: setData returns false, refusedEdits
        // counts it, and the row stays in Edit on row 1.
        QVERIFY(!model.setData(model.index(1, model.columnOf(field)), typed));
        QCOMPARE(model.refusedEdits(), 1);
        QCOMPARE(msgs->texts(), QStringList{message});
        QCOMPARE(d.recNo(), 1);
        QCOMPARE(d.state(), DatasetState::Edit);

        // A value given by code names the field as well.
        QCOMPARE(refusal([&] { d.setValue("rok_kwota", 1e17); }),
                 QString("Pole \"Kwota\": Wartość 1e+17 jest poza zakresem."));
        // Decimals beyond the column's scale are rounded, however many there are.
        d.field("rok_kwota").setText("0,0000500000000000000001");
        // 0.0000500…01 is just above half of 0.0001, so rounding to four decimals gives 0.0001.
        QCOMPARE(d.field("rok_kwota").asString(), QString("0.0001"));
        QVERIFY(model.setData(model.index(1, model.columnOf(field)), "7"));
        // An accepted edit leaves refusedEdits at 1.
        QCOMPARE(model.refusedEdits(), 1);
    }
    MV_CATCH_ALL
}

void TestDataset::textHooksReplaceFormatAndParsing()
{
    try {
        Dataset &d = *lata();
        Field &kwota = d.field("rok_kwota");
        kwota.setDisplayFormat("0.00");
        // As many decimals as the row's lp has tens; typed text rounded to them, empty = 0.
        auto decimals = [](const Field &f) { return f.dataset().field("rok_lp").asInteger() / 10; };
        kwota.onGetText = [&](const Field &f, bool display) {
            if (f.isNull())
                return QStringLiteral("brak");
            const QString format = QStringLiteral("0.") + QString(decimals(f), QLatin1Char('0'));
            // Display text adds "," to the format for space grouping; edit text does not.
            return FormatValue(f.value(), f.type(), display ? format + QLatin1Char(',') : format);
        };
        QStringList typed;
        kwota.onSetText = [&](Field &f, const QString &text) {
            typed << text;
            // Empty text becomes zero. The value is rescaled to the row's decimals before it is
            // stored at the column's scale of 4.
            const Decimal value = text.isEmpty() ? Decimal(0, 0) : Decimal::fromString(text);
            f.setValue(QVariant::fromValue(value.rescaled(decimals(f))));
        };
        DatasetModel model(&d);
        model.setEditable(true);
        d.open();
        d.last();
        const int column = model.columnOf("rok_kwota");
        // Rows other than the current one are shown through the hook too.
        QCOMPARE(model.index(0, column).data().toString(), QString("1,5"));
        QCOMPARE(model.index(1, column).data().toString(), QString("brak"));
        // Row 102 holds 2 and uses three decimals, giving "2,000".
        QCOMPARE(model.index(2, column).data().toString(), QString("2,000"));
        QCOMPARE(kwota.displayText(), QString("2,000"));

        QVERIFY(model.setData(model.index(2, column), "1234,5678"));
        // Row 102 takes three decimals, so 1234.5678 becomes 1234.568, held as "1234.5680".
        QCOMPARE(kwota.asString(), QString("1234.5680"));
        QCOMPARE(model.index(2, column).data().toString(), QString("1 234,568"));
        QCOMPARE(model.index(2, column).data(Qt::EditRole).toString(), QString("1234,568"));
        QCOMPARE(kwota.editText(), QString("1234,568"));
        // Editing row 1 first posts row 102, as the final database check shows. The empty text
        // then becomes 0 with two decimals, "0.0000" at column scale.
        QVERIFY(model.setData(model.index(1, column), ""));
        QCOMPARE(d.recNo(), 1);
        QCOMPARE(kwota.asString(), QString("0.0000"));
        // The hook receives the typed text unchanged, including the empty string.
        QCOMPARE(typed, (QStringList{"1234,5678", ""}));
        QCOMPARE(db->connection().queryValue("SELECT rok_kwota FROM lata WHERE rok_id = 102").value<Decimal>().toString(),
                 QString("1234.5680"));
    }
    MV_CATCH_ALL
}

void TestDataset::defaultNumberTextHasNoTrailingZeros_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("edited");
    // With no format, shown and edited text are both the stored decimals without trailing zeros,
    // with a decimal comma.
    QTest::newRow("68.5500") << "68.55" << "" << "68,55" << "68,55";
    QTest::newRow("whole") << "68" << "" << "68" << "68";
    QTest::newRow("zero") << "0" << "" << "0" << "0";
    QTest::newRow("negative") << "-1234.5" << "" << "-1234,5" << "-1234,5";
    // A format pads the shown text to its decimals, but the edit text still drops trailing zeros.
    QTest::newRow("format asks for 4") << "0.013" << "0.0000" << "0,0130" << "0,013";
    QTest::newRow("thousands format") << "1234567.013" << "0.00," << "1 234 567,01" << "1234567,013";
    // Padding to the format's decimals would pass 64 bits: the stored decimals are shown.
    QTest::newRow("too long to pad") << "99999999999999" << "0.000000" << "99999999999999,0000" << "99999999999999";
}

void TestDataset::defaultNumberTextHasNoTrailingZeros()
{
    QFETCH(QString, stored);
    QFETCH(QString, format);
    QFETCH(QString, shown);
    QFETCH(QString, edited);
    try {
        Dataset &d = *lata();
        Field &kwota = d.field("rok_kwota");
        kwota.setDisplayFormat(format);
        DatasetModel model(&d);
        d.open();
        d.edit();
        // The stored value is given as a string; the post then writes it through the first row.
        kwota.setValue(stored);
        d.post();
        // The cell is read from the current row after the post, so the model and the field
        // describe the same row.
        const QModelIndex cell = model.index(d.recNo(), model.columnOf("rok_kwota"));
        QCOMPARE(kwota.displayText(), shown);
        QCOMPARE(cell.data().toString(), shown);
        QCOMPARE(kwota.editText(), edited);
        QCOMPARE(cell.data(Qt::EditRole).toString(), edited);
    }
    MV_CATCH_ALL
}

// The tests need no GUI: the dataset, model and selection model run without a window.
QTEST_GUILESS_MAIN(TestDataset)
#include "tst_dataset.moc"
