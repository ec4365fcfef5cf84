#pragma once
// TAppUsers: the users of the program (child window "Użytkownicy aplikacji"), for
// administrators. Owns its TdmfAppUsers. Rows are added and changed in TAppUser; the
// rights of a user in TUprawnUzytkow.
#include <functional>
#include <memory>

#include "auth/dmfappusers.h"
#include "ui/framework/gridpanel.h"
#include "ui/framework/searchdlg.h"
#include "ui/framework/tbcform.h"

class Connection;

class TAppUsers : public TbcForm {
  Q_OBJECT
public:
  explicit TAppUsers(Connection &connection, QWidget *parent = nullptr);
  ~TAppUsers() override;

  Dataset &DataSet() { return dmf_->qryAU; }
  // Opens the user item window for the current row (new row, editing or read-only).
  void ShowUser(bool adding, bool readOnly);
  void ShowRights();

  TGridPanel *pnl;
  QAction *actViewUser;
  QAction *actUprawn;
  TrSearchData SearchData;

protected:
  void showEvent(QShowEvent *event) override;

private:
  std::unique_ptr<TdmfAppUsers> dmf_;
  Connection &connection_;
  bool prepared_ = false;
};

// Registers the users window under its class name for the main menu.
void RegisterAuthWindows(const std::function<Connection &()> &connection);
