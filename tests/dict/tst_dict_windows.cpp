// The dictionary windows, headless: every class opens on its dataset, rate
// windows add nothing, key and flag columns take no typing, the Tabela G year
// filter and the coefficient chooser's filter, amounts with row precision.
#include "delivereddb.h"
#include "dict/dmdict.h"
#include "dict/windows/dictwindows.h"
#include "dict/windows/specialwindows.h"
#include "errors.h"
#include "recordhelpers.h"
#include "scriptedmessages.h"
#include "ui/framework/windowregistry.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>
#include <memory>

namespace {
// Year id used as a filter value throughout; FillLataSoTL selects it as the second of its two
// items.
constexpr int kRok2012 = 1002;

// The caller owns the returned window. qobject_cast gives null when the class is unknown or is not
// a TDictWindow, and that null is returned without show, so callers must check it before use.
std::unique_ptr<TDictWindow> Open(const QString &className)
{
    std::unique_ptr<TDictWindow> window(qobject_cast<TDictWindow *>(CreateWindowOfClass(className)));
    if (window)
        window->show();
    return window;
}

// Moves the grid and the dataset to the row where the field has the value.
int RowOf(TDictWindow &window, const QString &field, const QVariant &value)
{
    // On success the returned record number is used by callers as the grid model's row index; -1
    // means no row has that value.
    Dataset *ds = window.DataSet();
    if (!ds->locate(field, value))
        return -1;
    return ds->recNo();
}
} // namespace

// Opens the dictionary windows directly by class name, without a main window, over the delivered
// database's shared dictionary module.
class TestDictWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyClassOpensOnItsDataset();
    void rateWindowAddsNothing_data();
    void rateWindowAddsNothing();
    void keyAndFlagColumnsTakeNoTyping();
    void memoShowsTheCurrentRow();
    void tabelaGYearFilter();
    void coefficientChooserFilterRemovedByTheWindow();
    void amountWithRowPrecision_data();
    void amountWithRowPrecision();
    void wasteCatalogueYearCombo();

private:
    std::unique_ptr<DeliveredDatabase> m_db;
    // Points into m_db and is not owned; it is only valid while m_db lives.
    TdmfDict *m_dict = nullptr;
};

void TestDictWindows::initTestCase()
{
    m_db = std::make_unique<DeliveredDatabase>();
    QVERIFY2(m_db->isValid(), qPrintable(m_db->error()));
    m_dict = &m_db->dict();
    // Must run before any Open, since CreateWindowOfClass finds classes only through this
    // registration.
    RegisterDictWindows();
}

// Only the database is released; m_dict points into it and is not used after this.
void TestDictWindows::cleanupTestCase() { m_db.reset(); }

// Walks the whole definition table, 25 entries, and checks each window against its own entry. The
// ScriptedMessages object collects any box shown while opening, and the list must stay empty at
// the end.
void TestDictWindows::everyClassOpensOnItsDataset()
{
    ScriptedMessages msgs;
    QCOMPARE(DictWindowDefs().size(), 25);
    for (const TDictWindowDef &def : DictWindowDefs()) {
        QVERIFY2(IsWindowClassRegistered(def.className), qPrintable(def.className));
        auto window = Open(def.className);
        QVERIFY2(window, qPrintable(def.className));
        QCOMPARE(window->windowTitle(), def.caption);
        Dataset *ds = window->DataSet();
        // The pointer-to-member selects the dictionary module's own dataset, so the window must
        // use that shared dataset and not a copy of it.
        QCOMPARE(ds, &(m_dict->*(def.dataset)));
        QVERIFY2(ds->isActive() && !ds->isEmpty(), qPrintable(def.className));
        QCOMPARE(window->Grid()->ColumnCount(), def.columns.size());
        // An empty menuCaption means the default "&Słownik" title, and then the window must have
        // no menu groups; a given caption must come with groups.
        QCOMPARE(window->mnuSlownik->title(), def.menuCaption.isEmpty() ? QStringLiteral("&Słownik") : def.menuCaption);
        QCOMPARE(window->MenuGroups().isEmpty(), def.menuCaption.isEmpty());
        QCOMPARE(window->Actions()->actDodaj->isVisible(), !def.hideAdd);
        window->close();
    }
    QVERIFY2(msgs.shown.isEmpty(), qPrintable(msgs.texts().join('\n')));
}

// Rows are every definition with hideAdd set, plus TSoScTC, whose add action is visible but whose
// rows refuse it.
void TestDictWindows::rateWindowAddsNothing_data()
{
    QTest::addColumn<QString>("className");
    for (const TDictWindowDef &def : DictWindowDefs())
        if (def.hideAdd || def.className == QLatin1String("TSoScTC")) // Tabela C shows add; its rows refuse it
            QTest::newRow(qPrintable(def.className)) << def.className;
}

// Tries to add twice, by Ctrl+D on the focused grid and by the action itself, and expects the
// dataset to stay in Browse with the same row count and no message. Two "yes" answers are scripted
// for any questions asked, so the delete step on hideDelete classes gets past its confirmation.
void TestDictWindows::rateWindowAddsNothing()
{
    QFETCH(QString, className);
    ScriptedMessages msgs;
    msgs.answers << true << true;
    auto window = Open(className);
    QVERIFY(window);
    Dataset *ds = window->DataSet();
    // Taken before any attempt, so each later count is compared with the starting state.
    const int rows = ds->recordCount();
    window->activateWindow();
    window->Grid()->setFocus();
    QTest::keyClick(window->Grid(), Qt::Key_D, Qt::ControlModifier);
    // Even run directly, the add of the base refuses quietly.
    window->Actions()->actDodaj->trigger();
    QCOMPARE(ds->state(), DatasetState::Browse);
    QCOMPARE(ds->recordCount(), rows);
    QVERIFY2(msgs.shown.isEmpty(), qPrintable(msgs.texts().join('\n')));
    if (DictWindowDef(className).hideDelete) {
        // Answered "Tak": the dataset refuses all the same, quietly.
        QVERIFY(!RunGuarded([&] { window->Usun(); }));
        // Re-read from the database, so the count shows what is stored, not what the grid held.
        ds->refresh();
        QCOMPARE(ds->recordCount(), rows);
    }
    window->close();
}

// Editability is read from the model flags of row 0 at each field's column. In TRdzOdbSc the name
// must accept typing while the id and the active flag must not.
void TestDictWindows::keyAndFlagColumnsTakeNoTyping()
{
    auto window = Open(QStringLiteral("TRdzOdbSc"));
    QVERIFY(window);
    TDbGrid *grid = window->Grid();
    const QAbstractItemModel *model = grid->model();
    const auto editable = [&](const char *field) {
        return model->flags(model->index(0, grid->ColumnOfField(field))).testFlag(Qt::ItemIsEditable);
    };
    QVERIFY(editable("ros_nazwa"));
    QVERIFY(!editable("ros_id"));
    QVERIFY(!editable("clc_f_aktualny"));
    window->close();

    // The year, order and joined columns of the engine rates are shown only.
    auto rates = Open(QStringLiteral("TStSilnikPaliwo"));
    QVERIFY(rates);
    TDbGrid *ratesGrid = rates->Grid();
    const QAbstractItemModel *ratesModel = ratesGrid->model();
    for (const char *field : {"rok_nazwa", "ssp_lp", "rds_nazwa", "rps_nazwa", "clc_f_zdef"})
        QVERIFY2(!ratesModel->flags(ratesModel->index(0, ratesGrid->ColumnOfField(field))).testFlag(Qt::ItemIsEditable),
                 field);
    // The rate column must stay editable, so the window is not simply read-only.
    QVERIFY(ratesModel->flags(ratesModel->index(0, ratesGrid->ColumnOfField("ssp_stawka"))).testFlag(Qt::ItemIsEditable));
    rates->close();
}

void TestDictWindows::memoShowsTheCurrentRow()
{
    // After moving to the row with code "c", the memo must show exactly that row's krsc_opis text.
    auto window = Open(QStringLiteral("TKodyRdzSc"));
    QVERIFY(window);
    auto *memo = window->findChild<QPlainTextEdit *>(QStringLiteral("memo"));
    QVERIFY(memo);
    QVERIFY(RowOf(*window, "krsc_kod", QStringLiteral("c")) >= 0);
    QCOMPARE(memo->toPlainText(), window->DataSet()->field("krsc_opis").asString());
    window->close();
}

// The menu window shows all years, with more than 67 rows and a 2011 row. The chooser set to
// kRok2012 cuts the same shared dataset to 67 active rows of that year, and a menu window opened
// later still sees those 67.
void TestDictWindows::tabelaGYearFilter()
{
    ScriptedMessages msgs;
    Dataset &ds = m_dict->qrySoTG;
    {
        auto menuWindow = Open(QStringLiteral("TSoTG"));
        QVERIFY(menuWindow);
        QVERIFY(ds.recordCount() > 67);
        QVERIFY(ds.locate("rok_nazwa", 2011));
        menuWindow->close();
    }
    {
        TSoTgLW chooser;
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Wybierz substancję ..."));
        // IsChooser marks the chooser form, as opposed to the list opened from the menu.
        QVERIFY(chooser.IsChooser());
        // The year is set before show, and the rows are counted only after show.
        chooser.UstawRok(kRok2012);
        chooser.show();
        QCOMPARE(ds.recordCount(), 67);
        for (ds.first(); !ds.eof(); ds.next()) {
            QCOMPARE(ds.field("sotg_rok_id").asInteger(), kRok2012);
            QCOMPARE(ds.field("sotg_f_aktualny").asInteger(), 1);
        }
        chooser.close();
    }
    // The shared dataset keeps the year for the next window from the menu.
    auto again = Open(QStringLiteral("TSoTG"));
    QVERIFY(again);
    QCOMPARE(ds.recordCount(), 67);
    again->close();
    // Year 0 and closing the dataset leave the shared dataset to be opened afresh by later tests.
    m_dict->UstawRokSoTG(0);
    ds.close();
    QVERIFY2(msgs.shown.isEmpty(), qPrintable(msgs.texts().join('\n')));
}

void TestDictWindows::coefficientChooserFilterRemovedByTheWindow()
{
    Dataset &ds = m_dict->qryWspRoznPw;
    // Each locate moves the current row; the result is true only when rows of both type ids 100
    // and 101 are present.
    const auto bothTypes = [&] { return ds.locate("wrpw_tuw_id", 100) && ds.locate("wrpw_tuw_id", 101); };
    auto window = Open(QStringLiteral("TWspRoznPw"));
    QVERIFY(window);
    QVERIFY(bothTypes());
    {
        // Built for type 101 and destroyed at the end of this block, which is the release the
        // later comment refers to.
        TWspRoznPwLW chooser(101);
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Współczynniki różnicujące  dla poboru wody"));
        QCOMPARE(chooser.Grid()->ColumnCount(), 4);
        chooser.show();
        QVERIFY(ds.recordCount() > 0);
        for (ds.first(); !ds.eof(); ds.next())
            QCOMPARE(ds.field("wrpw_tuw_id").asInteger(), 101);
        chooser.close();
    }
    // The released chooser closed the shared dataset and left its filter on;
    // the list window opens it again and takes the filter off when shown.
    QVERIFY(!ds.isActive());
    // Hide then show runs the window's show handling again, which reopens the dataset and removes
    // the filter.
    window->hide();
    window->show();
    QVERIFY(bothTypes());
    window->close();
}

// Each row gives the cell's display text, a typed text and the display text after saving, at that
// row's precision. For example "0,0130" has four decimals, so 0,01245 is stored as 0,0124. "0,046"
// has three, so 0,04750 becomes 0,048. "3,92" has two, so "1 234,565" becomes "1 234,56". The last
// row types a non-number and expects the old 0,052 to stay.
void TestDictWindows::amountWithRowPrecision_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("A Gdańsk") << "TSoScTA" << "Cl+SO4-RZGW-Gd" << "0,0130" << "0,01245" << "0,0124";
    QTest::newRow("A Cl+SO4") << "TSoScTA" << "Cl+SO4" << "0,046" << "0,04750" << "0,048";
    QTest::newRow("A BZT5") << "TSoScTA" << "BZT5" << "3,92" << "1 234,565" << "1 234,56";
    QTest::newRow("D PORTY") << "TSoScTD" << "PORTY" << "0,064" << "0,0645" << "0,064";
    QTest::newRow("D T_PRZEMYSL") << "TSoScTD" << "T_PRZEMYSL" << "0,27" << "0,2751" << "0,28";
    QTest::newRow("D not a number") << "TSoScTD" << "DROGI_SZCZELNE" << "0,052" << "abc" << "0,052";
}

void TestDictWindows::amountWithRowPrecision()
{
    QFETCH(QString, className);
    QFETCH(QString, kod);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    ScriptedMessages msgs;
    auto window = Open(className);
    QVERIFY(window);
    const bool tabelaA = className == QLatin1String("TSoScTA");
    const QString prefix = tabelaA ? QStringLiteral("sota") : QStringLiteral("sotd");
    Dataset *ds = window->DataSet();
    // Kept to the kRok2012 rows, so locating by code finds that year's row.
    ds->setFilter([&](Dataset &d) { return d.field(prefix + "_rok_id").asInteger() == kRok2012; });
    const int row = RowOf(*window, prefix + "_kod", kod);
    QVERIFY(row >= 0);
    TDbGrid *grid = window->Grid();
    const QModelIndex cell = grid->model()->index(row, grid->ColumnOfField(prefix + "_kwota"));
    QCOMPARE(cell.data().toString(), shown);
    // The edit text is the display text with the thousands spaces removed, e.g. "1 234,56" edits
    // as "1234,56".
    QCOMPARE(cell.data(Qt::EditRole).toString(), QString(shown).remove(' '));

    // The typed text goes through the model. RunGuarded posts the row if it is still being edited
    // and turns a refusal into a message instead of an exception.
    grid->model()->setData(cell, typed);
    RunGuarded([&] { PostIfEditing(ds); });
    ds->refresh();
    // Located again after the refresh, because the row number from before the save may no longer
    // point at the same row.
    const int after = RowOf(*window, prefix + "_kod", kod);
    QVERIFY(after >= 0);
    QCOMPARE(grid->model()->index(after, cell.column()).data().toString(), stored);
    // A text that is no number is reported and changes nothing.
    QCOMPARE(msgs.shown.size(), typed == QLatin1String("abc") ? 1 : 0);
    // An empty filter restores the full row set of the shared dataset for later tests.
    ds->setFilter({});
    window->close();
}

// Filling with kRok2012 gives two items with "2011" first and selects index 1, whose data id is
// kRok2012. Filling again with the unknown id 4242 still leaves two items, so earlier items are
// not kept on refill, and nothing is selected.
void TestDictWindows::wasteCatalogueYearCombo()
{
    QComboBox combo;
    FillLataSoTL(&combo, kRok2012);
    QCOMPARE(combo.count(), 2);
    QCOMPARE(combo.itemText(0), QStringLiteral("2011"));
    QCOMPARE(combo.currentIndex(), 1);
    QCOMPARE(combo.currentData().value<TScIdName>().id, kRok2012);
    FillLataSoTL(&combo, 4242);
    QCOMPARE(combo.count(), 2);
    QCOMPARE(combo.currentIndex(), -1);
}

QTEST_MAIN(TestDictWindows)
#include "tst_dict_windows.moc"
