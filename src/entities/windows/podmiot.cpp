/*
 * Builds the dialog for one entity over the data module's qryPodmioty. It has line edits bound to
 * the name, address, REGON and phone fields, and a read-only location group. Double-clicking the
 * group's boxes, or pressing its "..." button, opens the location chooser. The chosen location is
 * written back through the data module after the row is put into editing.
 */
#include "entities/windows/podmiot.h"

#include "common/errors.h"
#include "entities/dmf_podmioty.h"
#include "entities/windows/wyblok.h"
#include "platform/db/recordhelpers.h"
#include "ui/framework/dbcontrols.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

TPodmiot::TPodmiot(TdmfPodmioty &dm, QWidget *parent) : TbcDictItem(parent), dm_(dm) {
  setWindowTitle(QStringLiteral("Podmiot"));
  Dataset *ds = &dm.qryPodmioty;
  SetDataset(ds);

  auto *form = new QFormLayout;
  // Each edit gets a length limit, a hint and a binding to its field. The lambda returns the edit
  // so that the members can be set from it.
  const auto addEdit = [&](const QString &label, const QString &field, int maxLength, const QString &hint) {
    auto *edit = new QLineEdit(this);
    edit->setMaxLength(maxLength);
    edit->setToolTip(hint);
    BindLineEdit(edit, ds, field);
    form->addRow(label, edit);
    return edit;
  };
  edtNazwa = addEdit(QStringLiteral("Nazwa:"), QStringLiteral("pdm_nazwa"), 128, QStringLiteral("Nazwa podmiotu"));
  edtAdres = addEdit(QStringLiteral("Adres:"), QStringLiteral("pdm_adres"), 64, QString());
  edtRegon = addEdit(QStringLiteral("REGON:"), QStringLiteral("pdm_regon"), 14, QStringLiteral("REGON podmiotu"));
  // Digits only: any other character, typed or pasted, is refused.
  edtRegon->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtRegon));
  edtTelefonFaks = addEdit(QStringLiteral("Telefon/faks:"), QStringLiteral("pdm_telefon_faks"), 40,
                           QStringLiteral("Nr telefonu lub faksu"));
  Body()->addLayout(form);

  auto *group = new QGroupBox(QStringLiteral("Lokalizacja podmiotu"), this);
  auto *groupForm = new QFormLayout;
  // The location boxes are read-only and filtered by this window, so the user can change the
  // location only through the chooser.
  const auto addLocationBox = [&](const QString &label, const QString &field) {
    auto *edit = new QLineEdit(group);
    edit->setReadOnly(true);
    SetReadOnlyLook(edit);
    BindLineEdit(edit, ds, field);
    edit->installEventFilter(this);
    groupForm->addRow(label, edit);
    return edit;
  };
  edtWoj = addLocationBox(QStringLiteral("Województwo:"), QStringLiteral("woj_nazwa"));
  edtPow = addLocationBox(QStringLiteral("Powiat:"), QStringLiteral("pow_nazwa"));
  edtGm = addLocationBox(QStringLiteral("Gmina:"), QStringLiteral("gm_nazwa"));
  btnLokalizacja = new QToolButton(group);
  btnLokalizacja->setText(QStringLiteral("..."));
  btnLokalizacja->setToolTip(QStringLiteral("Wybierz lokalizację"));
  connect(btnLokalizacja, &QToolButton::clicked, this, &TPodmiot::WybierzLokalizacje);
  auto *groupLayout = new QHBoxLayout(group);
  groupLayout->addLayout(groupForm, 1);
  groupLayout->addWidget(btnLokalizacja, 0, Qt::AlignTop);
  Body()->addWidget(group);
  resize(520, 300);
}

void TPodmiot::WybierzLokalizacje() {
  // The chooser starts from the row's current location. Only on OK is the row put into editing and
  // given the new location, so a cancelled choice leaves the row untouched.
  RunGuarded([this] {
    TrLokalizacja location = dm_.GetLokalizacja();
    // The leading :: calls the free function from wyblok, not this slot of the same name.
    if (::WybierzLokalizacje(location)) {
      EnsureEditing(&dm_.qryPodmioty);
      dm_.SetLokalizacja(location);
    }
  });
}

bool TPodmiot::eventFilter(QObject *watched, QEvent *event) {
  // Only double clicks on the three location boxes are consumed here; every other event goes to
  // the base class.
  if (event->type() == QEvent::MouseButtonDblClick && (watched == edtWoj || watched == edtPow || watched == edtGm)) {
    WybierzLokalizacje();
    return true;
  }
  return TbcDictItem::eventFilter(watched, event);
}
