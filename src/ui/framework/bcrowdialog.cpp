/*
 * Implements the row dialog's save-or-cancel close. accept() posts each bound dataset that is
 * editing, in the order bound, and closes only when SaveRows succeeds. done() with any other
 * result cancels editing on every bound dataset before closing. Derived dialogs bind their
 * datasets with SetRowDatasets and put their controls into Body().
 */
#include "ui/framework/bcrowdialog.h"

#include "common/errors.h"
#include "platform/db/dataset.h"
#include "platform/db/recordhelpers.h"
#include "ui/framework/appwindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TbcRowDialog::TbcRowDialog(QWidget *parent)
    : QDialog(parent ? parent : AppMainWindow()), btnZapisz(new QPushButton(QStringLiteral("&Zapisz"), this)),
      btnAnuluj(new QPushButton(QStringLiteral("&Anuluj"), this)), body_(new QVBoxLayout) {
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(body_, 1);
  layout->addLayout(ButtonRow({btnZapisz, btnAnuluj}));
  btnZapisz->setAutoDefault(false);
  btnAnuluj->setAutoDefault(false);
  connect(btnZapisz, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

void TbcRowDialog::SetRowDatasets(const QList<Dataset *> &datasets) {
  datasets_.clear();
  // Each entry is held as a QPointer, so a dataset destroyed after binding reads as null.
  for (Dataset *ds : datasets)
    datasets_.append(ds);
}

// Null entries, never set or since destroyed, are left out.
QList<Dataset *> TbcRowDialog::RowDatasets() const {
  QList<Dataset *> result;
  for (const auto &ds : datasets_)
    if (ds)
      result.append(ds);
  return result;
}

// The result of one RunGuarded over all posts is returned; false keeps accept() from closing.
bool TbcRowDialog::SaveRows() {
  return RunGuarded([this] {
    for (Dataset *ds : RowDatasets())
      PostIfEditing(ds);
  });
}

void TbcRowDialog::accept() {
  if (SaveRows())
    QDialog::accept();
}

void TbcRowDialog::done(int result) {
  // An accepted close skips cancelling because accept() has already posted.
  if (result != QDialog::Accepted)
    RunGuarded([this] {
      for (Dataset *ds : RowDatasets())
        CancelIfEditing(ds);
    });
  QDialog::done(result);
}
