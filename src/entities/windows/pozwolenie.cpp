/*
 * Item dialogs of the permit registers. TbcPozwolenie lays out the shared form: number, issue
 * date, authority and the validity range, with field names built from the register prefix. The
 * subclasses supply only the prefix, the caption, and whether the hints speak of a permit or a
 * decision. TZezwOdpd adds a kind combo filled from the dictionary module. It writes the kind the
 * user picks into the row and reselects the row's kind each time the dialog is shown.
 */
#include "entities/windows/pozwolenie.h"

#include "common/errors.h"
#include "common/idname.h"
#include "dict/dmdict.h"
#include "entities/windows/dateedit.h"
#include "platform/db/dataset.h"
#include "platform/db/recordhelpers.h"
#include "ui/framework/dbcontrols.h"
#include "ui/framework/idnamecombo.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
QLineEdit *boundEdit(QWidget *parent, Dataset &dataset, const QString &field, int maxLength, const QString &hint)
{
  auto *edit = new QLineEdit(parent);
  // A maxLength of 0 or less leaves QLineEdit's own default limit.
  if (maxLength > 0)
    edit->setMaxLength(maxLength);
  edit->setToolTip(hint);
  BindLineEdit(edit, &dataset, field);
  return edit;
}

QDateEdit *dateEdit(QWidget *parent, Dataset &dataset, const QString &field)
{
  auto *edit = new QDateEdit(parent);
  // Dates use a QDateEdit bound through BindDateEdit, so a null date shows blank instead of being
  // refused as half-typed text.
  BindDateEdit(edit, &dataset, field);
  return edit;
}
}  // namespace

TbcPozwolenie::TbcPozwolenie(Dataset &dataset, const QString &prefix, PermitDocument document,
                             const QString &caption, QWidget *parent)
    : TbcDictItem(parent), form(new QFormLayout) {
  setWindowTitle(caption);
  SetDataset(&dataset);
  const bool decision = document == PermitDocument::Decyzja;
  // E.g. the prefix "pwgp" binds this edit to pwgp_numer.
  edtNumer = boundEdit(this, dataset, prefix + "_numer", 40,
                       decision ? QStringLiteral("Numer decyzji (dokumentu)") : QStringLiteral("Numer pozwolenia (dokumentu)"));
  edtDataWyd = dateEdit(this, dataset, prefix + "_data_wyd");
  edtOrganWyd = boundEdit(this, dataset, prefix + "_organ_wyd", 128,
                          decision ? QStringLiteral("Organ, który wydał dane decyzji")
                                   : QStringLiteral("Organ, który wydał dane pozwolenie"));
  edtTermObow0 = dateEdit(this, dataset, prefix + "_term_obow_0");
  edtTermObow1 = dateEdit(this, dataset, prefix + "_term_obow_1");
  form->addRow(QStringLiteral("Nr:"), edtNumer);
  form->addRow(QStringLiteral("Data wyd.:"), edtDataWyd);
  form->addRow(QStringLiteral("Organ wyd.:"), edtOrganWyd);
  // The two validity dates share one form row: from-date, "do", to-date.
  auto *validity = new QHBoxLayout;
  validity->addWidget(edtTermObow0);
  validity->addWidget(new QLabel(QStringLiteral("do"), this));
  validity->addWidget(edtTermObow1);
  validity->addStretch(1);
  form->addRow(QStringLiteral("Data obowiązywania od"), validity);
  Body()->addLayout(form);
  resize(520, 220);
}

TPozwGp::TPozwGp(Dataset &dataset, QWidget *parent)
    : TbcPozwolenie(dataset, QStringLiteral("pwgp"), PermitDocument::Pozwolenie,
                    QStringLiteral("Pozwolenie na wprowadzanie gazu lub pyłu do powietrza"), parent) {}

TPozWp::TPozWp(Dataset &dataset, QWidget *parent)
    : TbcPozwolenie(dataset, QStringLiteral("pwp"), PermitDocument::Pozwolenie,
                    QStringLiteral("Pozwolenie wodnoprawne"), parent) {}

TDecOdpd::TDecOdpd(Dataset &dataset, QWidget *parent)
    : TbcPozwolenie(dataset, QStringLiteral("dcodpd"), PermitDocument::Decyzja,
                    QStringLiteral("Decyzja zatwierdzająca instrukcję eksploatacji składowiska"), parent) {}

TZezwOdpd::TZezwOdpd(Dataset &dataset, QWidget *parent)
    : TbcPozwolenie(dataset, QStringLiteral("dcodpd"), PermitDocument::Decyzja,
                    QStringLiteral("Zezwolenie lub decyzja odnośnie składowania odpadów"), parent),
      cmbRodzaj(new QComboBox(this)) {
  if (!dmfDict)
    throw std::logic_error("the dictionary data module does not exist");
  Dataset &kinds = dmfDict->qryRdzZezwSklOdpd;
  // The kinds dataset is filtered before the combo is filled, so the combo offers only the rows
  // that this filter lets through.
  SetActiveFilter(kinds, 1);
  FillIdNameCombo(cmbRodzaj, kinds, QStringLiteral("rdodpd_id"), QStringLiteral("rdodpd_nazwa"), 0);
  // QComboBox::activated fires only when the user picks an item, not on setCurrentIndex. The
  // selection made in showEvent therefore never puts the row into editing.
  connect(cmbRodzaj, &QComboBox::activated, this, [this, &dataset] {
    RunGuarded([&] {
      EnsureEditing(&dataset);
      dataset.field(QStringLiteral("dcodpd_rdodpd_id")).setValue(SelectedId(cmbRodzaj));
    });
  });
  form->insertRow(0, QStringLiteral("Rodzaj zezwolenia/decyzji:"), cmbRodzaj);
}

void TZezwOdpd::showEvent(QShowEvent *event) {
  // The list inserts or edits the row after creating this window.
  const int kind = DataSet()->field(QStringLiteral("dcodpd_rdodpd_id")).asInteger();
  // The combo starts with nothing selected, so a kind id that matches no item (such as 0 on a new
  // row) leaves it blank.
  cmbRodzaj->setCurrentIndex(-1);
  for (int i = 0; i < cmbRodzaj->count(); ++i)
    if (cmbRodzaj->itemData(i).value<TScIdName>().id == kind)
      cmbRodzaj->setCurrentIndex(i);
  TbcPozwolenie::showEvent(event);
}
