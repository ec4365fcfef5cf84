/*
 * Item window that edits or shows the current row of the users dataset. Each control is bound to
 * one au_ field, so typing changes the row, and saving posts it through SaveRows. The red
 * no-password notice follows the au_pw digest: it is recomputed on dataset state changes, resets
 * and row moves, and after Zmień hasło stores a digest. accept and done re-read the list after a
 * successful save of an edited row, or after a close that leaves the row in edit.
 */
#include "auth/windows/appuser.h"

#include "auth/dmfappusers.h"
#include "auth/windows/changepasswd.h"
#include "common/errors.h"
#include "common/security/string_digest.h"
#include "platform/db/dataset.h"
#include "platform/db/recordhelpers.h"
#include "ui/framework/appwindow.h"
#include "ui/framework/dbcontrols.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

TAppUser::TAppUser(Dataset &users, bool readOnly, QWidget *parent)
    : TbcDictItem(parent), edtLogin(new QLineEdit(this)), edtFirstName(new QLineEdit(this)),
      edtLastName(new QLineEdit(this)), edtRole(new QLineEdit(this)), memNote(new QPlainTextEdit(this)),
      chkActive(new QCheckBox(QStringLiteral("Aktywny"), this)),
      chkAdministrator(new QCheckBox(QStringLiteral("Administrator"), this)),
      lblNoPassword(new QLabel(QStringLiteral("Hasło nie zostało ustawione!"), this)),
      btnZmienHaslo(new QPushButton(QStringLiteral("Zmień hasło"), this)), users_(users) {
  setWindowTitle(QStringLiteral("Przegląd danych użytkownika aplikacji"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  SetDataset(&users);
  SetUpperCaseInput(edtLogin);
  BindLineEdit(edtLogin, &users, QStringLiteral("au_login"));
  BindLineEdit(edtFirstName, &users, QStringLiteral("au_first_name"));
  BindLineEdit(edtLastName, &users, QStringLiteral("au_last_name"));
  BindLineEdit(edtRole, &users, QStringLiteral("au_business_role"));
  BindMemo(memNote, &users, QStringLiteral("au_note"));
  BindCheckBox(chkActive, &users, QStringLiteral("au_active"));
  BindCheckBox(chkAdministrator, &users, QStringLiteral("au_administrator"));
  // Fits four text lines plus 8 px; for example, a line spacing of 16 px gives 72 px.
  memNote->setFixedHeight(memNote->fontMetrics().lineSpacing() * 4 + 8);

  QFont bold = lblNoPassword->font();
  bold.setBold(true);
  lblNoPassword->setFont(bold);
  lblNoPassword->setStyleSheet(QStringLiteral("color: red"));
  btnZmienHaslo->setToolTip(QStringLiteral("Zmień hasło dostępu do aplikacji"));
  // Keeps the button from becoming the dialog's default, so Enter in a field does not open the
  // password dialog.
  btnZmienHaslo->setAutoDefault(false);
  btnZapisz->setToolTip(QStringLiteral("Zapisz zmiany i wyjdź"));
  btnAnuluj->setToolTip(QStringLiteral("Zamknij formularz bez zapisu zmian danych "));
  // RunGuarded turns an exception from ZmienHaslo into an error message instead of letting it
  // leave the slot.
  connect(btnZmienHaslo, &QPushButton::clicked, this, [this] { RunGuarded([this] { ZmienHaslo(); }); });

  auto *form = new QFormLayout;
  form->addRow(QStringLiteral("Kod:"), edtLogin);
  form->addRow(QStringLiteral("Imię:"), edtFirstName);
  form->addRow(QStringLiteral("Nazwisko:"), edtLastName);
  form->addRow(QStringLiteral("Funkcja:"), edtRole);
  form->addRow(QStringLiteral("Notatka:"), memNote);
  form->addRow(QString(), chkActive);
  form->addRow(QString(), chkAdministrator);
  form->addRow(QString(), lblNoPassword);
  form->addRow(QString(), btnZmienHaslo);
  Body()->addLayout(form);

  // In read-only mode the list did not put the row in edit (see TAppUsers::ShowUser), so only
  // buttons and appearance change here.
  if (readOnly) {
    btnZapisz->hide();
    btnZmienHaslo->hide();
    btnAnuluj->setText(QStringLiteral("Zamknij"));
    for (QWidget *control : std::initializer_list<QWidget *>{edtLogin, edtFirstName, edtLastName, edtRole, memNote,
                                                             chkActive, chkAdministrator})
      SetReadOnlyLook(control);
  }
  // A state change, a reset or a move to another row can each bring a different au_pw, so the
  // notice is recomputed on every one.
  for (auto signal : {&Dataset::stateChanged, &Dataset::reset})
    connect(&users, signal, this, &TAppUser::UpdateNotice);
  connect(&users, &Dataset::rowChanged, this, &TAppUser::UpdateNotice);
  UpdateNotice();
  setMinimumWidth(420);
  CenterOnMainWindow(this);
}

void TAppUser::UpdateNotice() {
  // With the dataset closed or no au_pw field, the notice is hidden rather than reading a missing
  // field.
  const Field *pw = users_.isActive() ? users_.findField(QStringLiteral("au_pw")) : nullptr;
  lblNoPassword->setVisible(pw && !IsPasswordSet(pw->asString()));
}

void TAppUser::ZmienHaslo() {
  const std::optional<QString> password = ShowPasswordDialog(users_.field(QStringLiteral("au_login")).asString());
  if (!password)
    return;
  // Puts the row into edit if needed so the digest can be written; nothing is stored until the
  // window is saved.
  EnsureEditing(&users_);
  // Trimmed before digesting, as in ChangeOwnPassword, so " abc " and "abc" give the same digest.
  // Two empty entries yield the empty-text digest, which counts as no password.
  users_.field(QStringLiteral("au_pw")).setValue(DigestText(password->trimmed()));
  UpdateNotice();
}

// Re-reads the list and returns to the same au_id, so the grid shows the row as stored.
void TAppUser::RefreshList() { RunGuarded([this] { RefreshKeepPosition(users_, QStringLiteral("au_id")); }); }

void TAppUser::accept() {
  // Taken before SaveRows, which can change the dataset state.
  const bool wasEditing = users_.isEditing();
  if (!SaveRows())
    return;  // the window stays open with the data as typed
  if (wasEditing)
    RefreshList();
  QDialog::accept();
}

void TAppUser::done(int result) {
  // Checked before TbcDictItem::done runs. A successful accept arrives here as Accepted and is not
  // counted. A read-only close leaves nothing in edit, so it triggers no re-read.
  const bool cancelled = result != QDialog::Accepted && users_.isEditing();
  TbcDictItem::done(result);
  if (cancelled)
    RefreshList();
}
