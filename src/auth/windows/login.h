#pragma once
// Login of the session user (one attempt) and the login dialog TLogin.
#include <QDialog>

class Connection;
class QLineEdit;

class TLogin : public QDialog {
  Q_OBJECT
public:
  explicit TLogin(QWidget *parent = nullptr);
  QString UserName() const;
  QString Password() const;
  QLineEdit *edtUser;
  QLineEdit *edtPassword;

protected:
  // With MARVOLEN_BENCH_LOGIN=1 in the environment the program ends as soon as the
  // dialog is on screen (scripts/bench-startup.sh measures the start with it).
  void showEvent(QShowEvent *event) override;
};

// Shows the login dialog with the caption given and checks what was typed.
// Returns true when the session user is logged in; false when cancelled or refused
// (the reason has then been shown).
bool Login(Connection &connection, const QString &caption);
