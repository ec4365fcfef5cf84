// The entity and permit data modules and the location exchange, headless,
// over a database with the delivered rows.
#include "delivereddb.h"
#include "dict/dmdict.h"
#include "dmf_decyzje_odpd.h"
#include "dmf_podmioty.h"
#include "dmf_pozwolenia.h"
#include "entities_testdata.h"
#include "errors.h"
#include "location_choice.h"
#include "permit_dataset.h"
#include "recordhelpers.h"
#include "scriptedmessages.h"

#include <QtTest>
#include <memory>

namespace {
// The four permit lists, each over its own module as a window creates it.
struct PermitModules {
    // Each permit list has its own module, as a window would create it. byName maps any name other
    // than the first three to qryZezwo.
    explicit PermitModules(Connection &connection) : gp(connection), wp(connection), decyzje(connection) {}
    Dataset &byName(const QString &name)
    {
        if (name == "qryPozwGp") return gp.qryPozwGp;
        if (name == "qryPozWP") return wp.qryPozWP;
        if (name == "qryDc") return decyzje.qryDc;
        return decyzje.qryZezwo;
    }
    // Every module is restricted to the same entity, and this is set before the dataset is opened.
    void setPdmId(int pdmId)
    {
        gp.SetPdmId(pdmId);
        wp.SetPdmId(pdmId);
        decyzje.SetPdmId(pdmId);
    }
    TdmfPozwoleniaGp gp;
    TdmfPozwoleniaWP wp;
    TdmfDecyzjeOdpd decyzje;
};

QString prefixOf(const QString &dataset)
{
    // qryDc, qryZezwo and any unknown name all share the dcodpd prefix.
    return dataset == "qryPozwGp" ? "pwgp" : dataset == "qryPozWP" ? "pwp" : "dcodpd";
}

void fillPermit(Dataset &ds, const QString &prefix, const QString &number)
{
    // Fills all five fields the post checks; the empty-field test clears one of them afterwards.
    ds.setValue(prefix + "_numer", number);
    ds.setValue(prefix + "_data_wyd", QDate(2012, 1, 10));
    ds.setValue(prefix + "_organ_wyd", "Marszałek Województwa");
    ds.setValue(prefix + "_term_obow_0", QDate(2012, 2, 1));
    ds.setValue(prefix + "_term_obow_1", QDate(2022, 1, 31));
}
} // namespace

// Works on the data modules and the location functions without windows. Each test adds its own
// entities in the county found once at start, so tests do not see each other's permits.
class TestEntitiesData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void entityNeedsALocation();
    void locationRoundTripByPrefix();
    void activeEntitiesOnly();

    void newPermitDefaults_data();
    void newPermitDefaults();
    void emptyPermitFieldRefused_data();
    void emptyPermitFieldRefused();
    void duplicatePermitRefusedWithNoun_data();
    void duplicatePermitRefusedWithNoun();
    void permitsOfAnotherEntityNeverShow();
    void attachedPermitCannotBeDeleted();
    void deletingEntityCascadesToItsAirPermits();
    void entityWithStatementCannotBeDeleted();

    void chooserWithoutLocationStartsAtFirstRows();
    void chooserPositionsOnTheRowsLocation();
    void chooserOnInactiveCommuneTakesFirstActive();

private:
    Connection &conn() { return m_db->connection(); }
    // The shared territorial datasets, closed so that they read the rows anew.
    TdmfDict &freshDict()
    {
        // CloseDataSet on all three, so the next use reads them again, e.g. after a commune's
        // active flag was changed.
        for (Dataset *ds : {&m_db->dict().qryGm, &m_db->dict().qryPow, &m_db->dict().qryWoj})
            CloseDataSet(ds);
        return m_db->dict();
    }
    std::unique_ptr<DeliveredDatabase> m_db;
    CountyWithCommunes m_county;
};

// Runs once. The county found here is used by every test, and a zero secondGmId stops the run,
// since FindCountyWithTwoCommunes returns zeros when it finds none.
void TestEntitiesData::initTestCase()
{
    m_db = std::make_unique<DeliveredDatabase>();
    QVERIFY2(m_db->isValid(), qPrintable(m_db->error()));
    m_county = FindCountyWithTwoCommunes(conn());
    QVERIFY(m_county.secondGmId != 0);
}

void TestEntitiesData::entityNeedsALocation()
{
    // Any exception that escapes a step is turned into a test failure with its text, and not a
    // crash of the run.
    try {
        ScriptedMessages msgs;
        TdmfPodmioty dm(conn());
        Dataset &ds = dm.qryPodmioty;
        ds.open();
        ds.insert();
        // A new entity gets an id of 1000 or more and starts active.
        QVERIFY(ds.value("pdm_id").toInt() >= 1000);
        QCOMPARE(ds.value("pdm_f_aktualny").toInt(), 1);
        ds.setValue("pdm_nazwa", "Zakład Ceramiczny");
        ds.setValue("pdm_regon", "123456785");

        // RunGuarded returns false because the post failed and shows the error through the
        // scripted messages. The row stays in Insert with the typed name, so the user can add the
        // location and post again.
        QVERIFY(!RunGuarded([&] { ds.post(); }));
        QCOMPARE(msgs.shown.size(), 1);
        QCOMPARE(msgs.shown[0].kind, MessageKind::Error);
        QCOMPARE(msgs.shown[0].caption, QString("Błąd"));
        QCOMPARE(msgs.shown[0].text, NoEntityLocationMessage);
        QCOMPARE(ds.state(), DatasetState::Insert);
        QCOMPARE(ds.value("pdm_nazwa").toString(), QString("Zakład Ceramiczny"));

        TrLokalizacja location;
        location.Woj = {m_county.wojId, "W"};
        location.Pow = {m_county.powId, "P"};
        location.Gm = {m_county.firstGmId, "Gmina (gm. w.)"};
        // Sets the commune through the module; the name given here, not the one in the table, is
        // shown in gm_nazwa until the row is read again.
        dm.SetLokalizacja(location);
        ds.post();
        const int id = ds.value("pdm_id").toInt();
        QCOMPARE(ds.value("gm_nazwa").toString(), QString("Gmina (gm. w.)"));
        QCOMPARE(conn().queryValue("SELECT pdm_gm_id FROM podmioty WHERE pdm_id = :id", {{"id", id}}).toInt(),
                 m_county.firstGmId);

        // After the refresh GetLokalizacja reads the stored plain commune name and an empty
        // address, not the label passed in.
        ds.refresh();
        QVERIFY(ds.locate("pdm_id", id));
        const QString plain = conn().queryValue("SELECT gm_nazwa FROM gminy WHERE gm_id = :id",
                                                {{"id", m_county.firstGmId}}).toString();
        QCOMPARE(dm.GetLokalizacja().Gm, (TIdName{m_county.firstGmId, plain}));
        QCOMPARE(dm.GetLokalizacja().Pow.id, m_county.powId);
        QCOMPARE(dm.GetLokalizacja().Adres, QString());
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

// Sets and reads the location through the free functions with the "pdm" prefix while the row is in
// edit. The values read back must equal the chosen ones before the post, and the commune id and
// address must be stored after it.
void TestEntitiesData::locationRoundTripByPrefix()
{
    // Any located dataset, by its prefix: the entity table has both columns.
    try {
        TdmfPodmioty dm(conn());
        Dataset &ds = dm.qryPodmioty;
        const int id = InsertEntity(conn(), "Adresowy", m_county.firstGmId);
        ds.open();
        QVERIFY(ds.locate("pdm_id", id));
        ds.edit();
        const TrLokalizacja chosen{{m_county.wojId, "W"}, {m_county.powId, "P"},
                                   {m_county.secondGmId, "G (m.)"}, "ul. Długa 5"};
        SetLokalizacja(ds, "pdm", chosen);
        const TrLokalizacja read = GetLokalizacja(ds, "pdm");
        QCOMPARE(read.Woj, chosen.Woj);
        QCOMPARE(read.Pow, chosen.Pow);
        QCOMPARE(read.Gm, chosen.Gm);
        QCOMPARE(read.Adres, chosen.Adres);
        ds.post();
        const QueryResult stored = conn().query("SELECT pdm_gm_id, pdm_adres FROM podmioty WHERE pdm_id = :id",
                                                {{"id", id}});
        QCOMPARE(stored.value(0, "pdm_gm_id").toInt(), m_county.secondGmId);
        QCOMPARE(stored.value(0, "pdm_adres").toString(), QString("ul. Długa 5"));
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

// Filter 1 must hide the inactive entity, and filter 3 must show it. The filter is set before open
// and a refresh follows each change, and the inactive row's computed flag shows "-".
void TestEntitiesData::activeEntitiesOnly()
{
    try {
        const int active = InsertEntity(conn(), "Czynny", m_county.firstGmId, true);
        const int retired = InsertEntity(conn(), "Wycofany", m_county.firstGmId, false);
        TdmfPodmioty dm(conn());
        SetActiveFilter(dm.qryPodmioty, 1);
        dm.qryPodmioty.open();
        QVERIFY(dm.qryPodmioty.locate("pdm_id", active));
        QVERIFY(!dm.qryPodmioty.locate("pdm_id", retired));
        SetActiveFilter(dm.qryPodmioty, 3);
        dm.qryPodmioty.refresh();
        QVERIFY(dm.qryPodmioty.locate("pdm_id", retired));
        QCOMPARE(dm.qryPodmioty.value("clc_f_aktualny").toString(), QString("-"));
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

// Air and water permits default their issue date to today; the two decision lists leave it empty
// and preset their kind, 100 or 101.
void TestEntitiesData::newPermitDefaults_data()
{
    QTest::addColumn<QString>("dataset");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("issuedToday");
    QTest::addColumn<int>("kind");
    QTest::newRow("air") << "qryPozwGp" << "pwgp" << true << 0;
    QTest::newRow("water") << "qryPozWP" << "pwp" << true << 0;
    QTest::newRow("landfill decision") << "qryDc" << "dcodpd" << false << 100;
    QTest::newRow("waste permit") << "qryZezwo" << "dcodpd" << false << 101;
}

void TestEntitiesData::newPermitDefaults()
{
    QFETCH(QString, dataset);
    QFETCH(QString, prefix);
    QFETCH(bool, issuedToday);
    QFETCH(int, kind);
    try {
        // A new entity per row, so the list opens empty and exactly one row is expected after the
        // post.
        const int pdmId = InsertEntity(conn(), "Z pozwoleniami", m_county.firstGmId);
        PermitModules modules(conn());
        modules.setPdmId(pdmId);
        Dataset &ds = modules.byName(dataset);
        ds.open();
        QVERIFY(ds.isEmpty());
        ds.insert();
        QVERIFY(ds.value(prefix + "_id").toInt() >= 1000);
        QCOMPARE(ds.value(prefix + "_pdm_id").toInt(), pdmId);
        QCOMPARE(ds.field(prefix + "_data_wyd").asDate(), issuedToday ? QDate::currentDate() : QDate());
        if (kind != 0)
            QCOMPARE(ds.value("dcodpd_rdodpd_id").toInt(), kind);
        fillPermit(ds, prefix, "A/" + dataset);
        ds.post();
        ds.refresh();
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.value(prefix + "_numer").toString(), "A/" + dataset);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

// Each row clears one required field after a full fill. The "   " row shows that a blank text
// counts as empty, and the label is the one the message must name.
void TestEntitiesData::emptyPermitFieldRefused_data()
{
    QTest::addColumn<QString>("dataset");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("air number") << "qryPozwGp" << "pwgp_numer" << QVariant() << "Nr";
    QTest::newRow("air blank authority") << "qryPozwGp" << "pwgp_organ_wyd" << QVariant("   ") << "Organ wyd.";
    QTest::newRow("water issue date") << "qryPozWP" << "pwp_data_wyd" << QVariant() << "Data wyd.";
    QTest::newRow("decision valid from") << "qryDc" << "dcodpd_term_obow_0" << QVariant() << "Data obow. od";
    QTest::newRow("waste valid to") << "qryZezwo" << "dcodpd_term_obow_1" << QVariant() << "Data obow. do";
}

void TestEntitiesData::emptyPermitFieldRefused()
{
    QFETCH(QString, dataset);
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(QString, label);
    try {
        PermitModules modules(conn());
        modules.setPdmId(InsertEntity(conn(), "Niekompletny", m_county.firstGmId));
        Dataset &ds = modules.byName(dataset);
        ds.open();
        ds.insert();
        fillPermit(ds, prefixOf(dataset), "B/" + column);
        ds.setValue(column, value);
        QString message;
        // Only UserError is caught here. If the post succeeds the message stays empty and the
        // compare fails; any other exception reaches the outer catch.
        try {
            ds.post();
        } catch (const UserError &e) {
            message = e.message();
        }
        QCOMPARE(message, EmptyFieldMessage(label));
        QVERIFY(message.contains(label));
        // The refused row stays in Insert, so its other values are kept.
        QCOMPARE(ds.state(), DatasetState::Insert);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

// The noun each list puts in front of its duplicate-key message.
void TestEntitiesData::duplicatePermitRefusedWithNoun_data()
{
    QTest::addColumn<QString>("dataset");
    QTest::addColumn<QString>("noun");
    QTest::newRow("air") << "qryPozwGp" << "Pozwolenie";
    QTest::newRow("water") << "qryPozWP" << "Pozwolenie";
    QTest::newRow("landfill decision") << "qryDc" << "Decyzja zatwierdzająca";
    QTest::newRow("waste permit") << "qryZezwo" << "Zezwolenia";
}

void TestEntitiesData::duplicatePermitRefusedWithNoun()
{
    QFETCH(QString, dataset);
    QFETCH(QString, noun);
    try {
        ScriptedMessages msgs;
        PermitModules modules(conn());
        modules.setPdmId(InsertEntity(conn(), "Podwójny", m_county.firstGmId));
        Dataset &ds = modules.byName(dataset);
        const QString prefix = prefixOf(dataset);
        ds.open();
        // The first insert is posted and the second, with the same number, is left in Insert for
        // the guarded post below.
        for (int i = 0; i < 2; ++i) {
            ds.insert();
            fillPermit(ds, prefix, "D/" + dataset);
            if (i == 0)
                ds.post();
        }
        QVERIFY(!RunGuarded([&] { ds.post(); }));
        QCOMPARE(ds.state(), DatasetState::Insert);
        QCOMPARE(msgs.shown.size(), 1);
        // The text is the list's noun followed by a fixed sentence, under the database write
        // caption.
        QCOMPARE(msgs.shown[0].text, noun + " o takim kluczu już istnieje.");
        QCOMPARE(msgs.shown[0].caption, QString("Błąd zapisu do bazy danych"));
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

// Permits are added for two entities and the lists are opened for one of them. Each list must show
// only that entity's numbers: kind 100 in qryDc, kind 102 in qryZezwo. The other entity's kind 103
// never shows, and the water list is empty because only the other entity has a water permit.
void TestEntitiesData::permitsOfAnotherEntityNeverShow()
{
    try {
        const int mine = InsertEntity(conn(), "Mój", m_county.firstGmId);
        const int other = InsertEntity(conn(), "Cudzy", m_county.firstGmId);
        InsertPermit(conn(), "pozwolenia_gp", mine, "M/1");
        InsertPermit(conn(), "pozwolenia_gp", other, "C/1");
        InsertPermit(conn(), "pozwolenia_wp", other, "C/2");
        InsertPermit(conn(), "decyzje_odpd", mine, "M/3", 100);
        InsertPermit(conn(), "decyzje_odpd", mine, "M/4", 102);
        InsertPermit(conn(), "decyzje_odpd", other, "C/3", 100);
        InsertPermit(conn(), "decyzje_odpd", other, "C/4", 103);

        PermitModules modules(conn());
        modules.setPdmId(mine);
        const QList<QPair<QString, QStringList>> expected = {
            {"qryPozwGp", {"M/1"}}, {"qryPozWP", {}}, {"qryDc", {"M/3"}}, {"qryZezwo", {"M/4"}}};
        for (const auto &[name, numbers] : expected) {
            Dataset &ds = modules.byName(name);
            ds.open();
            QStringList shown;
            for (ds.first(); !ds.eof(); ds.next())
                shown << ds.field(prefixOf(name) + "_numer").asString();
            QCOMPARE(shown, numbers);
        }
        // Every kind above 100, with its name.
        QCOMPARE(modules.decyzje.qryZezwo.value("rdodpd_nazwa").toString(), QString("Pozwolenie zintegrowane"));
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

// Once a statement's installation refers to the permit, the delete is refused with an "in use"
// message. The permit stays both in the list and in the table.
void TestEntitiesData::attachedPermitCannotBeDeleted()
{
    try {
        ScriptedMessages msgs;
        const int pdmId = InsertEntity(conn(), "Z instalacją", m_county.firstGmId);
        const int used = InsertPermit(conn(), "pozwolenia_gp", pdmId, "U/1");
        AttachAirPermit(conn(), pdmId, m_county.firstGmId, used);
        TdmfPozwoleniaGp dm(conn());
        dm.SetPdmId(pdmId);
        dm.qryPozwGp.open();
        QVERIFY(!RunGuarded([&] { dm.qryPozwGp.deleteRecord(); }));
        QCOMPARE(msgs.shown.size(), 1);
        QCOMPARE(msgs.shown[0].text, QString("Nie można usunąć Pozwolenia ponieważ jest w użyciu"));
        QCOMPARE(msgs.shown[0].caption, QString("Błąd usuwania zapisu"));
        QCOMPARE(dm.qryPozwGp.recordCount(), 1);
        QCOMPARE(conn().queryValue("SELECT COUNT(*) FROM pozwolenia_gp WHERE pwgp_id = :id", {{"id", used}}).toInt(), 1);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

// An entity with permits but no statement is deleted without any message. Its air permits and its
// decisions are removed with it.
void TestEntitiesData::deletingEntityCascadesToItsAirPermits()
{
    try {
        ScriptedMessages msgs;
        const int pdmId = InsertEntity(conn(), "Do usunięcia", m_county.firstGmId);
        InsertPermit(conn(), "pozwolenia_gp", pdmId, "K/1");
        InsertPermit(conn(), "decyzje_odpd", pdmId, "K/2", 100);
        TdmfPodmioty dm(conn());
        dm.qryPodmioty.open();
        QVERIFY(dm.qryPodmioty.locate("pdm_id", pdmId));
        dm.qryPodmioty.deleteRecord();
        QVERIFY(msgs.shown.isEmpty());
        QCOMPARE(conn().queryValue("SELECT COUNT(*) FROM pozwolenia_gp WHERE pwgp_pdm_id = :id", {{"id", pdmId}}).toInt(), 0);
        QCOMPARE(conn().queryValue("SELECT COUNT(*) FROM decyzje_odpd WHERE dcodpd_pdm_id = :id", {{"id", pdmId}}).toInt(), 0);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

// A statement of the entity blocks the delete, and the current row is still that entity
// afterwards.
void TestEntitiesData::entityWithStatementCannotBeDeleted()
{
    try {
        ScriptedMessages msgs;
        const int pdmId = InsertEntity(conn(), "Ze zestawieniem", m_county.firstGmId);
        AttachAirPermit(conn(), pdmId, m_county.firstGmId, InsertPermit(conn(), "pozwolenia_gp", pdmId, "S/1"));
        TdmfPodmioty dm(conn());
        dm.qryPodmioty.open();
        QVERIFY(dm.qryPodmioty.locate("pdm_id", pdmId));
        QVERIFY(!RunGuarded([&] { dm.qryPodmioty.deleteRecord(); }));
        QCOMPARE(msgs.texts(), QStringList{"Nie można usunąć Podmiotu ponieważ jest w użyciu"});
        QCOMPARE(dm.qryPodmioty.value("pdm_id").toInt(), pdmId);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

// Moving qryWoj to its last row first shows that an empty location really resets all three lists
// to row 0. After that a commune counts as chosen, and the chosen ids are those of the current
// rows.
void TestEntitiesData::chooserWithoutLocationStartsAtFirstRows()
{
    try {
        TdmfDict &dict = freshDict();
        const TerritorialDatasets t{dict.qryWoj, dict.qryPow, dict.qryGm};
        PrepareLocationChoice(t);
        dict.qryWoj.last();
        PositionOnLocation(t, TrLokalizacja{});
        QCOMPARE(dict.qryWoj.recNo(), 0);
        QCOMPARE(dict.qryPow.recNo(), 0);
        QCOMPARE(dict.qryGm.recNo(), 0);
        QVERIFY(HasChosenCommune(t));
        const TrLokalizacja chosen = ChosenLocation(t, QString());
        QCOMPARE(chosen.Woj.id, dict.qryWoj.value("woj_id").toInt());
        QCOMPARE(chosen.Pow.id, dict.qryPow.value("pow_id").toInt());
        QCOMPARE(chosen.Gm.id, dict.qryGm.value("gm_id").toInt());
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

// Positioned on the row's ids, the choice returns those ids and the given address. The commune
// name is built as trimmed name plus the trimmed abbreviation in parentheses, e.g. "Name (m.)".
void TestEntitiesData::chooserPositionsOnTheRowsLocation()
{
    try {
        TdmfDict &dict = freshDict();
        const TerritorialDatasets t{dict.qryWoj, dict.qryPow, dict.qryGm};
        PrepareLocationChoice(t);
        const TrLokalizacja row{{m_county.wojId, "W"}, {m_county.powId, "P"}, {m_county.secondGmId, "G"}, "Rynek 1"};
        PositionOnLocation(t, row);
        const TrLokalizacja chosen = ChosenLocation(t, row.Adres);
        QCOMPARE(chosen.Woj.id, m_county.wojId);
        QCOMPARE(chosen.Pow.id, m_county.powId);
        QCOMPARE(chosen.Gm.id, m_county.secondGmId);
        QCOMPARE(chosen.Adres, QString("Rynek 1"));
        const QueryResult gm = conn().query(
            "SELECT gm_nazwa, rjt_skrot FROM gminy INNER JOIN rodzaje_jednostek_teryt ON rjt_id = gm_rjt_id"
            " WHERE gm_id = :id", {{"id", m_county.secondGmId}});
        QCOMPARE(chosen.Gm.name, gm.value(0, "gm_nazwa").toString().trimmed() + " ("
                                     + gm.value(0, "rjt_skrot").toString().trimmed() + ")");
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

// The second commune is made inactive, and qScopeGuard restores it when the test leaves, also on a
// failed check. A location pointing at the inactive commune must then give the county's first
// active commune.
void TestEntitiesData::chooserOnInactiveCommuneTakesFirstActive()
{
    try {
        SetCommuneActive(conn(), m_county.secondGmId, false);
        auto restore = qScopeGuard([&] { SetCommuneActive(conn(), m_county.secondGmId, true); });
        TdmfDict &dict = freshDict();
        const TerritorialDatasets t{dict.qryWoj, dict.qryPow, dict.qryGm};
        PrepareLocationChoice(t);
        // The last choice was another commune of the same county.
        PositionOnLocation(t, {{m_county.wojId, "W"}, {m_county.powId, "P"}, {m_county.firstGmId, "G"}, {}});
        // Moved to the last commune so the result below comes from positioning and not from where
        // the list already stood.
        dict.qryGm.last();
        QVERIFY(dict.qryGm.value("gm_id").toInt() != m_county.firstGmId);
        const TrLokalizacja row{{m_county.wojId, "W"}, {m_county.powId, "P"}, {m_county.secondGmId, "G"}, {}};
        PositionOnLocation(t, row);
        const TrLokalizacja chosen = ChosenLocation(t, {});
        QCOMPARE(chosen.Pow.id, m_county.powId);
        QCOMPARE(chosen.Gm.id, m_county.firstGmId);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

// Runs without a GUI, since no widgets are created in this test.
QTEST_GUILESS_MAIN(TestEntitiesData)
#include "tst_entities_data.moc"
