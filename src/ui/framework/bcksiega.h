#pragma once
// TbcKsiega: the book window (a child window of the main window, caption "Księga"): a
// read-only grid under a toolbar, the menu group "&Księga", a print drop-down that a
// derived window fills and shows (pnl->pmPrint, pnl->ShowPrintButton()).
//
// A derived window binds SetData(zest, dataset, keyField) in its constructor and
// overrides Dodaj/Popraw to call DodajPozycje/EdytujPozycje with a new item window:
//   void TZestawienia::Popraw() { TZestawienie item(this); EdytujPozycje(item); }
// Both re-read the dataset afterwards and return to the row with the same key.
//
// TbcKsiegaEF: the same with SortujKolumne (the column and the next two) for title clicks.
#include "ui/framework/gridpanel.h"
#include "ui/framework/searchdlg.h"
#include "ui/framework/tbcform.h"

class TbcKsiegaPozycja;
class TdmfZest;

class TbcKsiega : public TbcForm {
  Q_OBJECT
public:
  explicit TbcKsiega(QWidget *parent = nullptr);
  ~TbcKsiega() override;

  void SetData(TdmfZest *zest, Dataset *dataset, const QString &keyField);
  Dataset *DataSet() const { return pnl->DataSet(); }
  TdmfZest *Zest() const { return zest_; }
  void SetMenuCaption(const QString &caption);

  // Sorts the grid by the column (alone; `toggle` flips a repeated column).
  virtual void SortujWgKolumny(int column, bool toggle);
  void EdytujPozycje(TbcKsiegaPozycja &item);
  void DodajPozycje(TbcKsiegaPozycja &item);

  QString KeyField;
  QStringList CentredColumns;
  TrSearchData SearchData;
  TGridPanel *pnl;
  QMenu *mnuKsiega;

public slots:
  virtual void Dodaj();
  virtual void Popraw();
  virtual void Usun();
  virtual void Szukaj();

protected:
  void showEvent(QShowEvent *event) override;

private:
  void RunItem(TbcKsiegaPozycja &item, bool adding);
  TdmfZest *zest_ = nullptr;
  bool prepared_ = false;
};

class TbcKsiegaEF : public TbcKsiega {
  Q_OBJECT
public:
  using TbcKsiega::TbcKsiega;
  void SortujWgKolumny(int column, bool toggle) override;
};
