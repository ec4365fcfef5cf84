/*
 * The permit registers of one entity. TbcPozwolenia holds what they share: the hidden active flag,
 * Bind for caption, key and columns, MakeChooser for the chooser form, and Dodaj/Popraw, which
 * open the item window that the subclass's CreateItem makes. Each register constructor creates its
 * own data module and sets the entity id before binding. The LW subclasses then turn the finished
 * list into a chooser positioned on a given permit.
 */
#include "entities/windows/pozwolenia.h"

#include "entities/dmf_decyzje_odpd.h"
#include "entities/dmf_pozwolenia.h"
#include "entities/windows/pozwolenie.h"
#include "platform/db/recordhelpers.h"
#include "ui/framework/chooserbuttons.h"

#include <QAction>
#include <QPushButton>

TbcPozwolenia::TbcPozwolenia(QWidget *parent) : TbcDictT2(parent) {
  Mode = 0;  // no active flag
  // The action that sets the active flag is hidden, since these lists have no such flag.
  pnl->acts->actUstawAktywny->setVisible(false);
}

void TbcPozwolenia::Bind(Dataset &dataset, const QString &caption, const QString &menuCaption,
                         const QString &keyField, const QStringList &columns) {
  setWindowTitle(caption);
  SetMenuCaption(menuCaption);
  KeyField = keyField;
  SetDataset(&dataset, columns);
  resize(760, 380);
}

void TbcPozwolenia::MakeChooser(const QString &caption, int permitId) {
  setWindowTitle(caption);
  PositionId = permitId;
  SetChooserMode();
  ChooserButtons()->btnWybierz->setToolTip(QStringLiteral("Wybierz"));
}

void TbcPozwolenia::Dodaj() {
  // CreateItem makes a new dialog on each call. The unique_ptr here owns it, so it is destroyed
  // when the edit ends. true means insert.
  const std::unique_ptr<QDialog> item = CreateItem();
  EditInItemWindow(*item, true);
}

void TbcPozwolenia::Popraw() {
  const std::unique_ptr<QDialog> item = CreateItem();
  EditInItemWindow(*item, false);
}

TPozwoleniaGp::TPozwoleniaGp(Connection &connection, int pdmId, QWidget *parent)
    : TbcPozwolenia(parent), dm(new TdmfPozwoleniaGp(connection, this)) {
  // The entity id is set before Bind attaches the dataset, so the list shows only that entity's
  // permits.
  dm->SetPdmId(pdmId);
  Bind(dm->qryPozwGp, QStringLiteral("Pozwolenia na wprowadznie gazów lub pyłów do powietrza"),
       QStringLiteral("&Pozwolenia (gaz lub pył)"), QStringLiteral("pwgp_id"),
       {"pwgp_numer", "pwgp_data_wyd", "pwgp_organ_wyd", "pwgp_term_obow_0", "pwgp_term_obow_1", "pwgp_id"});
}

std::unique_ptr<QDialog> TPozwoleniaGp::CreateItem() { return std::make_unique<TPozwGp>(dm->qryPozwGp, this); }

TPozwoleniaWp::TPozwoleniaWp(Connection &connection, int pdmId, QWidget *parent)
    : TbcPozwolenia(parent), dm(new TdmfPozwoleniaWP(connection, this)) {
  dm->SetPdmId(pdmId);
  Bind(dm->qryPozWP, QStringLiteral("Pozwolenia wodnoprawne"), QStringLiteral("&Pozwolenia wodnoprawne"),
       QStringLiteral("pwp_id"),
       {"pwp_numer", "pwp_data_wyd", "pwp_organ_wyd", "pwp_term_obow_0", "pwp_term_obow_1", "pwp_id"});
}

std::unique_ptr<QDialog> TPozwoleniaWp::CreateItem() { return std::make_unique<TPozWp>(dm->qryPozWP, this); }

TDecyzjeOdpd::TDecyzjeOdpd(Connection &connection, int pdmId, QWidget *parent)
    : TbcPozwolenia(parent), dm(new TdmfDecyzjeOdpd(connection, this)) {
  dm->SetPdmId(pdmId);
  Bind(dm->qryDc, QStringLiteral("Decyzja zatwierdzająca instrukcję eksploatacji składowiska"),
       QStringLiteral("&Decyzje (odpady)"), QStringLiteral("dcodpd_id"),
       {"dcodpd_numer", "dcodpd_data_wyd", "dcodpd_organ_wyd", "dcodpd_term_obow_0", "dcodpd_term_obow_1",
        "dcodpd_id"});
}

std::unique_ptr<QDialog> TDecyzjeOdpd::CreateItem() { return std::make_unique<TDecOdpd>(dm->qryDc, this); }

// Both waste registers use TdmfDecyzjeOdpd, but each window creates its own instance. This one
// lists qryZezwo, which also carries the kind name rdodpd_nazwa.
TZezwoleniaOdpd::TZezwoleniaOdpd(Connection &connection, int pdmId, QWidget *parent)
    : TbcPozwolenia(parent), dm(new TdmfDecyzjeOdpd(connection, this)) {
  dm->SetPdmId(pdmId);
  Bind(dm->qryZezwo,
       QStringLiteral("Zezwolenia odnośnie odzysku lub unieszkodliwiania odpadów/pozwolenia zintegrowane/inne decyzje "),
       QStringLiteral("&Zezwolenia (odpady)"), QStringLiteral("dcodpd_id"),
       {"dcodpd_numer", "dcodpd_organ_wyd", "dcodpd_data_wyd", "dcodpd_term_obow_0", "dcodpd_term_obow_1",
        "rdodpd_nazwa", "dcodpd_id"});
}

std::unique_ptr<QDialog> TZezwoleniaOdpd::CreateItem() { return std::make_unique<TZezwOdpd>(dm->qryZezwo, this); }

void TZezwoleniaOdpd::Dodaj() {
  TbcPozwolenia::Dodaj();
  // After the item window closes, the list is re-read and stays on the row with the same
  // dcodpd_id, so a changed kind name shows up.
  RefreshKeepPosition(dm->qryZezwo, KeyField);
}

void TZezwoleniaOdpd::Popraw() {
  TbcPozwolenia::Popraw();
  RefreshKeepPosition(dm->qryZezwo, KeyField);
}

TPozwoleniaGpLW::TPozwoleniaGpLW(Connection &connection, int pdmId, int pwgpId, QWidget *parent)
    : TPozwoleniaGp(connection, pdmId, parent) {
  // The base constructor has already bound the list. MakeChooser then replaces its caption and
  // positions it on pwgpId.
  MakeChooser(QStringLiteral("Wybierz pozwolenie na wprowadznie gazów lub pyłów do powietrza"), pwgpId);
}

TPozwoleniaWpLW::TPozwoleniaWpLW(Connection &connection, int pdmId, int pwpId, QWidget *parent)
    : TPozwoleniaWp(connection, pdmId, parent) {
  MakeChooser(QStringLiteral("Wybierz pozwolenie wodnoprawne"), pwpId);
}

TDecyzjeOdpdLW::TDecyzjeOdpdLW(Connection &connection, int pdmId, int dcodpdId, QWidget *parent)
    : TDecyzjeOdpd(connection, pdmId, parent) {
  MakeChooser(QStringLiteral("Decyzja zatwierdzająca instrukcję eksploatacji składowiska odpadów "), dcodpdId);
}

TZezwoleniaOdpdLW::TZezwoleniaOdpdLW(Connection &connection, int pdmId, int dcodpdId, QWidget *parent)
    : TZezwoleniaOdpd(connection, pdmId, parent) {
  // windowTitle() is still the caption that Bind set in TZezwoleniaOdpd, so the chooser keeps the
  // register's title.
  MakeChooser(windowTitle(), dcodpdId);
}
