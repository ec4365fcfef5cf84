#pragma once
// Master-detail dialogs of the statement's fee tables (modal, "Zamknij" closes):
//
// TbclDlgMD_T1: a master panel (toolbar, read-only grid, pnlM) above a splitter and a
// detail page control whose first page holds the editable detail grid (pnlD). The
// caller creates it, calls UstawDane(zest, master, detail) (binds dsM/dsD and re-reads
// both) and exec()s it. Master "&Dodaj"/"&Popraw" do nothing in the base (DodajM/PoprawM
// are overridden to open item windows); detail "&Dodaj"/"&Popraw" insert or edit in the
// grid; both "&Usuń" ask first; "&Szukaj" has no handler and stays disabled.
//
// TbclDlgMD_T1D5: the same master with five detail pages "I." .. "V. " (pnlD1..pnlD5,
// search hidden); UstawDane opens any dataset that is closed, without re-reading.
//
// A derived window's UstawDane calls the base's first, then binds its own lookups.
#include <QDialog>

#include "ui/framework/gridpanel.h"

class QLabel;
class QTabWidget;
class TdmfZest;

class TbclDlgMD : public QDialog {
  Q_OBJECT
public:
  TdmfZest *Zest() const { return zest_; }
  Dataset *dsM() const { return pnlM->DataSet(); }

  QLabel *lblMaster;
  QLabel *lblDetail;
  TGridPanel *pnlM;
  QTabWidget *pcDetail;

public slots:
  virtual void DodajM() {}
  virtual void PoprawM() {}

protected:
  explicit TbclDlgMD(QWidget *parent);
  // Adds a detail page with its toolbar and editable grid.
  TGridPanel *AddDetailPage(const QString &caption, bool withSearch);
  void showEvent(QShowEvent *event) override;

  TdmfZest *zest_ = nullptr;
};

class TbclDlgMD_T1 : public TbclDlgMD {
  Q_OBJECT
public:
  explicit TbclDlgMD_T1(QWidget *parent = nullptr);
  virtual void UstawDane(TdmfZest *zest, Dataset *master, Dataset *detail);
  Dataset *dsD() const { return pnlD->DataSet(); }

  TGridPanel *pnlD;

protected:
  void showEvent(QShowEvent *event) override;
};

class TbclDlgMD_T1D5 : public TbclDlgMD {
  Q_OBJECT
public:
  explicit TbclDlgMD_T1D5(QWidget *parent = nullptr);
  virtual void UstawDane(TdmfZest *zest, Dataset *master, Dataset *d1, Dataset *d2, Dataset *d3,
                         Dataset *d4, Dataset *d5);

  TGridPanel *pnlD1, *pnlD2, *pnlD3, *pnlD4, *pnlD5;
};
