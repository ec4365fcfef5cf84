// The record helpers shared by every table: keys, display order, the active
// filter, delete confirmation, error translation and the standard handling.
#include "catchall.h"
#include "errors.h"
#include "recordhelpers.h"
#include "scriptedmessages.h"
#include "standardhandling.h"
#include "tempdatabase.h"
#include <QTest>

// Every slot gets a fresh temporary database from init, with its own ScriptedMessages that records
// shown messages and hands out queued answers, and cleanup tears all of it down again.
class TestRecordHelpers : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nextLp();
    void firstActiveId();
    void activeFilter_data();
    void activeFilter();
    void openActiveOnly();
    void newIdsAndStandardNewRow();
    void confirmDelete();
    void onlyDuplicateKeysAreTranslated();
    void stateHelpersToleratePointlessCalls();
    void identifiersOnly();

private:
    std::unique_ptr<TempDatabase> db;
    std::unique_ptr<ScriptedMessages> msgs;
    // Each call builds a new dataset over rdz_odbiornikow_sc with the standard handling and
    // replaces ds, so the previous dataset is destroyed.
    Dataset *rdz();
    // Holds a pointer to db's connection, which is why cleanup resets it first.
    std::unique_ptr<Dataset> ds;
};

void TestRecordHelpers::init()
{
    db = std::make_unique<TempDatabase>();
    QVERIFY2(db->isValid(), qPrintable(db->error()));
    msgs = std::make_unique<ScriptedMessages>();
    // Fixture order by rdz_lp is 101 (lp 10, active), 100 (lp 20, active), 102 (lp 30, inactive);
    // the generator starts at 1000; puste holds one inactive row.
    const QString error = db->runScript(R"(
            CREATE TABLE rdz_odbiornikow_sc (rdz_id INTEGER NOT NULL, rdz_lp INTEGER, rdz_nazwa VARCHAR(40) NOT NULL,
              rdz_f_aktualny SMALLINT NOT NULL, rdz_uwagi VARCHAR(20),
              CONSTRAINT pk_rdz_odbiornikow_sc PRIMARY KEY (rdz_id),
              CONSTRAINT ix_rdz_odbiornikow_sc1 UNIQUE (rdz_nazwa));
            CREATE GENERATOR g_rdz_odbiornikow_sc;
            CREATE TABLE puste (p_id INTEGER NOT NULL PRIMARY KEY, p_lp INTEGER, p_f_aktualny SMALLINT NOT NULL);
            COMMIT;
            SET GENERATOR g_rdz_odbiornikow_sc TO 1000;
            INSERT INTO rdz_odbiornikow_sc VALUES (100, 20, 'rzeka', 1, NULL);
            INSERT INTO rdz_odbiornikow_sc VALUES (101, 10, 'jezioro', 1, NULL);
            INSERT INTO rdz_odbiornikow_sc VALUES (102, 30, 'morze', 0, NULL);
            INSERT INTO puste VALUES (1, 5, 0);
        )");
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestRecordHelpers::cleanup()
{
    // The dataset goes before the database because it was built on db's connection.
    ds.reset();
    msgs.reset();
    db.reset();
}

Dataset *TestRecordHelpers::rdz()
{
    ds = std::make_unique<Dataset>(&db->connection());
    // SetActiveFilter fills the two :f_aktualny parameters; ORDER BY rdz_lp fixes the order the
    // tests compare.
    ds->setSql("SELECT rdz_id, rdz_lp, rdz_nazwa, rdz_f_aktualny, rdz_uwagi FROM rdz_odbiornikow_sc"
               " WHERE (rdz_f_aktualny = :f_aktualny_1) OR (rdz_f_aktualny = :f_aktualny_2) ORDER BY rdz_lp");
    // The defaults callback runs for each appended row, giving rdz_uwagi "nowy"; the nominative
    // noun is the one that appears in the duplicate-key message.
    SetupStandardHandling(*ds, {.table = "rdz_odbiornikow_sc", .prefix = "rdz",
                                .genitiveNoun = "Rodzaju odbiornika ścieków",
                                .nominativeNoun = "Rodzaj odbiornika scieków",
                                .defaults = [](Dataset &d) { d.setValue("rdz_uwagi", "nowy"); }});
    return ds.get();
}

void TestRecordHelpers::nextLp()
{
    try {
        Connection &c = db->connection();
        // The maximum lp is 30, taken over every row: step 10 gives 40, step 1 gives 31.
        QCOMPARE(GetNextLp(c, "rdz_lp", "rdz_odbiornikow_sc", 10), 40); // the inactive 30 counts
        QCOMPARE(GetNextLp(c, "rdz_lp", "rdz_odbiornikow_sc", 1), 31);
        c.execute("DELETE FROM puste");
        // On an empty table the result is the step itself, 10.
        QCOMPARE(GetNextLp(c, "p_lp", "puste", 10), 10);
    }
    MV_CATCH_ALL
}

void TestRecordHelpers::firstActiveId()
{
    try {
        Connection &c = db->connection();
        // The active row with the lowest lp is 101 (lp 10); puste's only row is inactive, so the
        // result is 0.
        QCOMPARE(GetFirstActiveId(c, "rdz_id", "rdz_lp", "rdz_f_aktualny", "rdz_odbiornikow_sc"), 101);
        QCOMPARE(GetFirstActiveId(c, "p_id", "p_lp", "p_f_aktualny", "puste"), 0);
    }
    MV_CATCH_ALL
}

void TestRecordHelpers::activeFilter_data()
{
    // Mode 1 shows active rows, 2 inactive, 3 all; any other mode leaves the earlier filter (mode
    // 1 here) in place. Expected ids follow the lp order.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("ids");
    QTest::newRow("active") << 1 << QList<int>{101, 100};
    QTest::newRow("inactive") << 2 << QList<int>{102};
    QTest::newRow("all") << 3 << QList<int>{101, 100, 102};
    QTest::newRow("other mode keeps the filter") << 7 << QList<int>{101, 100};
}

void TestRecordHelpers::activeFilter()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, ids);
    try {
        Dataset &d = *rdz();
        // Set before open, so the first read already returns the two active rows.
        SetActiveFilter(d, 1);
        d.open();
        SetActiveFilter(d, mode);
        QCOMPARE(d.recordCount(), 2); // takes effect at the next re-read
        d.refresh();
        QList<int> got;
        for (d.first(); !d.eof(); d.next())
            got << d.field("rdz_id").asInteger();
        QCOMPARE(got, ids);
    }
    MV_CATCH_ALL
}

void TestRecordHelpers::openActiveOnly()
{
    try {
        Dataset &d = *rdz();
        SetActiveFilter(d, 3);
        // Even with the filter on 3 (all), only the two active rows are shown; the current row is
        // the one with lp 10.
        OpenActiveOnly(d, "rdz_nazwa");
        QVERIFY(d.isActive());
        QCOMPARE(d.recordCount(), 2);
        QCOMPARE(d.field("rdz_nazwa").asString(), QString("jezioro"));
        // The calculated column shows "+" for an active row.
        QCOMPARE(d.field("clc_f_aktualny").asString(), QString("+"));
    }
    MV_CATCH_ALL
}

void TestRecordHelpers::newIdsAndStandardNewRow()
{
    try {
        // The generator stands at 1000, so the first value is 1001; the trailing space in the name
        // is accepted.
        QCOMPARE(GetNewId(db->connection(), "g_rdz_odbiornikow_sc "), Q_INT64_C(1001));
        Dataset &d = *rdz();
        SetActiveFilter(d, 1);
        d.open();
        d.append();
        // append draws the next value from the same generator (1002) and sets lp to 40, one step
        // of 10 past the maximum 30.
        QCOMPARE(d.field("rdz_id").asInteger(), 1002);
        QCOMPARE(d.field("rdz_lp").asInteger(), 40);
        QCOMPARE(d.field("rdz_f_aktualny").asInteger(), 1);
        QCOMPARE(d.field("clc_f_aktualny").asString(), QString("+"));
        QCOMPARE(d.field("rdz_uwagi").asString(), QString("nowy"));
        // The standard handling also labels the id, lp and flag columns.
        QCOMPARE(d.field("rdz_id").label(), QString("Nr sys."));
        QCOMPARE(d.field("rdz_lp").label(), QString("Lp."));
        QCOMPARE(d.field("rdz_f_aktualny").label(), QString("Aktualny"));
        d.cancel(); // the key is not given back
        d.append();
        QCOMPARE(d.field("rdz_id").asInteger(), 1003);
        // Clearing the flag switches the calculated column to "-".
        d.setValue("rdz_f_aktualny", 0);
        QCOMPARE(d.field("clc_f_aktualny").asString(), QString("-"));
        // "rzeka" breaks the unique rdz_nazwa constraint: post fails, RunGuarded returns false,
        // one message is shown, and the row stays in Insert so the user can correct it.
        d.setValue("rdz_nazwa", "rzeka");
        QVERIFY(!RunGuarded([&] { d.post(); }));
        QCOMPARE(msgs->texts(), QStringList{"Rodzaj odbiornika scieków o takim kluczu już istnieje."});
        QCOMPARE(d.state(), DatasetState::Insert);
    }
    MV_CATCH_ALL
}

void TestRecordHelpers::confirmDelete()
{
    try {
        Dataset &d = *rdz();
        SetActiveFilter(d, 3);
        d.open();
        // A false answer keeps the row; ConfirmDelete returns false and all three records remain.
        msgs->answers << false;
        QVERIFY(!ConfirmDelete(d));
        QCOMPARE(d.recordCount(), 3);
        QCOMPARE(msgs->shown.last().caption, QString("Decyzja"));
        QCOMPARE(msgs->shown.last().text, QString("Usunąć bieżący zapis?"));
        // A true answer deletes the current row from both the dataset and the table.
        msgs->answers << true;
        QVERIFY(ConfirmDelete(d));
        QCOMPARE(d.recordCount(), 2);
        QCOMPARE(db->connection().queryValue("SELECT COUNT(*) FROM rdz_odbiornikow_sc").toInt(), 2);
    }
    MV_CATCH_ALL
}

void TestRecordHelpers::onlyDuplicateKeysAreTranslated()
{
    // A -530 error passes through as Fail with no message, while -803 shows the duplicate-key text
    // and aborts.
    QCOMPARE(TranslatePostError("Gmina", FbError("fk", -530)), ErrorAction::Fail);
    QVERIFY(msgs->shown.isEmpty());
    QCOMPARE(TranslatePostError("Gmina", FbError("dup", -803)), ErrorAction::Abort);
    QCOMPARE(msgs->texts(), QStringList{"Gmina o takim kluczu już istnieje."});
    QCOMPARE(msgs->shown.last().caption, QString("Błąd zapisu do bazy danych"));
    QCOMPARE(msgs->shown.last().kind, MessageKind::Error);
    // The delete error uses the genitive noun.
    QCOMPARE(ShowDeleteError("Gminy"), ErrorAction::Abort);
    QCOMPARE(msgs->shown.last().text, QString("Nie można usunąć Gminy ponieważ jest w użyciu"));
    QCOMPARE(msgs->shown.last().caption, QString("Błąd usuwania zapisu"));
    QCOMPARE(msgs->shown.last().kind, MessageKind::Error);
    QCOMPARE(SignText(true) + SignText(false), QString("+-"));
}

void TestRecordHelpers::stateHelpersToleratePointlessCalls()
{
    try {
        // Each helper accepts a null dataset pointer without throwing.
        CloseDataSet(nullptr);
        PostIfEditing(nullptr);
        CancelIfEditing(nullptr);
        RefreshSource(nullptr);
        Dataset &d = *rdz();
        SetActiveFilter(d, 3);
        RefreshSource(&d); // closed: nothing
        QVERIFY(!d.isActive());
        // EnsureEditing opens the closed dataset and puts the current row into Edit; a second call
        // changes nothing.
        EnsureEditing(&d);
        QCOMPARE(d.state(), DatasetState::Edit);
        EnsureEditing(&d);
        d.setValue("rdz_uwagi", "x");
        PostIfEditing(&d);
        // The second PostIfEditing finds nothing being edited; the value "x" reaches row 101 in
        // the table.
        PostIfEditing(&d);
        QCOMPARE(db->connection().queryValue("SELECT rdz_uwagi FROM rdz_odbiornikow_sc WHERE rdz_id = 101").toString(), QString("x"));
        EnsureEditing(&d);
        d.setValue("rdz_uwagi", "y");
        // Cancel drops "y" and keeps the posted "x".
        CancelIfEditing(&d);
        QCOMPARE(d.field("rdz_uwagi").asString(), QString("x"));
        CloseDataSet(&d);
        CloseDataSet(&d);
        QVERIFY(!d.isActive());
    }
    MV_CATCH_ALL
}

void TestRecordHelpers::identifiersOnly()
{
    // Names that are not plain identifiers are refused with std::invalid_argument.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, GetNextLp(db->connection(), "x_lp) FROM t; --", "t", 10));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, GetNewId(db->connection(), "g_t, 1) FROM RDB$DATABASE --"));
}

QTEST_GUILESS_MAIN(TestRecordHelpers)
#include "tst_recordhelpers.moc"
