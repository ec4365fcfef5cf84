/*
 * Password dialog that asks twice for a new password under a read-only login and closes only when
 * both entries agree once trimmed. ShowPasswordDialog runs it modally over the main window and
 * returns the first entry; digesting is left to the caller. ChangeOwnPassword writes that digest
 * straight to the database for the session user, whereas the item window only puts it in the row.
 */
#include "auth/windows/changepasswd.h"

#include "auth/appuser.h"
#include "common/messages.h"
#include "common/security/string_digest.h"
#include "ui/framework/appwindow.h"
#include "ui/framework/dbcontrols.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TChangePasswd::TChangePasswd(const QString &login, QWidget *parent)
    : QDialog(parent), edtLogin(new QLineEdit(login, this)), edtPassword1(new QLineEdit(this)),
      edtPassword2(new QLineEdit(this)) {
  setWindowTitle(QStringLiteral("Wprowadź hasło użytkownika"));
  QFont bold = edtLogin->font();
  bold.setBold(true);
  edtLogin->setFont(bold);
  SetReadOnlyLook(edtLogin);
  // NoFocus, so Tab skips the login and goes between the password fields.
  edtLogin->setFocusPolicy(Qt::NoFocus);
  for (QLineEdit *edit : {edtPassword1, edtPassword2}) {
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
  }
  auto *form = new QFormLayout;
  form->addRow(QStringLiteral("Użytkownik:"), edtLogin);
  form->addRow(QStringLiteral("Nowe hasło:"), edtPassword1);
  form->addRow(QStringLiteral("Powtórnie nowe hasło:"), edtPassword2);
  auto *save = new QPushButton(QStringLiteral("&Zapisz"), this);
  save->setToolTip(QStringLiteral("Zapisz zmiany i wyjdź"));
  save->setObjectName(QStringLiteral("btnZapisz"));
  auto *cancel = new QPushButton(QStringLiteral("&Anuluj"), this);
  // With neither button auto-default, Enter in a password field presses neither one.
  save->setAutoDefault(false);
  cancel->setAutoDefault(false);
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(ButtonRow({save, cancel}));
  // Focus goes to the first password field, because the login field cannot take focus.
  edtPassword1->setFocus();
  CenterOnMainWindow(this);
}

void TChangePasswd::accept() {
  // "abc" and "abc " pass; "abc" and "abd" show the error and keep the dialog open. Two empty
  // entries also pass.
  if (edtPassword1->text().trimmed() != edtPassword2->text().trimmed()) {
    ShowError(QStringLiteral("Hasło wprowadzone powtórnie jest inne niż wprowadzone za pierwszym razem."));
    return;
  }
  QDialog::accept();
}

std::optional<QString> ShowPasswordDialog(const QString &login) {
  TChangePasswd dialog(login, AppMainWindow());
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  // Returned untrimmed; both callers trim before digesting.
  return dialog.edtPassword1->text();
}

void ChangeOwnPassword(Connection &connection) {
  // Copied once, so the login shown and the login updated are the same.
  const TrAppUser user = SessionUser();
  const std::optional<QString> password = ShowPasswordDialog(user.login);
  if (!password)
    return;
  // Stored immediately for that login; no row of the users list is involved.
  SetUserPassword(connection, user.login, DigestText(password->trimmed()));
  ShowInfo(QStringLiteral("Hasło użytkownika %1 zostało zmieniono").arg(user.login));
}
