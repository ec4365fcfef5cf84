#pragma once
// The password dialog TChangePasswd and the change of the session user's password.
#include <QDialog>
#include <optional>

class Connection;
class QLineEdit;

class TChangePasswd : public QDialog {
  Q_OBJECT
public:
  explicit TChangePasswd(const QString &login, QWidget *parent = nullptr);
  QLineEdit *edtLogin;
  QLineEdit *edtPassword1;
  QLineEdit *edtPassword2;

  void accept() override;  // refuses two different entries
};

// The new password as typed (not trimmed) when confirmed; nothing when cancelled.
std::optional<QString> ShowPasswordDialog(const QString &login);
// "Zmień hasło" of the main menu: stores the digest of the new password.
void ChangeOwnPassword(Connection &connection);
