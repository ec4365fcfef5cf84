/*
 * TSearchDLG is a small modal dialog: a caption label, a text field, a clear button and OK. Every
 * text change calls Find, which moves the dataset by a partial, case-insensitive locate on the
 * search field. Enter, OK and Esc all accept the dialog, so the dataset stays wherever the last
 * locate left it. Run builds the dialog with delete-on-close and blocks in exec().
 */
#include "ui/framework/searchdlg.h"

#include "common/errors.h"
#include "platform/db/dataset.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

TSearchDLG::TSearchDLG(Dataset *dataset, const TrSearchData &search, QWidget *owner)
    : QDialog(owner), lblCaption(new QLabel(this)), edtSearch(new QLineEdit(this)), dataset_(dataset),
      search_(search) {
  setWindowTitle(QStringLiteral("Wyszukiwanie po kolumnie ") + search.Caption);
  lblCaption->setText(search.Caption + QStringLiteral(":"));
  lblCaption->setBuddy(edtSearch);
  edtSearch->setToolTip(QStringLiteral("Wpisz szukaną frazę"));
  edtSearch->setMinimumWidth(220);
  auto *clear = new QToolButton(this);
  clear->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
  clear->setToolTip(QStringLiteral("Wyczyść pole poszukiwanej frazy"));
  clear->setObjectName(QStringLiteral("btnClear"));
  auto *ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setToolTip(QStringLiteral("Zakończ szukanie podanej frazy"));
  // OK is not an auto-default button; Enter in the text field accepts through returnPressed
  // instead.
  ok->setAutoDefault(false);

  auto *layout = new QHBoxLayout(this);
  layout->addWidget(lblCaption);
  layout->addWidget(edtSearch, 1);
  layout->addWidget(clear);
  layout->addWidget(ok);
  // The size is fixed to the layout's preferred size, taken after all four widgets are added.
  setFixedSize(sizeHint());

  connect(edtSearch, &QLineEdit::textChanged, this, &TSearchDLG::Find);
  connect(edtSearch, &QLineEdit::returnPressed, this, &QDialog::accept);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(clear, &QToolButton::clicked, this, [this] {
    edtSearch->clear();
    edtSearch->setFocus();
  });
  // Centres the dialog on its owner: the owner's centre in global coordinates minus the dialog's
  // own centre.
  if (owner)
    move(owner->mapToGlobal(owner->rect().center()) - rect().center());
}

void TSearchDLG::Run(QWidget *owner, Dataset *dataset, const TrSearchData &search) {
  auto *dialog = new TSearchDLG(dataset, search, owner);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->exec();
}

void TSearchDLG::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    accept();  // Esc ends the search too; the list stays on the found row
    return;
  }
  QDialog::keyPressEvent(event);
}

void TSearchDLG::Find(const QString &text) {
  // A closed dataset, a missing search field or empty text does nothing, so clearing the text
  // leaves the current row in place.
  if (!dataset_ || !dataset_->isActive() || search_.FieldName.isEmpty() || text.isEmpty())
    return;
  RunGuarded([&] {
    // Errors from locate are reported through RunGuarded and do not close the dialog.
    dataset_->locate(search_.FieldName, text, LocateCaseInsensitive | LocatePartialKey);
  });
}
