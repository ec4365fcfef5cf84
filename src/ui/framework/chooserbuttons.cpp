/*
 * Lays out the chooser's right-aligned pick and cancel buttons and re-emits their clicks as Chosen
 * and Cancelled; SetBrowseOnly reduces the pair to a single close button.
 */
#include "ui/framework/chooserbuttons.h"

#include <QHBoxLayout>
#include <QPushButton>

TbcChooserButtons::TbcChooserButtons(QWidget *parent)
    : QWidget(parent), btnWybierz(new QPushButton(QStringLiteral("&Wybierz"), this)),
      btnZrezygnuj(new QPushButton(QStringLiteral("&Zrezygnuj"), this)) {
  btnWybierz->setToolTip(QStringLiteral("Wybierz element"));
  btnZrezygnuj->setToolTip(QStringLiteral("Zrezygnuj z wyboru"));
  // Wybierz is the default button, so Enter in the chooser picks.
  btnWybierz->setDefault(true);
  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addStretch(1);
  layout->addWidget(btnWybierz);
  layout->addWidget(btnZrezygnuj);
  connect(btnWybierz, &QPushButton::clicked, this, &TbcChooserButtons::Chosen);
  connect(btnZrezygnuj, &QPushButton::clicked, this, &TbcChooserButtons::Cancelled);
}

void TbcChooserButtons::SetBrowseOnly() {
  btnWybierz->hide();
  btnZrezygnuj->setText(QStringLiteral("Zamknij"));
  // With Wybierz hidden, the close button becomes the default, so Enter closes.
  btnZrezygnuj->setDefault(true);
}
