// The dictionary data module over a database with the delivered rows: rate
// lookups, insert/delete guards, active-flag modes, defaults, error texts.
#include "delivereddb.h"
#include "dict/dmdict.h"
#include "dict/kwoty.h"
#include "errors.h"
#include "recordhelpers.h"
#include "scriptedmessages.h"

#include <QtTest>
#include <memory>

namespace {
// Key values of the delivered year rows for 2011 and 2012, as wasteCatalogueYears checks through
// LataSoTL; lookups take a year by this id, not by its name.
constexpr int kRok2011 = 1001;
constexpr int kRok2012 = 1002;

// Runs a dataset operation as a window action does: a refusal ends quietly.
bool Attempt(const std::function<void()> &action)
{
    // Only AbortOperation counts as a refusal; any other exception passes on to the test's own
    // catch, which fails it, so a quiet refusal is never mistaken for a real error.
    try {
        action();
        return true;
    } catch (const AbortOperation &) {
        return false;
    }
}
} // namespace

// Qt runs the test slots in declaration order on one shared database, so later tests see what
// earlier ones wrote: the 2011 Tabela G row deleted in rateGuards, the year 2030 added in
// newYearHasNoRates, the 2012 rates rounded in typedAmountRoundedToRowPrecision.
class TestDictData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void coolingWaterRateByTemperature_data();
    void coolingWaterRateByTemperature();
    void yearWithoutRatesGivesZero();
    void indicatorRate_data();
    void indicatorRate();
    void tableLetterOtherThanAOrB();
    void coefficientByIndicatorAndCode_data();
    void coefficientByIndicatorAndCode();
    void wasteCoefficient();
    void lookupsReadTheCurrentRowEvenInactive();
    void wasteCatalogueYears();

    void rateGuards_data();
    void rateGuards();
    void templatesEditedOnly();
    void catalogueIsReadOnly();
    void newRowDefaults_data();
    void newRowDefaults();
    void newYearHasNoRates();

    void activeFlagModes();
    void duplicateReceiverKindName();
    void kindInUseIsNotDeleted_data();
    void kindInUseIsNotDeleted();
    void badInputKeepsTheRowInEdit();
    void typedAmountRoundedToRowPrecision_data();
    void typedAmountRoundedToRowPrecision();
    void tabelaGYearFilter();
    void communesOfTheCurrentCounty();

    // Kept last because it removes year 2011 and all its rates, which several earlier tests read.
    void deletingAYearRemovesItsRates();

private:
    Connection &conn() { return m_db->connection(); }
    // Maps a data-row name to the module's dataset member of that name.
    Dataset &named(const QString &dataset);
    std::unique_ptr<DeliveredDatabase> m_db;
    // Borrowed from m_db; valid only between initTestCase and cleanupTestCase.
    TdmfDict *m_dict = nullptr;
};

void TestDictData::initTestCase()
{
    // Built once for the whole run, so every test works on the same rows.
    m_db = std::make_unique<DeliveredDatabase>();
    QVERIFY2(m_db->isValid(), qPrintable(m_db->error()));
    m_dict = &m_db->dict();
    // Once built, the module must be reachable through the global dmfDict as well.
    QCOMPARE(dmfDict, m_dict);
}

void TestDictData::cleanupTestCase()
{
    m_db.reset();
    // Destroying the database destroys the module, which must clear the global again so no stale
    // pointer remains.
    QVERIFY(dmfDict == nullptr);
}

Dataset &TestDictData::named(const QString &dataset)
{
    // Pointers to members, so one name table serves every data-driven test; the static is built on
    // the first call only.
    static const QHash<QString, Dataset TdmfDict::*> members{
        {"qrySoTA", &TdmfDict::qrySoTA}, {"qrySoTB", &TdmfDict::qrySoTB}, {"qrySoTC", &TdmfDict::qrySoTC},
        {"qrySoTD", &TdmfDict::qrySoTD}, {"qrySoTG", &TdmfDict::qrySoTG}, {"qryStPW", &TdmfDict::qryStPW},
        {"qryStB", &TdmfDict::qryStB}, {"qryStC", &TdmfDict::qryStC}, {"qrySSP", &TdmfDict::qrySSP},
        {"qryWspRoznPw", &TdmfDict::qryWspRoznPw}, {"qryRzgw", &TdmfDict::qryRzgw},
        {"qryWspRoznSc", &TdmfDict::qryWspRoznSc}, {"qryOdpdWspRozn", &TdmfDict::qryOdpdWspRozn},
        {"qryPlwK", &TdmfDict::qryPlwK}, {"qryRdzPlwS", &TdmfDict::qryRdzPlwS}, {"qryRdzS", &TdmfDict::qryRdzS},
        {"qryTuw", &TdmfDict::qryTuw}, {"qryRdzUwPw", &TdmfDict::qryRdzUwPw},
        {"qryRdzOdbSc", &TdmfDict::qryRdzOdbSc}, {"qryKodyRdzSc", &TdmfDict::qryKodyRdzSc},
        {"qryStatPzwWpSc", &TdmfDict::qryStatPzwWpSc}, {"qryWskTaSc", &TdmfDict::qryWskTaSc},
        {"qryPR", &TdmfDict::qryPR}, {"qryLata", &TdmfDict::qryLata}};
    // The name must be one listed above; for any other, value() gives a null member pointer.
    return m_dict->*members.value(dataset);
}

void TestDictData::cleanup()
{
    // Every test starts from closed datasets in their default modes.
    for (Dataset *ds : {&m_dict->qryRdzOdbSc, &m_dict->qrySoTA, &m_dict->qrySoTD, &m_dict->qryLata,
                        &m_dict->qryRzgw, &m_dict->qrySoTG, &m_dict->qrySpZzb}) {
        // Cancelling first drops an insert or edit left half-done by a failed test before the
        // dataset is closed.
        if (ds->isEditing())
            ds->cancel();
        // Only these seven are reset here; tests that open other datasets close them at their own
        // end.
        ds->close();
    }
}

void TestDictData::coolingWaterRateByTemperature_data()
{
    QTest::addColumn<double>("temperatura");
    QTest::addColumn<double>("kwota");
    // Each band starts just above 26, 32 and 35 degrees: 26.0 still gives 0 and 26.1 the first
    // rate, and 32.0 and 35.0 stay in the lower band.
    QTest::newRow("26.0") << 26.0 << 0.0;
    QTest::newRow("26.1") << 26.1 << 0.62;
    QTest::newRow("32.0") << 32.0 << 0.62;
    QTest::newRow("32.1") << 32.1 << 1.25;
    QTest::newRow("35.0") << 35.0 << 1.25;
    QTest::newRow("35.1") << 35.1 << 3.88;
    // Below every band, negative temperatures included, the rate is zero.
    QTest::newRow("-5") << -5.0 << 0.0;
}

void TestDictData::coolingWaterRateByTemperature()
{
    QFETCH(double, temperatura);
    QFETCH(double, kwota);
    try {
        // QCOMPARE compares doubles fuzzily, so the rate read from the database need not match the
        // literal bit for bit.
        QCOMPARE(TdmfDict::GetKwotaTempSc(conn(), kRok2012, temperatura), kwota);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestDictData::yearWithoutRatesGivesZero()
{
    // 4242 serves as a year id with no rates at all, and TEMP_99 as a code with no row; each
    // lookup must answer 0 for them rather than throw.
    try {
        for (double t : {26.1, 33.0, 40.0})
            QCOMPARE(TdmfDict::GetKwotaTempSc(conn(), 4242, t), 0.0);
        QCOMPARE(TdmfDict::GetStawkaWskTaSc(conn(), 100, 0, 4242), 0.0);
        QCOMPARE(TdmfDict::GetKwotaSoTC(conn(), kRok2012, QStringLiteral("TEMP_99")), 0.0);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestDictData::indicatorRate_data()
{
    QTest::addColumn<int>("wskaznik");
    QTest::addColumn<int>("rzgw");
    QTest::addColumn<double>("stawka");
    QTest::newRow("100 BZT5") << 100 << 101 << 3.92;
    QTest::newRow("101 ChZT-Cr") << 101 << 101 << 1.56;
    QTest::newRow("102 ZO") << 102 << 101 << 0.48;
    // Indicator 103 depends on the authority: id 100 has its own rate 0.0130, while 101 and 0 (no
    // authority) both fall back to 0.046.
    QTest::newRow("103 in Gdańsk") << 103 << 100 << 0.0130;
    QTest::newRow("103 elsewhere") << 103 << 101 << 0.046;
    QTest::newRow("103 no authority") << 103 << 0 << 0.046;
    QTest::newRow("104 phenols") << 104 << 100 << 41.74;
    // Indicators 105 to 115 share one rate; 99 and 116, just outside the known range, give 0.
    for (int id = 105; id <= 115; ++id)
        QTest::addRow("%d other substances", id) << id << 101 << 114.14;
    QTest::newRow("116 unknown") << 116 << 101 << 0.0;
    QTest::newRow("99 unknown") << 99 << 101 << 0.0;
}

void TestDictData::indicatorRate()
{
    QFETCH(int, wskaznik);
    QFETCH(int, rzgw);
    QFETCH(double, stawka);
    try {
        QCOMPARE(TdmfDict::GetStawkaWskTaSc(conn(), wskaznik, rzgw, kRok2012), stawka);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestDictData::tableLetterOtherThanAOrB()
{
    try {
        // The letter is matched in lower case only: 'A' gives 0 for BZT5, which has a rate under
        // 'a', and 'c' gives 0 even for a code of the C table. The 2011 values differ from 2012's
        // (3.82 against 3.92), so the year id selects the row.
        QCOMPARE(TdmfDict::GetKwotaSoTaSoTb(conn(), QLatin1Char('a'), QStringLiteral("BZT5"), kRok2011), 3.82);
        QCOMPARE(TdmfDict::GetKwotaSoTaSoTb(conn(), QLatin1Char('b'), QStringLiteral("FENOLE-LOTNE"), kRok2011), 40.68);
        QCOMPARE(TdmfDict::GetKwotaSoTaSoTb(conn(), QLatin1Char('A'), QStringLiteral("BZT5"), kRok2011), 0.0);
        QCOMPARE(TdmfDict::GetKwotaSoTaSoTb(conn(), QLatin1Char('c'), QStringLiteral("TEMP_26_32"), kRok2011), 0.0);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestDictData::coefficientByIndicatorAndCode_data()
{
    QTest::addColumn<int>("wskaznik");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<double>("wsp");
    QTest::newRow("BZT5 a") << 100 << "a" << 0.3;
    QTest::newRow("BZT5 b") << 100 << "b" << 0.4;
    QTest::newRow("ChZT a") << 101 << "a" << 0.4;
    QTest::newRow("ChZT b") << 101 << "b" << 0.5;
    // Only lower-case 'a' and 'b' with indicators 100 and 101 have their own coefficient; the
    // other codes tried here (c, rwś, upper case, a leading blank) and indicator 102 all give the
    // neutral 1.0.
    QTest::newRow("BZT5 c") << 100 << "c" << 1.0;
    QTest::newRow("BZT5 rwś") << 100 << "rwś" << 1.0;
    QTest::newRow("BZT5 A") << 100 << "A" << 1.0;
    QTest::newRow("BZT5 blank a") << 100 << " a" << 1.0;
    QTest::newRow("ZO a") << 102 << "a" << 1.0;
    QTest::newRow("ZO b") << 102 << "b" << 1.0;
}

void TestDictData::coefficientByIndicatorAndCode()
{
    QFETCH(int, wskaznik);
    QFETCH(QString, kod);
    QFETCH(double, wsp);
    try {
        QCOMPARE(TdmfDict::GetWspRoznScWskKod(conn(), wskaznik, kod), wsp);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestDictData::wasteCoefficient()
{
    try {
        // An indicator without a waste coefficient (100) and an unknown one (999) both give 0;
        // GetWspRoznSc gives its own value for 103, 0.5, apart from the waste one.
        QCOMPARE(TdmfDict::GetWspRoznOdpd(conn(), 100), 0.0);
        QCOMPARE(TdmfDict::GetWspRoznOdpd(conn(), 103), 0.10);
        QCOMPARE(TdmfDict::GetWspRoznOdpd(conn(), 106), 0.15);
        QCOMPARE(TdmfDict::GetWspRoznOdpd(conn(), 999), 0.0);
        QCOMPARE(TdmfDict::GetWspRoznSc(conn(), 103), 0.5);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestDictData::lookupsReadTheCurrentRowEvenInactive()
{
    try {
        // A rate corrected (and retired) in its window is used by the next lookup at once.
        const QString kod = QStringLiteral("TEMP_32_35");
        // The row is changed straight in the database, outside any dataset, and also made
        // inactive; the next lookup must still use it, so it reads the table on each call and
        // ignores the active flag.
        conn().execute(QStringLiteral("UPDATE so_tabela_c SET sotc_kwota = 1.5, sotc_f_aktualny = 0"
                                      " WHERE sotc_rok_id = :rok AND sotc_kod = :kod"),
                       {{"rok", kRok2012}, {"kod", kod}});
        QCOMPARE(TdmfDict::GetKwotaTempSc(conn(), kRok2012, 33.0), 1.5);
        // Restores the delivered rate and flag so the shared database is left as found.
        conn().execute(QStringLiteral("UPDATE so_tabela_c SET sotc_kwota = 1.25, sotc_f_aktualny = 1"
                                      " WHERE sotc_rok_id = :rok AND sotc_kod = :kod"),
                       {{"rok", kRok2012}, {"kod", kod}});
        QCOMPARE(TdmfDict::GetKwotaTempSc(conn(), kRok2012, 33.0), 1.25);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestDictData::wasteCatalogueYears()
{
    try {
        // Exactly the two delivered years, 2011 before 2012, each with its name as text; this runs
        // before newYearHasNoRates adds year 2030.
        const QList<TScIdName> lata = TdmfDict::LataSoTL(conn());
        QCOMPARE(lata.size(), 2);
        QCOMPARE(lata[0], (TScIdName{kRok2011, QStringLiteral("2011")}));
        QCOMPARE(lata[1], (TScIdName{kRok2012, QStringLiteral("2012")}));
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestDictData::rateGuards_data()
{
    QTest::addColumn<QString>("dataset");
    QTest::addColumn<bool>("insertAllowed");
    QTest::addColumn<bool>("deleteAllowed");
    // The five qrySoT sets refuse inserts but allow deletes, the next five refuse both, and the
    // last three allow both.
    QTest::newRow("qrySoTA") << "qrySoTA" << false << true;
    QTest::newRow("qrySoTB") << "qrySoTB" << false << true;
    QTest::newRow("qrySoTC") << "qrySoTC" << false << true;
    QTest::newRow("qrySoTD") << "qrySoTD" << false << true;
    QTest::newRow("qrySoTG") << "qrySoTG" << false << true;
    QTest::newRow("qryStPW") << "qryStPW" << false << false;
    QTest::newRow("qryStB") << "qryStB" << false << false;
    QTest::newRow("qryStC") << "qryStC" << false << false;
    QTest::newRow("qrySSP") << "qrySSP" << false << false;
    QTest::newRow("qryWspRoznPw") << "qryWspRoznPw" << false << false;
    QTest::newRow("qryRzgw") << "qryRzgw" << true << true;
    QTest::newRow("qryWspRoznSc") << "qryWspRoznSc" << true << true;
    QTest::newRow("qryOdpdWspRozn") << "qryOdpdWspRozn" << true << true;
}

void TestDictData::rateGuards()
{
    QFETCH(QString, dataset);
    QFETCH(bool, insertAllowed);
    QFETCH(bool, deleteAllowed);
    Dataset &ds = named(dataset);
    // Collects every message shown during the test; refusals here must stay silent, so the list
    // must end empty.
    ScriptedMessages msgs;
    try {
        ds.open();
        // A row of 2011 where the table is kept per year; later tests use 2012.
        if (ds.findField("rok_nazwa"))
            QVERIFY(ds.locate("rok_nazwa", 2011));
        else
            ds.last();
        // Count before any attempt, to show that a refused insert adds nothing and an allowed
        // delete removes exactly one row.
        const int rows = ds.recordCount();
        QVERIFY(rows > 0);

        QCOMPARE(Attempt([&] { ds.insert(); }), insertAllowed);
        // A refused insert leaves the dataset browsing; an allowed one is in Insert and is
        // cancelled below, so nothing is saved.
        QCOMPARE(ds.state(), insertAllowed ? DatasetState::Insert : DatasetState::Browse);
        if (ds.isEditing())
            ds.cancel();
        QCOMPARE(ds.recordCount(), rows);

        // No fee row of a fresh database refers to it.
        QCOMPARE(Attempt([&] { ds.deleteRecord(); }), deleteAllowed);
        // Reread from the database so the count shows what was really deleted, not only the rows
        // cached in the dataset.
        ds.refresh();
        QCOMPARE(ds.recordCount(), deleteAllowed ? rows - 1 : rows);
        QVERIFY2(msgs.shown.isEmpty(), qPrintable(msgs.texts().join('\n')));
        ds.close();
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestDictData::templatesEditedOnly()
{
    Dataset &ds = m_dict->qrySpZzb;
    try {
        ds.open();
        const int rows = ds.recordCount();
        // Templates refuse both insert and delete; editing an existing row is the only change
        // allowed.
        QVERIFY(!Attempt([&] { ds.insert(); }));
        QVERIFY(!Attempt([&] { ds.deleteRecord(); }));
        ds.edit();
        ds.field("spzzb_etykieta_frm").setValue(QStringLiteral("Poprawiona etykieta"));
        ds.post();
        // Same count after a reread plus the new label found shows the edit was saved in place,
        // not as a new row.
        ds.refresh();
        QCOMPARE(ds.recordCount(), rows);
        QVERIFY(ds.locate("spzzb_etykieta_frm", QStringLiteral("Poprawiona etykieta")));
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestDictData::catalogueIsReadOnly()
{
    Dataset &grp = m_dict->qrySoTlGrp;
    try {
        // The group set takes its year as a parameter, which must be set before opening; 2012 has
        // 20 groups.
        grp.setParam("rok_id", kRok2012);
        grp.open();
        QCOMPARE(grp.recordCount(), 20);
        // The computed column must equal what KodRodzajStr builds from the code and kind of the
        // same row.
        QCOMPARE(grp.field("clc_kod_rodzaj").asString(),
                 TdmfDict::KodRodzajStr(grp.field("sotl_kod").asString(), grp.field("sotl_rodzaj").asString()));
        QVERIFY(!grp.canModify());
        bool refused = false;
        // Any exception type counts as a refusal here, unlike Attempt, which accepts only
        // AbortOperation.
        try {
            grp.insert();
        } catch (const std::exception &) {
            refused = true;
        }
        QVERIFY(refused);
        // Subgroups and kinds follow the current group and subgroup, of the same year.
        QVERIFY(m_dict->qrySoTlPdgrp.isActive() || (m_dict->qrySoTlPdgrp.open(), true));
        QVERIFY(m_dict->qrySoTlPdgrp.recordCount() > 0);
        const QString grupa = grp.field("sotl_h_grupa").asString();
        for (m_dict->qrySoTlPdgrp.first(); !m_dict->qrySoTlPdgrp.eof(); m_dict->qrySoTlPdgrp.next()) {
            QCOMPARE(m_dict->qrySoTlPdgrp.field("sotl_h_grupa").asString(), grupa);
            QCOMPARE(m_dict->qrySoTlPdgrp.field("sotl_rok_id").asInteger(), kRok2012);
        }
        // Back to the first subgroup, so the kinds are checked against a known current row.
        m_dict->qrySoTlPdgrp.first();
        if (!m_dict->qrySoTlOdpd.isActive())
            m_dict->qrySoTlOdpd.open();
        QVERIFY(m_dict->qrySoTlOdpd.recordCount() > 0);
        QCOMPARE(m_dict->qrySoTlOdpd.field("sotl_h_podgrupa").asString(),
                 m_dict->qrySoTlPdgrp.field("sotl_h_podgrupa").asString());
        grp.close();
        m_dict->qrySoTlPdgrp.close();
        m_dict->qrySoTlOdpd.close();
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestDictData::newRowDefaults_data()
{
    QTest::addColumn<QString>("dataset");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("prefix");
    // Dataset, table and column prefix of each dictionary; column names such as rzgw_lp and
    // rzgw_f_aktualny are built from the prefix.
    const QList<std::tuple<const char *, const char *, const char *>> dictionaries{
        {"qryPlwK", "paliwa_kotlow", "plwk"},        {"qryRdzPlwS", "rodzaje_paliw_silnik", "rps"},
        {"qryRdzS", "rodzaje_silnikow", "rds"},      {"qryTuw", "typ_ujecia_wody", "tuw"},
        {"qryRdzUwPw", "rodzaj_uw_pow", "rdzuwpw"},  {"qryRzgw", "rzgw", "rzgw"},
        {"qryRdzOdbSc", "rdz_odbiornikow_sc", "ros"}, {"qryKodyRdzSc", "kody_rdz_sc", "krsc"},
        {"qryStatPzwWpSc", "statusy_pozwolen_wp_sc", "spwsc"}, {"qryWskTaSc", "wskazniki_ta_sc", "wtasc"},
        {"qryPR", "polrocza", "pr"},                 {"qryWspRoznSc", "wsp_rozn_sc", "wrsc"},
        {"qryOdpdWspRozn", "wsp_rozn_odpd", "wrodpd"}, {"qryLata", "lata", "rok"}};
    for (const auto &[dataset, table, prefix] : dictionaries)
        QTest::newRow(dataset) << dataset << table << prefix;
}

void TestDictData::newRowDefaults()
{
    QFETCH(QString, dataset);
    QFETCH(QString, table);
    QFETCH(QString, prefix);
    Dataset &ds = named(dataset);
    try {
        // Largest order number before the insert: the new row must take it plus 10, so a maximum
        // of 40 gives 50.
        const int maxLp = conn().queryValue(QStringLiteral("SELECT MAX(%1_lp) FROM %2").arg(prefix, table)).toInt();
        ds.open();
        ds.insert();
        // A new id is at least 1000; a new year's id must even exceed 10000, as newYearHasNoRates
        // checks.
        QVERIFY(ds.field(prefix + "_id").asInteger() >= 1000);
        QCOMPARE(ds.field(prefix + "_lp").asInteger(), maxLp + 10);
        // New rows start active, shown as '+' in the computed column; activeFlagModes shows '-'
        // for an inactive row.
        QCOMPARE(ds.field(prefix + "_f_aktualny").asInteger(), 1);
        QCOMPARE(ds.field("clc_f_aktualny").asString(), QStringLiteral("+"));
        // Cancelled so the new row is never saved and the counts other tests expect stay as
        // delivered.
        ds.cancel();
        ds.close();
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestDictData::newYearHasNoRates()
{
    Dataset &ds = m_dict->qryLata;
    try {
        ds.open();
        ds.insert();
        // A new year's id must exceed 10000, unlike the delivered 1001 and 1002.
        QVERIFY(ds.field("rok_id").asInteger() > 10000);
        // rok_f_st_op starts at 0 and is saved as 0; qryLataStOpl below leaves such a year out.
        QCOMPARE(ds.field("rok_f_st_op").asInteger(), 0);
        ds.field("rok_nazwa").setText(QStringLiteral("2030"));
        ds.post();
        QCOMPARE(conn().queryValue(QStringLiteral("SELECT rok_f_st_op FROM lata WHERE rok_nazwa = 2030")).toInt(), 0);
        // Not offered as a year of rates.
        m_dict->qryLataStOpl.open();
        QVERIFY(!m_dict->qryLataStOpl.locate("rok_nazwa", 2030));
        // Still only 2011 and 2012; the year 2030 itself stays in the database for the rest of the
        // run.
        QCOMPARE(m_dict->qryLataStOpl.recordCount(), 2);
        m_dict->qryLataStOpl.close();
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestDictData::activeFlagModes()
{
    Dataset &ds = m_dict->qryRdzOdbSc;
    try {
        ds.open();
        // Five delivered receiver kinds; ziemia is made inactive, then each filter mode is
        // counted.
        QCOMPARE(ds.recordCount(), 5);
        QVERIFY(ds.locate("ros_nazwa", QStringLiteral("ziemia")));
        ds.edit();
        ds.field("ros_f_aktualny").setValue(0);
        ds.post();
        // The computed column turns to '-' as soon as the change is posted.
        QCOMPARE(ds.field("clc_f_aktualny").asString(), QStringLiteral("-"));

        // After ziemia is deactivated: mode 1 shows active rows only (4 of 5), mode 2 inactive
        // only (1), mode 3 all of them (5).
        const QList<QPair<int, int>> modes{{1, 4}, {2, 1}, {3, 5}};
        for (const auto &[mode, rows] : modes) {
            SetActiveFilter(ds, mode);
            ds.refresh();
            QCOMPARE(ds.recordCount(), rows);
        }
        // GetFirstActiveId takes the key, order, flag and table names as text, so it serves any
        // dictionary; here it must give id 100.
        QCOMPARE(GetFirstActiveId(conn(), "ros_id", "ros_lp", "ros_f_aktualny", "rdz_odbiornikow_sc"), 100);

        QVERIFY(ds.locate("ros_nazwa", QStringLiteral("ziemia")));
        ds.edit();
        ds.field("ros_f_aktualny").setValue(1);
        ds.post();
        // Active again, all 5 rows pass mode 1.
        SetActiveFilter(ds, 1);
        ds.refresh();
        QCOMPARE(ds.recordCount(), 5);
        // Back to mode 3 so the next test on this shared dataset sees every row.
        SetActiveFilter(ds, 3);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestDictData::duplicateReceiverKindName()
{
    Dataset &ds = m_dict->qryRdzOdbSc;
    ScriptedMessages msgs;
    try {
        ds.open();
        ds.insert();
        // The name of a delivered row, so saving must fail on the duplicate.
        ds.field("ros_nazwa").setText(QStringLiteral("rzeka"));
        // The failed post aborts quietly, yet the row stays in Insert with the typed name for
        // correction, and exactly one message with its own text and caption is shown.
        QVERIFY(!Attempt([&] { ds.post(); }));
        QCOMPARE(ds.state(), DatasetState::Insert);
        QCOMPARE(ds.field("ros_nazwa").asString(), QStringLiteral("rzeka"));
        QCOMPARE(msgs.shown.size(), 1);
        QCOMPARE(msgs.shown[0].text, QStringLiteral("Rodzaj odbiornika scieków o takim kluczu już istnieje."));
        QCOMPARE(msgs.shown[0].caption, QStringLiteral("Błąd zapisu do bazy danych"));
        ds.cancel();
        ds.refresh();
        // Still five rows: nothing was written.
        QCOMPARE(ds.recordCount(), 5);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestDictData::kindInUseIsNotDeleted_data()
{
    QTest::addColumn<QString>("dataset");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("message");
    // Ids 102 and 210 are delivered rows that the test makes referenced before trying to delete
    // them.
    QTest::newRow("receiver kind") << "qryRdzOdbSc" << "rdz_odbiornikow_sc" << "ros_id" << 102
                                   << "Nie można usunąć Rodzaju odbiornika ścieków ponieważ jest w użyciu";
    QTest::newRow("Tabela G rate") << "qrySoTG" << "so_tabela_g" << "sotg_id" << 210
                                   << "Nie można usunąć Stawki opłat ponieważ jest w użyciu";
}

void TestDictData::kindInUseIsNotDeleted()
{
    QFETCH(QString, dataset);
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(int, id);
    QFETCH(QString, message);
    Dataset &ds = dataset == QLatin1String("qrySoTG") ? m_dict->qrySoTG : m_dict->qryRdzOdbSc;
    ScriptedMessages msgs;
    // Answers yes to the delete question, so the refusal can only come from the reference.
    msgs.answers << true;
    try {
        // A row of some other table refers to it, as a fee row or a receiver would.
        const QString user = QStringLiteral("t_uzycie_") + table;
        // A foreign key from a new table puts the row in use without touching the program's own
        // tables; the table and its row stay for the rest of the run.
        conn().execute(QStringLiteral("CREATE TABLE %1 (u_id INTEGER REFERENCES %2 (%3))").arg(user, table, key));
        conn().execute(QStringLiteral("INSERT INTO %1 (u_id) VALUES (:id)").arg(user), {{"id", id}});
        ds.open();
        const int rows = ds.recordCount();
        QVERIFY(ds.locate(key, id));
        // ConfirmDelete asks first, which is message one; the refused delete then shows the second
        // message, and the abort reaches Attempt.
        QVERIFY(!Attempt([&] { ConfirmDelete(ds); }));
        QCOMPARE(msgs.shown.size(), 2);
        QCOMPARE(msgs.shown[1].text, message);
        QCOMPARE(msgs.shown[1].caption, QStringLiteral("Błąd usuwania zapisu"));
        ds.refresh();
        // A reread still finds every row, so nothing was deleted.
        QCOMPARE(ds.recordCount(), rows);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestDictData::badInputKeepsTheRowInEdit()
{
    Dataset &ds = m_dict->qryRzgw;
    try {
        ds.open();
        const int rows = ds.recordCount();
        ds.insert();
        bool refused = false;
        try {
            // Text that is no number is refused at once with a UserError naming the field's label;
            // refused stays false on any other outcome, including no exception at all.
            ds.field("rzgw_wsp_roznicujacy").setText(QStringLiteral("dużo"));
        } catch (const UserError &e) {
            refused = e.message().contains(QStringLiteral("Wsp. różnicujący"));
        }
        QVERIFY(refused);
        // Too large for the column: refused, the row stays as typed so far.
        for (const char *tooLarge : {"99999999999999999999", "9999999999999999"}) {
            bool tooLargeRefused = false;
            try {
                ds.field("rzgw_wsp_roznicujacy").setText(QString::fromLatin1(tooLarge));
            } catch (const std::exception &) {
                tooLargeRefused = true;
            }
            QVERIFY2(tooLargeRefused, tooLarge);
            QCOMPARE(ds.state(), DatasetState::Insert);
        }
        // A name longer than its column (80) is refused on save; nothing is written.
        ds.field("rzgw_nazwa").setValue(QString(81, QLatin1Char('x')));
        // Comma as the decimal separator, so this field is valid and only the name can fail.
        ds.field("rzgw_wsp_roznicujacy").setText(QStringLiteral("1,5"));
        QString tooLong;
        try {
            // tooLong stays empty if the post succeeds, which then fails the check below.
            ds.post();
        } catch (const UserError &e) {
            tooLong = e.message();
        }
        QVERIFY2(tooLong.contains(QStringLiteral("\"Nazwa\"")), qPrintable(tooLong));
        QCOMPARE(ds.state(), DatasetState::Insert);
        // The typed name is kept in full for the user to shorten.
        QCOMPARE(ds.field("rzgw_nazwa").asString().size(), 81);
        ds.cancel();
        ds.refresh();
        QCOMPARE(ds.recordCount(), rows);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestDictData::typedAmountRoundedToRowPrecision_data()
{
    QTest::addColumn<QString>("dataset");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    // Dataset, code, text shown before the edit, text typed, value stored. The first row types
    // 0,01234 over 0,0130 and stores it at the row's 4 decimals: 0.0123.
    QTest::newRow("A Gdańsk") << "qrySoTA" << "Cl+SO4-RZGW-Gd" << "0,0130" << "0,01234" << 0.0123;
    // Rounded once, half to even, on what was typed (not first to the column's 4 decimals).
    QTest::newRow("A Gdańsk 5 decimals") << "qrySoTA" << "Cl+SO4-RZGW-Gd" << "0,0123" << "0,01225" << 0.0122;
    // Cl+SO4 keeps 3 decimals: 0,0465 is a tie and goes to the even 0.046.
    QTest::newRow("A Cl+SO4") << "qrySoTA" << "Cl+SO4" << "0,046" << "0,0465" << 0.046;
    // BZT5 keeps 2: 3,929 becomes 3.93.
    QTest::newRow("A BZT5") << "qrySoTA" << "BZT5" << "3,92" << "3,929" << 3.93;
    // Rows run in order on the same database row, so each shown text is what the previous row
    // stored: 0,071, then empty stored as 0, then 0,071 again.
    QTest::newRow("D PORTY") << "qrySoTD" << "PORTY" << "0,064" << "0,071" << 0.071;
    QTest::newRow("D PORTY empty is 0") << "qrySoTD" << "PORTY" << "0,071" << "" << 0.0;
    QTest::newRow("D PORTY again") << "qrySoTD" << "PORTY" << "0,000" << "0,071" << 0.071;
    // T_PRZEMYSL keeps 2: the tie 0,265 goes to the even 0.26, and the tie 0,275 to 0.28.
    QTest::newRow("D T_PRZEMYSL") << "qrySoTD" << "T_PRZEMYSL" << "0,27" << "0,265" << 0.26;
    QTest::newRow("D T_PRZEMYSL up") << "qrySoTD" << "T_PRZEMYSL" << "0,26" << "0,275" << 0.28;
}

void TestDictData::typedAmountRoundedToRowPrecision()
{
    QFETCH(QString, dataset);
    QFETCH(QString, kod);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    const bool tabelaA = dataset == QLatin1String("qrySoTA");
    Dataset &ds = tabelaA ? m_dict->qrySoTA : m_dict->qrySoTD;
    const QString prefix = tabelaA ? QStringLiteral("sota") : QStringLiteral("sotd");
    try {
        ds.open();
        // Narrows the open dataset to the single 2012 row of the code; it is cleared at the end
        // and in the catch, since the dataset is shared with later rows and tests.
        ds.setFilter([&](Dataset &d) {
            return d.field(prefix + "_rok_id").asInteger() == kRok2012 && d.field(prefix + "_kod").asString() == kod;
        });
        QCOMPARE(ds.recordCount(), 1);
        Field &kwota = ds.field(prefix + "_kwota");
        // Precision comes from the row's code through its field, e.g. 4 for Cl+SO4-RZGW-Gd and 3
        // for PORTY.
        const int n = tabelaA ? PrecyzjaKwotySoTA(&kwota) : PrecyzjaKwotySoTD(&kwota);
        QCOMPARE(KwotaText(kwota.asDecimal(), n), shown);
        // Both the display text and the edit text must use the row's precision, matching
        // KwotaText.
        QCOMPARE(kwota.displayText(), shown);
        QCOMPARE(kwota.editText(), shown);

        ds.edit();
        kwota.setText(typed);
        // Rounding happens as the text is set, before any post.
        QCOMPARE(kwota.asDouble(), stored);
        ds.post();
        const QString table = tabelaA ? QStringLiteral("so_tabela_a") : QStringLiteral("so_tabela_d");
        const QVariant inDb = conn().queryValue(
            QStringLiteral("SELECT %1_kwota FROM %2 WHERE %1_rok_id = :rok AND %1_kod = :kod").arg(prefix, table),
            {{"rok", kRok2012}, {"kod", kod}});
        // Read back as a Decimal to show that the rounded value, not the typed one, reached the
        // database.
        QCOMPARE(inDb.value<Decimal>().toDouble(), stored);
        ds.setFilter({});
    } catch (const std::exception &e) {
        ds.setFilter({});
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestDictData::tabelaGYearFilter()
{
    Dataset &ds = m_dict->qrySoTG;
    try {
        // Never set: every year (66 rows of 2011, 67 of 2012; one 2011 row went in rateGuards).
        ds.open();
        // 66 rows of 2011 plus 67 of 2012 make 133, less the one deleted in rateGuards gives 132,
        // above the 130 required.
        const int all = ds.recordCount();
        QVERIFY(all >= 130);
        QVERIFY(ds.locate("rok_nazwa", 2011));
        ds.close();

        SetActiveFilter(ds, 1);
        // The dataset was closed above; UstawRokSoTG must open it again, restricted to the year:
        // 67 rows, all of 2012.
        m_dict->UstawRokSoTG(kRok2012);
        QCOMPARE(ds.recordCount(), 67);
        for (ds.first(); !ds.eof(); ds.next())
            QCOMPARE(ds.field("sotg_rok_id").asInteger(), kRok2012);

        // The shared dataset keeps the last year for the next window.
        ds.close();
        ds.open();
        // Reopened, it still holds 2012 only.
        QCOMPARE(ds.recordCount(), 67);
        // Year 0 lifts the restriction, so more than 67 rows come back.
        m_dict->UstawRokSoTG(0);
        QVERIFY(ds.recordCount() > 67);
        // Back to mode 3 for later users of this shared dataset.
        SetActiveFilter(ds, 3);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestDictData::communesOfTheCurrentCounty()
{
    try {
        // Mode 1 is set before opening; 16 rows must pass it.
        SetActiveFilter(m_dict->qryWoj, 1);
        m_dict->qryWoj.open();
        QCOMPARE(m_dict->qryWoj.recordCount(), 16);
        // County and commune sets may already be open as details of their masters; each is opened
        // only if it is not.
        if (!m_dict->qryPow.isActive())
            m_dict->qryPow.open();
        if (!m_dict->qryGm.isActive())
            m_dict->qryGm.open();
        // Moving to the last master row must carry both detail sets along: the county's woj id and
        // the commune's pow id must match the current rows above.
        m_dict->qryWoj.last();
        const int woj = m_dict->qryWoj.field("woj_id").asInteger();
        QVERIFY(m_dict->qryPow.recordCount() > 0);
        QCOMPARE(m_dict->qryPow.field("pow_woj_id").asInteger(), woj);
        const int pow = m_dict->qryPow.field("pow_id").asInteger();
        QVERIFY(m_dict->qryGm.recordCount() > 0);
        QCOMPARE(m_dict->qryGm.field("gm_pow_id").asInteger(), pow);
        // The computed name is the trimmed name followed by the trimmed abbreviation in brackets,
        // e.g. name "X " and abbreviation "ab" give "X (ab)".
        const QString nazwa = m_dict->qryGm.field("clc_nazwa").asString();
        QCOMPARE(nazwa, m_dict->qryGm.field("gm_nazwa").asString().trimmed() + " ("
                            + m_dict->qryGm.field("rjt_skrot").asString().trimmed() + ")");
        m_dict->qryWoj.close();
        m_dict->qryPow.close();
        m_dict->qryGm.close();
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestDictData::deletingAYearRemovesItsRates()
{
    Dataset &ds = m_dict->qryLata;
    ScriptedMessages msgs;
    // Yes to the delete question.
    msgs.answers << true;
    try {
        ds.open();
        QVERIFY(ds.locate("rok_id", kRok2011));
        // True means the row was deleted; the only message must be the delete question, with no
        // error after it.
        QVERIFY(ConfirmDelete(ds));
        QVERIFY2(msgs.texts() == QStringList{DeleteQuestion}, qPrintable(msgs.texts().join('\n')));
        // Each rate table with its column prefix; 2011 must be gone from all of them while 2012's
        // rows stay, so the delete removes only its own year's rates.
        const QList<QPair<QString, QString>> rateTables{
            {"so_tabela_a", "sota"}, {"so_tabela_b", "sotb"}, {"so_tabela_c", "sotc"}, {"so_tabela_d", "sotd"},
            {"so_tabela_g", "sotg"}, {"so_tabela_l", "sotl"}, {"stawki_pw", "spw"}, {"stawki_tb", "stb"},
            {"stawki_tc", "stc"}, {"stawki_silnik_paliwo", "ssp"}};
        for (const auto &[table, prefix] : rateTables) {
            const QString count = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2_rok_id = :rok").arg(table, prefix);
            QVERIFY2(conn().queryValue(count, {{"rok", kRok2011}}).toInt() == 0, qPrintable(table));
            QVERIFY2(conn().queryValue(count, {{"rok", kRok2012}}).toInt() > 0, qPrintable(table));
        }
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

QTEST_GUILESS_MAIN(TestDictData)
#include "tst_dict_data.moc"
