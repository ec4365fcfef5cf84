#pragma once
// TbcDlgMD_T2: a modal dialog that edits one master row (fields placed by the derived
// window in pnlMaster) and its list of detail rows (editable grid pnlD).
// The caller creates it, calls UstawDane(zest, master, detail) (opens each if closed)
// and exec()s it. "Zapisz" saves the master and then the detail row (ZapiszZmiany); a
// failed save keeps the dialog open. "Anuluj" or the close box cancels both.
// The detail search looks in the grid's current column.
#include "ui/framework/bcrowdialog.h"
#include "ui/framework/gridpanel.h"

class QToolBar;
class TdmfZest;

class TbcDlgMD_T2 : public TbcRowDialog {
  Q_OBJECT
public:
  explicit TbcDlgMD_T2(QWidget *parent = nullptr);
  virtual void UstawDane(TdmfZest *zest, Dataset *master, Dataset *detail);
  // Saves the master row, then the detail row, each when it is being edited.
  void ZapiszZmiany();

  TdmfZest *Zest() const { return zest_; }
  Dataset *dsM() const { return actsM->DataSet(); }
  Dataset *dsD() const { return pnlD->DataSet(); }

  QToolBar *tbMaster;
  TDataSetActions *actsM;   // master: actPopraw "Edit", actZapisz "Post", actAnuluj "Cancel"
  QWidget *pnlMaster;       // the derived window's master fields
  TGridPanel *pnlD;

protected:
  bool SaveRows() override;
  void showEvent(QShowEvent *event) override;

private:
  TdmfZest *zest_ = nullptr;
};
