#pragma once
// TAppUser: "Przegląd danych użytkownika aplikacji", the item window of TAppUsers,
// bound to the current row of the users dataset (inserted or edited by the list, or
// shown read-only). Saving or cancelling re-reads the list.
#include "ui/framework/bcdictitem.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class TAppUser : public TbcDictItem {
  Q_OBJECT
public:
  TAppUser(Dataset &users, bool readOnly, QWidget *parent = nullptr);

  void accept() override;
  void done(int result) override;
  // "Zmień hasło": asks for a password and stores its digest in the row (not saved yet).
  void ZmienHaslo();

  QLineEdit *edtLogin, *edtFirstName, *edtLastName, *edtRole;
  QPlainTextEdit *memNote;
  QCheckBox *chkActive, *chkAdministrator;
  QLabel *lblNoPassword;
  QPushButton *btnZmienHaslo;

private:
  void UpdateNotice();
  void RefreshList();
  Dataset &users_;
};
