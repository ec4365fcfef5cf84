/*
 * Builds the OK/Anuluj dialog frame: an empty body layout for subclasses to fill, stretched above
 * a right-aligned button row.
 */
#include "ui/framework/bcdialogt1.h"

#include "ui/framework/appwindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TbcDialogT1::TbcDialogT1(QWidget *parent)
    : QDialog(parent ? parent : AppMainWindow()), btnOK(new QPushButton(QStringLiteral("OK"), this)),
      btnAnuluj(new QPushButton(QStringLiteral("Anuluj"), this)), body_(new QVBoxLayout) {
  setWindowTitle(QStringLiteral("Dialog ..."));
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(body_, 1);
  layout->addLayout(ButtonRow({btnOK, btnAnuluj}));
}
