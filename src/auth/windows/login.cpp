/*
 * Login dialog that collects a user name, typed in upper case, and a password. Login runs it once,
 * modally over the main window, and the result of CheckLogin decides. The dialog itself checks
 * nothing. Cancelling returns false without calling CheckLogin.
 */
#include "auth/windows/login.h"

#include "auth/appuser.h"
#include "ui/framework/appwindow.h"
#include "ui/framework/dbcontrols.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <unistd.h>

TLogin::TLogin(QWidget *parent)
    : QDialog(parent), edtUser(new QLineEdit(this)), edtPassword(new QLineEdit(this)) {
  setWindowTitle(QStringLiteral("Logowanie do aplikacji"));
  edtUser->setToolTip(QStringLiteral("Nazwa użytkownika aplikacji"));
  // Same upper-case input as the login field of the user item window.
  SetUpperCaseInput(edtUser);
  edtPassword->setToolTip(QStringLiteral("Hasło użytkownika aplikacji"));
  edtPassword->setEchoMode(QLineEdit::Password);
  edtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // '*'
  auto *form = new QFormLayout;
  form->addRow(QStringLiteral("Użytkownik:"), edtUser);
  form->addRow(QStringLiteral("Hasło:"), edtPassword);
  auto *ok = new QPushButton(QStringLiteral("&Zaloguj"), this);
  auto *cancel = new QPushButton(QStringLiteral("&Anuluj"), this);
  ok->setObjectName(QStringLiteral("btnZaloguj"));
  // With no auto-default button, the returnPressed connections below alone decide what Enter does.
  ok->setAutoDefault(false);
  cancel->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Enter in the user name goes on to the password; Enter there logs in.
  connect(edtUser, &QLineEdit::returnPressed, edtPassword, qOverload<>(&QWidget::setFocus));
  connect(edtPassword, &QLineEdit::returnPressed, this, &QDialog::accept);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(ButtonRow({ok, cancel}));
  edtUser->setMinimumWidth(200);
  // Fixed to its laid-out size, so the dialog cannot be resized.
  setFixedSize(sizeHint());
  CenterOnMainWindow(this);
}

void TLogin::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The zero-delay timer fires after the show has been handled; _exit then ends the process at
  // once, without destructors or exit handlers.
  if (qEnvironmentVariableIntValue("MARVOLEN_BENCH_LOGIN") == 1)
    QTimer::singleShot(0, [] { _exit(0); });
}

QString TLogin::UserName() const { return edtUser->text(); }
// Returned as typed, with no trimming here.
QString TLogin::Password() const { return edtPassword->text(); }

bool Login(Connection &connection, const QString &caption) {
  TLogin dialog(AppMainWindow());
  // The caption is used both as the window title and by CheckLogin.
  dialog.setWindowTitle(caption);
  if (dialog.exec() != QDialog::Accepted)
    return false;
  return CheckLogin(connection, dialog.UserName(), dialog.Password(), caption);
}
