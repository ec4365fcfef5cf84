// The entity and permit windows, headless: the item window's save check and
// location chooser, REGON keys, the entity chooser and the permit choosers.
#include "app/windows/mainwindow.h"
#include "delivereddb.h"
#include "dict/dmdict.h"
#include "entities/dmf_podmioty.h"
#include "entities/windows/entitywindows.h"
#include "entities/windows/podmiot.h"
#include "entities/windows/podmioty.h"
#include "entities/windows/pozwolenia.h"
#include "entities/windows/pozwolenie.h"
#include "entities/windows/wyblok.h"
#include "entities_testdata.h"
#include "errors.h"
#include "modalhelper.h"
#include "scriptedmessages.h"
#include "ui/framework/chooserbuttons.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <memory>

// Test functions share one delivered database and the county found in initTestCase, so nothing
// here can run before initTestCase has filled m_db and m_county.
class TestEntitiesWindows : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();

  void entityWithoutLocationStaysOpenThenSaves();
  void regonTakesDigitsAndBackspaceOnly();
  void locationChooserWithAddress();
  void locationChooserRefusesCountyWithoutCommune();
  void entityChooserListsActiveEntitiesOnly_data();
  void entityChooserListsActiveEntitiesOnly();
  void permitAddedInChooserCanBeChosenAtOnce();
  void wastePermitKindNameCurrentAfterEdit();
  void podmiotyOpensFromTheMenu();

private:
  // Only valid once initTestCase has created m_db. Before that it dereferences an empty pointer.
  Connection &conn() { return m_db->connection(); }
  std::unique_ptr<DeliveredDatabase> m_db;
  // A county that has at least two communes. The tests take its voivodeship, county and commune
  // ids from here instead of hard-coding them.
  CountyWithCommunes m_county;
};

void TestEntitiesWindows::initTestCase() {
  m_db = std::make_unique<DeliveredDatabase>();
  QVERIFY2(m_db->isValid(), qPrintable(m_db->error()));
  try {
    // The lookup can throw. The catch turns the exception text into the failure message of the
    // whole test case.
    m_county = FindCountyWithTwoCommunes(conn());
  } catch (const std::exception &e) {
    QFAIL(qPrintable(ExceptionText(e)));
  }
}

// The Add action opens TPodmiot modally. A save with only a name must be refused with
// NoEntityLocationMessage while the window stays open. Picking a location in TWybLok then lets the
// second save close the window with the new row stored.
void TestEntitiesWindows::entityWithoutLocationStaysOpenThenSaves() {
  // Message boxes shown during the test are recorded here and read back through texts() and shown,
  // so a refused save cannot block the run.
  ScriptedMessages msgs;
  TPodmioty list(conn());
  list.show();
  bool stayedOpen = false;
  QString chooserCaption;
  WhenModal<TPodmiot>([&](TPodmiot *item) {
    QTest::keyClicks(item->edtNazwa, "Huta Szkla");
    item->btnZapisz->click();
    // Read straight after the first save. If that save had closed the window, this would be false.
    stayedOpen = item->isVisible();
    // Registered for the chooser that btnLokalizacja opens. Clicking OK accepts whatever location
    // the chooser starts on.
    WhenModal<TWybLok>([&](TWybLok *chooser) {
      chooserCaption = chooser->windowTitle();
      chooser->btnOK->click();
    });
    item->btnLokalizacja->click();
    item->btnZapisz->click();
    if (item->isVisible())
      item->reject();  // a refused save fails the checks below instead of hanging
  });
  // Runs the whole scripted sequence above, including the nested chooser, before returning.
  list.Actions()->actDodaj->trigger();

  QVERIFY(stayedOpen);
  QCOMPARE(chooserCaption, QString("Wybierz lokalizację ..."));
  // Exactly one message is expected, from the refused first save. The second save must produce
  // none.
  QCOMPARE(msgs.texts(), QStringList{NoEntityLocationMessage});
  QCOMPARE(msgs.shown[0].caption, QString("Błąd"));
  // Once the dialog has closed, the list's dataset is back in Browse with the new entity as the
  // current row.
  Dataset &ds = list.dm->qryPodmioty;
  QCOMPARE(ds.state(), DatasetState::Browse);
  QCOMPARE(ds.value("pdm_nazwa").toString(), QString("Huta Szkla"));
  // Without a location the chooser starts at the first rows; the grid shows the
  // commune with its kind until the list is re-read.
  const QueryResult first = conn().query(
      "SELECT FIRST 1 gm_id FROM gminy INNER JOIN rodzaje_jednostek_teryt ON rjt_id = gm_rjt_id"
      " WHERE gm_f_aktualny = 1 AND gm_pow_id = (SELECT FIRST 1 pow_id FROM powiaty WHERE pow_f_aktualny = 1"
      "   AND pow_woj_id = (SELECT FIRST 1 woj_id FROM wojewodztwa WHERE woj_f_aktualny = 1 ORDER BY woj_lp)"
      "   ORDER BY pow_lp) ORDER BY gm_lp");
  // The new row's id, taken from the dataset, is used to read the stored commune straight from the
  // table.
  const int id = ds.value("pdm_id").toInt();
  QCOMPARE(conn().queryValue("SELECT pdm_gm_id FROM podmioty WHERE pdm_id = :id", {{"id", id}}).toInt(),
           first.value(0, "gm_id").toInt());
  // Only the closing parenthesis is checked, not the exact commune text.
  QVERIFY(ds.value("gm_nazwa").toString().endsWith(")"));
}

// Typing "12a-3 x4" must leave only the four digits "1234". Backspace must still delete, and the
// edited value must reach the pdm_regon field.
void TestEntitiesWindows::regonTakesDigitsAndBackspaceOnly() {
  try {
    // The dataset is opened and put into insert state before TPodmiot is built, because the window
    // edits the current record of qryPodmioty.
    TdmfPodmioty dm(conn());
    dm.qryPodmioty.open();
    dm.qryPodmioty.insert();
    TPodmiot item(dm);
    item.show();
    QTest::keyClicks(item.edtRegon, "12a-3 x4");
    QCOMPARE(item.edtRegon->text(), QString("1234"));
    QTest::keyClick(item.edtRegon, Qt::Key_Backspace);
    QCOMPARE(item.edtRegon->text(), QString("123"));
    QCOMPARE(dm.qryPodmioty.value("pdm_regon").toString(), QString("123"));
    // Rejecting leaves the inserted record unsaved.
    item.reject();
  } catch (const std::exception &e) {
    QFAIL(qPrintable(ExceptionText(e)));
  }
}

// Confirming the address chooser writes both the edited address and the commune back into the
// location and returns true. Cancelling the plain chooser returns false and leaves the commune as
// it was.
void TestEntitiesWindows::locationChooserWithAddress() {
  TrLokalizacja location{{m_county.wojId, "W"}, {m_county.powId, "P"}, {m_county.secondGmId, "G"}, "Rynek 1"};
  QString shownAddress;
  WhenModal<TWybLokIAdr>([&](TWybLokIAdr *chooser) {
    shownAddress = chooser->edtAdres->text();
    chooser->edtAdres->setText("Rynek 2");
    chooser->btnOK->click();
  });
  QVERIFY(WybierzLokalizacjeIAdres(location));
  QCOMPARE(shownAddress, QString("Rynek 1"));
  QCOMPARE(location.Gm.id, m_county.secondGmId);
  QCOMPARE(location.Adres, QString("Rynek 2"));

  // A copy taken so the cancelled choice can be compared against it.
  const TrLokalizacja before = location;
  WhenModal<TWybLok>([](TWybLok *chooser) { chooser->btnAnuluj->click(); });
  QVERIFY(!WybierzLokalizacje(location));
  QCOMPARE(location.Gm, before.Gm);
}

// With every active commune of the county switched off, OK must show "Nie wybrano gminy." and keep
// the chooser open. Cancelling then returns false and the location keeps its commune.
void TestEntitiesWindows::locationChooserRefusesCountyWithoutCommune() {
  ScriptedMessages msgs;
  try {
    // The ids are collected first, so the guard below reactivates exactly the communes this test
    // switched off.
    const QueryResult active = conn().query("SELECT gm_id FROM gminy WHERE gm_pow_id = :pow AND gm_f_aktualny = 1",
                                            {{"pow", m_county.powId}});
    for (const QVariantList &row : active.rows)
      SetCommuneActive(conn(), row[0].toInt(), false);
    // The guard runs on every exit from this scope, including a failed QCOMPARE returning early or
    // a thrown exception, so later tests see the communes active again.
    auto restore = qScopeGuard([&] {
      for (const QVariantList &row : active.rows)
        SetCommuneActive(conn(), row[0].toInt(), true);
    });
    // The dictionary datasets are closed after the update, so the chooser does not work from rows
    // read while the communes were still active.
    for (Dataset *ds : {&m_db->dict().qryGm, &m_db->dict().qryPow, &m_db->dict().qryWoj})
      ds->close();
    TrLokalizacja location{{m_county.wojId, "W"}, {m_county.powId, "P"}, {m_county.firstGmId, "G"}, {}};
    bool stayedOpen = false;
    WhenModal<TWybLok>([&](TWybLok *chooser) {
      chooser->btnOK->click();
      // Read before the cancel click, which closes the chooser.
      stayedOpen = chooser->isVisible();
      chooser->btnAnuluj->click();
    });
    QVERIFY(!WybierzLokalizacje(location));
    QVERIFY(stayedOpen);
    QCOMPARE(msgs.texts(), QStringList{"Nie wybrano gminy."});
    QCOMPARE(location.Gm.id, m_county.firstGmId);
  } catch (const std::exception &e) {
    QFAIL(qPrintable(ExceptionText(e)));
  }
}

// The chooser starts either on an active entity or on a retired one.
void TestEntitiesWindows::entityChooserListsActiveEntitiesOnly_data() {
  QTest::addColumn<bool>("positionOnActive");
  QTest::newRow("statement's entity active") << true;
  QTest::newRow("statement's entity retired") << false;
}

// Two active entities and one retired entity are inserted. The retired one must not be listed.
// Started on an active id, the chooser must sit on that row. Started on the retired id, it must
// fall back to record 0.
void TestEntitiesWindows::entityChooserListsActiveEntitiesOnly() {
  QFETCH(bool, positionOnActive);
  try {
    InsertEntity(conn(), "Aktywny A", m_county.firstGmId);
    const int active = InsertEntity(conn(), "Aktywny B", m_county.firstGmId);
    const int retired = InsertEntity(conn(), "Nieaktywny", m_county.firstGmId, false);
    TPodmiotyLW chooser(conn(), positionOnActive ? active : retired);
    QStringList listed;
    int current = 0;
    WhenModal<TPodmiotyLW>([&](TPodmiotyLW *lw) {
      Dataset *ds = lw->DataSet();
      current = ds->value("pdm_id").toInt();
      // The position is saved and restored around the walk, because the walk leaves the cursor at
      // eof and the choice would then not be the starting row.
      const int row = ds->recNo();
      for (ds->first(); !ds->eof(); ds->next())
        listed << ds->value("pdm_nazwa").toString();
      ds->moveTo(row);
      lw->ChooserButtons()->btnWybierz->click();
    });
    QVERIFY(chooser.Choose());
    // The trailing space is part of the expected title.
    QCOMPARE(chooser.windowTitle(), QString("Wybierz podmiot "));
    QVERIFY(listed.contains("Aktywny B"));
    QVERIFY(!listed.contains("Nieaktywny"));
    if (positionOnActive)
      QCOMPARE(current, active);
    else
      QCOMPARE(chooser.DataSet()->recNo(), 0);
    // After Choose the dataset stays on the row that was chosen.
    QCOMPARE(chooser.DataSet()->value("pdm_id").toInt(), current);
  } catch (const std::exception &e) {
    QFAIL(qPrintable(ExceptionText(e)));
  }
}

// For an entity without permits, a permit added from inside the chooser must be choosable straight
// away. The permit of another entity, "OBCE/1", must never appear in this list.
void TestEntitiesWindows::permitAddedInChooserCanBeChosenAtOnce() {
  try {
    ScriptedMessages msgs;
    const int pdmId = InsertEntity(conn(), "Bez pozwoleń", m_county.firstGmId);
    InsertPermit(conn(), "pozwolenia_gp", InsertEntity(conn(), "Inny", m_county.firstGmId), "OBCE/1");
    TPozwoleniaGpLW chooser(conn(), pdmId, 0);
    bool emptyAtStart = false;
    WhenModal<TPozwoleniaGpLW>([&](TPozwoleniaGpLW *lw) {
      // An empty list here shows that the other entity's permit was filtered out.
      emptyAtStart = lw->DataSet()->isEmpty();
      WhenModal<TPozwGp>([](TPozwGp *item) {
        QTest::keyClicks(item->edtNumer, "N/2012");
        QTest::keyClicks(item->edtOrganWyd, "Wojewoda");
        item->edtTermObow0->setDate(QDate(2012, 1, 1));
        item->edtTermObow1->setDate(QDate(2019, 12, 31));
        item->btnZapisz->click();
        if (item->isVisible())
          item->reject();
      });
      lw->Actions()->actDodaj->trigger();
      lw->ChooserButtons()->btnWybierz->click();
    });
    QVERIFY(chooser.Choose());
    QVERIFY(emptyAtStart);
    // Any message at all counts as a failure, and its text is printed.
    QVERIFY2(msgs.shown.isEmpty(), qPrintable(msgs.texts().join('\n')));
    Dataset *ds = chooser.DataSet();
    QCOMPARE(ds->recordCount(), 1);
    QCOMPARE(ds->value("pwgp_numer").toString(), QString("N/2012"));
    // The issue date is never typed in the dialog, yet it must equal today's date.
    QCOMPARE(ds->field("pwgp_data_wyd").asDate(), QDate::currentDate());
    // The new permit must belong to the chooser's entity, not to the other one.
    QCOMPARE(ds->value("pwgp_pdm_id").toInt(), pdmId);
  } catch (const std::exception &e) {
    QFAIL(qPrintable(ExceptionText(e)));
  }
}

// A permit inserted with kind 101 must show that kind in the edit dialog. After it is changed to
// "Pozwolenie zintegrowane" and saved, the list must show the new kind name on the same row.
void TestEntitiesWindows::wastePermitKindNameCurrentAfterEdit() {
  try {
    const int pdmId = InsertEntity(conn(), "Składowisko", m_county.firstGmId);
    const int permit = InsertPermit(conn(), "decyzje_odpd", pdmId, "Z/1", 101);
    TZezwoleniaOdpd list(conn(), pdmId);
    list.show();
    QCOMPARE(list.DataSet()->value("dcodpd_id").toInt(), permit);
    int shownKind = 0;
    WhenModal<TZezwOdpd>([&](TZezwOdpd *item) {
      // The combo stores a TScIdName as item data. Only its id is compared.
      shownKind = item->cmbRodzaj->currentData().value<TScIdName>().id;
      const int integrated = item->cmbRodzaj->findText("Pozwolenie zintegrowane");
      item->cmbRodzaj->setCurrentIndex(integrated);
      // In Qt, setCurrentIndex emits only currentIndexChanged, not activated. The signal is
      // emitted here by hand so that code tied to a user's choice also runs.
      emit item->cmbRodzaj->activated(integrated);
      item->btnZapisz->click();
      if (item->isVisible())
        item->reject();
    });
    list.Actions()->actPopraw->trigger();
    QCOMPARE(shownKind, 101);
    // The list must stay on the edited permit after the edit.
    QCOMPARE(list.DataSet()->value("dcodpd_id").toInt(), permit);
    QCOMPARE(list.DataSet()->value("rdodpd_nazwa").toString(), QString("Pozwolenie zintegrowane"));
  } catch (const std::exception &e) {
    QFAIL(qPrintable(ExceptionText(e)));
  }
}

void TestEntitiesWindows::podmiotyOpensFromTheMenu() {
  try {
    // Each call of the lambda returns the test database's connection. Registration happens before
    // TMain is built.
    RegisterEntityWindows([this]() -> Connection & { return conn(); });
    TMain main(conn());
    QAction *action = main.Action(QStringLiteral("actPodmioty"));
    QVERIFY(action->isEnabled());
    action->trigger();
    // One trigger must open exactly one MDI child, whose widget must be a TPodmioty.
    QCOMPARE(main.ChildWindows().size(), 1);
    auto *podmioty = qobject_cast<TPodmioty *>(main.ChildWindows().first()->widget());
    QVERIFY(podmioty);
    QCOMPARE(podmioty->windowTitle(), QString("Podmioty"));
    QCOMPARE(podmioty->mnuSlownik->title(), QString("&Podmioty"));
    QCOMPARE(podmioty->DataSet(), &podmioty->dm->qryPodmioty);
  } catch (const std::exception &e) {
    QFAIL(qPrintable(ExceptionText(e)));
  }
}

QTEST_MAIN(TestEntitiesWindows)
#include "tst_entities_windows.moc"
