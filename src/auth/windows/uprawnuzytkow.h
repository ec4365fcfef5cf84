#pragma once
// TUprawnUzytkow: the rights of one user ("Uprawnienia użytkownika " + display name).
// "Włącz/wyłącz uprawnienie" (Ctrl+W, double click, pop-up menu) grants or withdraws
// the right of the current row at once.
#include <QDialog>
#include <memory>

#include "auth/dmfuprawn.h"
#include "ui/framework/gridpanel.h"
#include "ui/framework/searchdlg.h"

class Connection;

class TUprawnUzytkow : public QDialog {
  Q_OBJECT
public:
  TUprawnUzytkow(Connection &connection, int userId, const QString &displayName, QWidget *parent = nullptr);

  Dataset &DataSet() { return dmf_->qryUprawn; }
  void Przelacz();

  TGridPanel *pnl;
  QAction *actPrzelacz;
  TrSearchData SearchData;

protected:
  void showEvent(QShowEvent *event) override;

private:
  std::unique_ptr<TdmfUprawn> dmf_;
  int userId_;
  bool prepared_ = false;
};

// The last name, and when the first name is not empty, a blank, its first letter and ".".
QString RightsDisplayName(const QString &firstName, const QString &lastName);
