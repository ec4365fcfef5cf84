#pragma once
// TbcDictBase: what the dictionary list windows TbcDictT1 and TbcDictT2 share.
//
// A concrete window, in its constructor:
//   setWindowTitle("Lata zestawień");
//   SetMenuCaption("&Lata zestawień");            // or HideMenuGroup()
//   ActiveField = "rok_f_aktualny"; KeyField = "rok_id";
//   SetDataset(&dict.qryLata, {"rok_nazwa", "rok_lp", "clc_f_aktualny", "rok_id"});
//   pnl->acts->actDodaj->setVisible(false);       // hidden actions lose their shortcut too
// and may override the virtual operations (Dodaj, Popraw, Usun, UstawAktywny, Szukaj).
// The dataset is not owned; it is closed when the window is destroyed.
//
// Chooser ("LW") mode: SetChooserMode() adds "&Wybierz"/"&Zrezygnuj"; Choose() shows the
// window as a modal dialog and returns true for "&Wybierz" (or a double click on a
// browsing row). The caller then reads the dataset's current row and deletes the window.
#include <QStringList>

#include "ui/framework/gridpanel.h"
#include "ui/framework/searchdlg.h"
#include "ui/framework/tbcform.h"

class QEventLoop;
class QMenu;
class QVBoxLayout;
class TbcChooserButtons;

class TbcDictBase : public TbcForm {
  Q_OBJECT
public:
  explicit TbcDictBase(QWidget *parent = nullptr);
  ~TbcDictBase() override;

  void SetDataset(Dataset *dataset, const QStringList &columns = {});
  Dataset *DataSet() const { return pnl->DataSet(); }
  TDbGrid *Grid() const { return pnl->grid; }
  TDataSetActions *Actions() const { return pnl->acts; }
  void SetMenuCaption(const QString &caption);
  void HideMenuGroup();
  // Active-flag mode: 1 active rows, 2 inactive, 3 all (0 in T2: parameters left alone).
  void SetMode(int mode) { Mode = mode; }
  // Places a control (a label and a memo, say) between the grid and the buttons.
  void AddBelowGrid(QWidget *widget);

  void SetChooserMode();
  bool IsChooser() const { return chooser_ != nullptr; }
  TbcChooserButtons *ChooserButtons() const { return chooser_; }
  bool Choose();

  int Mode = 3;
  QString ActiveField;
  QString KeyField;
  TrSearchData SearchData;

  TGridPanel *pnl;
  QMenu *mnuSlownik;

public slots:
  virtual void Dodaj();
  virtual void Popraw();
  virtual void Usun();
  virtual void UstawAktywny();
  virtual void Szukaj();

protected:
  // The window's preparation when first shown (T1 and T2 differ).
  virtual void PrepareShow() = 0;
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  // Sorts by the column, toggling on a repeated click, and makes it the search column.
  void SortBy(int column, bool toggle);
  // Sets the flag of the current row to 0 when non-zero, else to 1; the row stays in editing.
  void ToggleActiveFlag();
  void BuildMenus(bool withSaveCancel);
  void EndChooser(bool chosen);

  bool prepared_ = false;

private:
  QVBoxLayout *layout_;
  TbcChooserButtons *chooser_ = nullptr;
  QEventLoop *chooserLoop_ = nullptr;
  bool chosen_ = false;
};
