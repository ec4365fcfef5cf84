// The base windows over a small code list: sorting, search, T1/T2 set-active, delete
// confirmation, item window after a refused save, book re-read, MD_T2 cancel, chooser.
#include "connection.h"
#include "dataset.h"
#include "recordhelpers.h"
#include "scriptedmessages.h"
#include "shelltestdata.h"
#include "tempdatabase.h"

#include "ui/framework/bcdictitem.h"
#include "ui/framework/bcdictt1.h"
#include "ui/framework/bcdictt2.h"
#include "ui/framework/bcdlgmd_t2.h"
#include "ui/framework/bcksiega.h"
#include "ui/framework/bcksiegapozycja.h"
#include "ui/framework/chooserbuttons.h"
#include "ui/framework/searchdlg.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

namespace {
// Both test windows show these grid columns. t1ShowPreparesGrid expects t_id and clc_f_aktualny to
// be read-only and column 0 (t_nazwa) to be editable.
const QStringList kColumns{QStringLiteral("t_nazwa"), QStringLiteral("t_lp"), QStringLiteral("t_id"),
                           QStringLiteral("clc_f_aktualny")};

// Sets the active-flag and key fields, then attaches the dataset. It also makes SortBy public so
// tests can sort without clicking a column title.
class TestT1 : public TbcDictT1 {
public:
  explicit TestT1(Dataset &ds) {
    setWindowTitle(QStringLiteral("Test T1"));
    SetMenuCaption(QStringLiteral("&Test"));
    ActiveField = QStringLiteral("t_f_aktualny");
    KeyField = QStringLiteral("t_id");
    SetDataset(&ds, kColumns);
  }
  using TbcDictBase::SortBy;
};

// Same fields as TestT1, but over the T2 base. There, set-active writes at once, and the toolbar
// has no save or cancel actions.
class TestT2 : public TbcDictT2 {
public:
  explicit TestT2(Dataset &ds) {
    ActiveField = QStringLiteral("t_f_aktualny");
    KeyField = QStringLiteral("t_id");
    SetDataset(&ds, kColumns);
  }
};

// Changes the name of the row and saves, as a user would.
class RenamingItem : public TbcKsiegaPozycja {
protected:
  // A zero timer defers the rename and accept until the event loop runs after the show event. The
  // window is therefore fully shown before it closes itself, as a user's save would find it.
  void showEvent(QShowEvent *event) override {
    TbcKsiegaPozycja::showEvent(event);
    QTimer::singleShot(0, this, [this] {
      DataSet()->field(QStringLiteral("t_nazwa")).setValue(QStringLiteral("Zmieniona"));
      accept();
    });
  }
};

// Caption, "(shortcut)" and "[hint]" of each action; "-" for a separator.
QStringList Describe(const QList<QAction *> &actions) {
  // Produces strings in the form the action-table test compares, e.g. "&Szukaj (Ctrl+S) [Szukaj
  // zadanej frazy]". Actions without a shortcut get only caption and hint.
  QStringList out;
  for (QAction *action : actions) {
    if (action->isSeparator()) {
      out << QStringLiteral("-");
      continue;
    }
    QString line = action->text();
    if (!action->shortcut().isEmpty())
      line += QStringLiteral(" (") + action->shortcut().toString() + QLatin1Char(')');
    out << line + QStringLiteral(" [") + action->toolTip() + QLatin1Char(']');
  }
  return out;
}

// Reads the flag from the table rather than the dataset, so a pending edit and a saved one can be
// told apart.
int StoredFlag(Connection &c, int id) {
  return StoredValue(c, QStringLiteral("SELECT t_f_aktualny FROM tst WHERE t_id = :id"), id).toInt();
}
}  // namespace

// A fresh Dataset is created in init and deleted in cleanup, but the database lives for the whole
// run. Tests that change stored rows therefore put them back before returning.
class TestFramework : public QObject {
  Q_OBJECT
  TempDatabase *db = nullptr;
  Dataset *ds = nullptr;

private slots:
  void initTestCase() {
    db = new TempDatabase;
    QVERIFY2(db->isValid(), qPrintable(db->error()));
    try {
      CreateCodeListTables(db->connection());
    } catch (const std::exception &e) {
      // Any exception from table creation fails the run here, before any window test starts on
      // missing tables.
      QFAIL(e.what());
    }
  }
  void init() {
    ds = new Dataset(&db->connection());
    SetupCodeList(*ds);
    // Mode 3 selects active and inactive rows, so each test starts with all 4 rows.
    SetActiveFilter(*ds, 3);
  }
  void cleanup() {
    delete ds;
    ds = nullptr;
  }
  void cleanupTestCase() { delete db; }

  void listWindowsActionTable_data() {
    QTest::addColumn<bool>("t1");
    QTest::newRow("T1") << true;
    QTest::newRow("T2") << false;
  }
  // Checks the toolbar, menu and grid context menu for each window type. Only T1 adds save and
  // cancel to its toolbar, and the two types differ only in the edit hint. In T1, editing the row
  // enables save and disables add. The cancel leaves the dataset in browse for cleanup.
  void listWindowsActionTable() {
    QFETCH(bool, t1);
    std::unique_ptr<TbcDictBase> w;
    if (t1)
      w = std::make_unique<TestT1>(*ds);
    else
      w = std::make_unique<TestT2>(*ds);
    const QString first = QStringLiteral("Pierwszy [Pierwszy ]"), prior = QStringLiteral("Poprzedni [Poprzedni]"),
                  next = QStringLiteral("Napstępny [Następny ]"), last = QStringLiteral("Ostatni [Ostatni]"),
                  search = QStringLiteral("&Szukaj (Ctrl+S) [Szukaj zadanej frazy]"),
                  add = QStringLiteral("&Dodaj (Ctrl+D) [Dodaj]"),
                  edit = t1 ? QStringLiteral("&Popraw (Ctrl+P) [Popraw]") : QStringLiteral("&Popraw (Ctrl+P) [Edit]"),
                  active = QStringLiteral("Ustaw aktywny (Ctrl+Alt+A) [Ustaw pozycję słownika na aktywną/nieaktywną]"),
                  del = QStringLiteral("&Usuń (Ctrl+U) [Usuń ]"),
                  refresh = QStringLiteral("&Refresh (Ctrl+O) [Pobierz ponownie dane z bazy danych]"),
                  save = QStringLiteral("&Zapisz (Ctrl+Z) [Zapisz w bazie danych]"),
                  cancel = QStringLiteral("&Anuluj (Ctrl+Alt+C) [Anuluj zmiany]");
    QStringList tools{first, prior, next, last, "-", search, "-", add, edit, active, del, refresh};
    if (t1)
      tools << "-" << save << cancel;
    QCOMPARE(Describe(w->pnl->toolbar->actions()), tools);
    QCOMPARE(Describe(w->mnuSlownik->actions()),
             (QStringList{first, prior, next, last, "-", search, "-", add, edit, save, cancel, refresh}));
    QCOMPARE(Describe(w->Grid()->actions()), (QStringList{edit, active, "-", del}));
    w->show();
    QVERIFY(w->Actions()->actSearch->isEnabled());
    QVERIFY(w->Actions()->actUstawAktywny->isEnabled());
    QCOMPARE(w->Actions()->actZapisz->isEnabled(), false);
    if (t1) {
      ds->edit();
      QVERIFY(w->Actions()->actZapisz->isEnabled());
      QVERIFY(!w->Actions()->actDodaj->isEnabled());
      ds->cancel();
    }
  }

  void t1ShowPreparesGrid() {
    TestT1 w(*ds);
    w.show();
    QVERIFY(ds->isActive());
    QCOMPARE(ds->recordCount(), 4);  // mode 3: active and inactive
    QCOMPARE(w.SearchData.FieldName, QStringLiteral("t_nazwa"));
    QCOMPARE(w.SearchData.Caption, QStringLiteral("Nazwa"));
    QCOMPARE(ds->recNo(), 0);
    TDbGridModel *model = w.Grid()->GridModel();
    // Key and calculated flag columns must not be editable in place, while the first column
    // (t_nazwa) must be.
    QVERIFY(!(model->flags(model->index(0, w.Grid()->ColumnOfField(QStringLiteral("t_id")))) & Qt::ItemIsEditable));
    QVERIFY(!(model->flags(model->index(0, w.Grid()->ColumnOfField(QStringLiteral("clc_f_aktualny")))) &
              Qt::ItemIsEditable));
    QVERIFY(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
  }

  void modeOneShowsActiveOnly() {
    TestT1 w(*ds);
    // Mode 1 is set before show so the first open already filters. Only 101, 102 and 104 are
    // active, so 3 rows remain.
    w.SetMode(1);
    w.show();
    QCOMPARE(ds->recordCount(), 3);
  }

  void titleClickTwiceReverses() {
    TestT1 w(*ds);
    w.show();
    const int lp = w.Grid()->ColumnOfField(QStringLiteral("t_lp"));
    // First sort on t_lp is ascending over 10, 20, 30, 40, so the first row has 10. Search then
    // follows the sorted column.
    w.SortBy(lp, true);
    QCOMPARE(ds->sortFields(), QStringLiteral("t_lp, t_id, clc_f_aktualny"));
    ds->first();
    QCOMPARE(ds->field(QStringLiteral("t_lp")).asInteger(), 10);
    QCOMPARE(w.SearchData.FieldName, QStringLiteral("t_lp"));
    // Sorting the same column again reverses it, so the first row now has 40, and the grid marks
    // t_lp.
    w.SortBy(lp, true);
    ds->first();
    QCOMPARE(ds->field(QStringLiteral("t_lp")).asInteger(), 40);
    QCOMPARE(w.Grid()->GridModel()->markedField, QStringLiteral("t_lp"));
  }

  void searchMovesToPrefix_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");  // empty = position unchanged
    QTest::newRow("lower") << "ab" << "ab";
    QTest::newRow("upper") << "AB" << "ab";
    QTest::newRow("mixed") << "gA" << "ga";
    QTest::newRow("none") << "zz" << "";
  }
  // The search is case-insensitive and moves to the first row whose name starts with the text.
  // "AB" therefore lands on abeta or ABC, whichever comes first, and "gA" lands on Gamma. With
  // "zz" nothing matches, so the position stays on the last row chosen before the search.
  void searchMovesToPrefix() {
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    TestT1 w(*ds);
    w.show();
    ds->last();
    const int before = ds->recNo();
    TSearchDLG dialog(ds, w.SearchData, &w);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Wyszukiwanie po kolumnie Nazwa"));
    QCOMPARE(dialog.lblCaption->text(), QStringLiteral("Nazwa:"));
    dialog.edtSearch->setText(typed);
    if (expected.isEmpty()) {
      QCOMPARE(ds->recNo(), before);
      return;
    }
    QVERIFY(ds->field(QStringLiteral("t_nazwa")).asString().toLower().startsWith(expected));
    // Every row above the current one is checked, to prove the search stopped at the first match
    // and not a later one.
    for (int row = 0; row < ds->recNo(); ++row)  // it is the first such row
      QVERIFY(!ds->valueAt(row, ds->field(QStringLiteral("t_nazwa")).index()).toString().toLower().startsWith(expected));
  }

  void shortcutsWorkFromBelowTheGrid() {
    // A memo under the grid (the rate windows' description) is part of the window:
    // the window's shortcuts act from it too.
    TestT1 w(*ds);
    auto *memo = new QLineEdit;
    // The memo is added before show so it is part of the window when the shortcuts are wired up.
    w.AddBelowGrid(memo);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(ds->locate(QStringLiteral("t_id"), 101));
    memo->setFocus();
    // Ctrl+Alt+A toggles row 101 from active to inactive and leaves it in edit. Ctrl+Alt+C then
    // cancels, so the stored flag is still 1.
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(ds->state(), DatasetState::Edit);
    QCOMPARE(ds->field(QStringLiteral("t_f_aktualny")).asInteger(), 0);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(ds->state(), DatasetState::Browse);
    QCOMPARE(StoredFlag(db->connection(), 101), 1);
  }

  void t1SetActiveTwiceStaysUnsaved() {
    TestT1 w(*ds);
    w.show();
    QVERIFY(ds->locate(QStringLiteral("t_id"), 101));
    // In T1 each toggle only flips the field in the pending edit. Two toggles return it to 1, but
    // the row stays in edit with save enabled. The third toggle sets 0, and only the save writes
    // it.
    w.Actions()->actUstawAktywny->trigger();
    QCOMPARE(ds->field(QStringLiteral("t_f_aktualny")).asInteger(), 0);
    w.Actions()->actUstawAktywny->trigger();
    QCOMPARE(ds->field(QStringLiteral("t_f_aktualny")).asInteger(), 1);
    QCOMPARE(ds->state(), DatasetState::Edit);
    QVERIFY(w.Actions()->actZapisz->isEnabled());
    w.Actions()->actUstawAktywny->trigger();
    QCOMPARE(StoredFlag(db->connection(), 101), 1);  // not saved yet
    w.Actions()->actZapisz->trigger();
    QCOMPARE(ds->state(), DatasetState::Browse);
    QCOMPARE(StoredFlag(db->connection(), 101), 0);
    // The saved 0 is put back so later tests still see row 101 as active.
    db->connection().execute(QStringLiteral("UPDATE tst SET t_f_aktualny = 1 WHERE t_id = 101"));
  }

  void t2SetActiveSavesAtOnce() {
    TestT2 w(*ds);
    w.show();
    QVERIFY(ds->locate(QStringLiteral("t_id"), 103));
    // In T2 each toggle is written at once, so row 103 goes from 0 to 1 and back to 0 without the
    // dataset leaving browse or save becoming enabled.
    w.Actions()->actUstawAktywny->trigger();
    QCOMPARE(ds->state(), DatasetState::Browse);
    QCOMPARE(StoredFlag(db->connection(), 103), 1);
    w.Actions()->actUstawAktywny->trigger();
    QCOMPARE(StoredFlag(db->connection(), 103), 0);
    QVERIFY(!w.Actions()->actZapisz->isEnabled());
  }

  void t2PositionsOnId() {
    TestT2 w(*ds);
    // PositionId set before show makes the first open land on row 103. PrzejdzDoId reports false
    // for ids that no row has.
    w.PositionId = 103;
    w.show();
    QCOMPARE(ds->field(QStringLiteral("t_id")).asInteger(), 103);
    QVERIFY(!w.PrzejdzDoId(0));
    QVERIFY(!w.PrzejdzDoId(999));
  }

  void deleteAnsweredNoChangesNothing() {
    ScriptedMessages messages;
    // The scripted answer "no" to the delete question must leave both the dataset and the table
    // with 4 rows.
    messages.answers << false;
    TestT2 w(*ds);
    w.show();
    w.Actions()->actAUUsun->trigger();
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Usunąć bieżący zapis?")});
    QCOMPARE(ds->recordCount(), 4);
    QCOMPARE(db->connection().queryValue(QStringLiteral("SELECT COUNT(*) FROM tst")).toInt(), 4);
  }

  void t1ClosingSavesPendingRow() {
    TestT1 w(*ds);
    w.show();
    w.Actions()->actDodaj->trigger();
    QCOMPARE(ds->state(), DatasetState::Insert);
    ds->field(QStringLiteral("t_nazwa")).setValue(QStringLiteral("Nowa"));
    // Closing T1 with a pending insert saves it, so close succeeds and the row reaches the table.
    // It is then deleted to keep the seed data.
    QVERIFY(w.close());
    QCOMPARE(db->connection().queryValue(QStringLiteral("SELECT COUNT(*) FROM tst WHERE t_nazwa = 'Nowa'")).toInt(), 1);
    db->connection().execute(QStringLiteral("DELETE FROM tst WHERE t_nazwa = 'Nowa'"));
  }

  void t1ClosingWithRefusedRowStaysOpen() {
    ScriptedMessages messages;
    TestT1 w(*ds);
    w.show();
    // The name is left empty, so the save refused on close shows one message, close returns false,
    // and the insert stays pending. The cancel at the end clears it for cleanup.
    w.Actions()->actDodaj->trigger();  // name left empty: required
    QVERIFY(!w.close());
    QCOMPARE(ds->state(), DatasetState::Insert);
    QCOMPARE(messages.shown.size(), 1);
    ds->cancel();
  }

  void itemKeepsDataAfterRefusedSave() {
    ScriptedMessages messages;
    ds->open();
    TbcDictItem item;
    item.SetDataset(ds);
    ds->insert();
    ds->field(QStringLiteral("t_lp")).setValue(77);  // the required name is missing
    item.show();
    // accept with the required name missing must leave the item open and keep the typed value 77.
    // reject then cancels the insert without writing anything.
    item.accept();
    QVERIFY(item.isVisible());
    QCOMPARE(ds->state(), DatasetState::Insert);
    QCOMPARE(ds->field(QStringLiteral("t_lp")).asInteger(), 77);
    QCOMPARE(messages.shown.size(), 1);
    item.reject();
    QVERIFY(!item.isVisible());
    QCOMPARE(ds->state(), DatasetState::Browse);
    QCOMPARE(db->connection().queryValue(QStringLiteral("SELECT COUNT(*) FROM tst")).toInt(), 4);
  }

  void bookReturnsToEditedRow() {
    TbcKsiegaEF book;
    book.SetData(nullptr, ds, QStringLiteral("t_id"));
    book.show();
    QVERIFY(ds->locate(QStringLiteral("t_id"), 102));
    RenamingItem item;
    // The renaming item saves and closes itself. The book must come back on row 102 with the new
    // name both in the dataset and stored. The old name is restored afterwards.
    book.EdytujPozycje(item);
    QCOMPARE(ds->field(QStringLiteral("t_id")).asInteger(), 102);
    QCOMPARE(ds->field(QStringLiteral("t_nazwa")).asString(), QStringLiteral("Zmieniona"));
    QCOMPARE(StoredValue(db->connection(), QStringLiteral("SELECT t_nazwa FROM tst WHERE t_id = :id"), 102).toString(),
             QStringLiteral("Zmieniona"));
    db->connection().execute(QStringLiteral("UPDATE tst SET t_nazwa = 'abeta' WHERE t_id = 102"));
  }

  void mdT2CancelDiscardsBothRows() {
    Dataset detail(&db->connection());
    SetupDetailList(detail);
    TbcDlgMD_T2 dialog;
    dialog.UstawDane(nullptr, ds, &detail);
    QVERIFY(ds->locate(QStringLiteral("t_id"), 101));
    // The master row is put in edit before the dialog opens and the detail row after. Cancel must
    // return both to browse and store neither change.
    ds->edit();
    ds->field(QStringLiteral("t_nazwa")).setValue(QStringLiteral("Mistrz"));
    dialog.show();
    detail.edit();
    detail.field(QStringLiteral("td_opis")).setValue(QStringLiteral("szczegół"));
    dialog.btnAnuluj->click();
    QCOMPARE(ds->state(), DatasetState::Browse);
    QCOMPARE(detail.state(), DatasetState::Browse);
    QCOMPARE(StoredValue(db->connection(), QStringLiteral("SELECT t_nazwa FROM tst WHERE t_id = :id"), 101).toString(),
             QStringLiteral("Alfa"));
    QCOMPARE(StoredValue(db->connection(), QStringLiteral("SELECT td_opis FROM tst_d WHERE td_id = :id"), 1).toString(),
             QStringLiteral("pierwszy"));
  }

  void mdT2ShortcutsReachTheirOwnRow() {
    // The master toolbar and the detail grid share shortcuts; each acts where the focus is.
    Dataset detail(&db->connection());
    SetupDetailList(detail);
    TbcDlgMD_T2 dialog;
    dialog.UstawDane(nullptr, ds, &detail);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.pnlD->grid->setFocus();
    // Focus is in the detail grid, so Ctrl+P edits only the detail, Ctrl+Alt+C cancels it, and
    // Ctrl+D inserts into it, while the master stays in browse.
    QTest::keyClick(dialog.pnlD->grid, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(detail.state(), DatasetState::Edit);
    QCOMPARE(ds->state(), DatasetState::Browse);
    QTest::keyClick(dialog.pnlD->grid, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(detail.state(), DatasetState::Browse);
    QTest::keyClick(dialog.pnlD->grid, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(detail.state(), DatasetState::Insert);
    detail.cancel();
    // A line edit inside the master panel moves the focus there, so the same Ctrl+P now edits the
    // master and not the detail.
    auto *field = new QLineEdit(dialog.pnlMaster);
    field->show();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(ds->state(), DatasetState::Edit);
    QCOMPARE(detail.state(), DatasetState::Browse);
    ds->cancel();
  }

  void chooserReturnsPick() {
    auto *w = new TestT1(*ds);
    w->SetChooserMode();
    // The timer is armed before Choose and fires from the event loop while Choose is waiting. It
    // moves to row 104 and clicks the pick button, so Choose returns true with the dataset on 104.
    QTimer::singleShot(0, w, [w] {
      QVERIFY(ds_locate(w));
      w->ChooserButtons()->btnWybierz->click();
    });
    QVERIFY(w->Choose());
    QCOMPARE(ds->field(QStringLiteral("t_id")).asInteger(), 104);
    delete w;
  }

private:
  // The static helper lets the lambda reach the window's dataset through the pointer it captured.
  static bool ds_locate(TestT1 *w) { return w->DataSet()->locate(QStringLiteral("t_id"), 104); }
};

QTEST_MAIN(TestFramework)
#include "tst_framework.moc"
