#pragma once
// TGridPanel: a toolbar over a data grid with the standard dataset actions
// (TDataSetActions). The building block of the list, book and master-detail bases:
// each base lays out the toolbar from the panel's actions and connects the actions
// that need its own operations (add, edit, delete, search, set active).
// The actions belong to the panel, so their shortcuts work while the focus is in it.
#include <QList>
#include <QWidget>

#include "ui/framework/datasetactions.h"
#include "ui/framework/dbgrid.h"

class QMenu;
class QToolBar;
class QToolButton;

class TGridPanel : public QWidget {
  Q_OBJECT
public:
  explicit TGridPanel(QWidget *parent = nullptr);

  void SetDataset(Dataset *dataset, const QStringList &columns = {});
  Dataset *DataSet() const { return grid->DataSet(); }
  // Fills the toolbar; nullptr stands for a separator.
  void SetToolbarActions(const QList<QAction *> &actions);
  // Adds the drop-down print button (hidden and disabled until a window fills its menu).
  void AddPrintButton(const QString &hint);
  // Shows the print button with the menu's entries.
  void ShowPrintButton();
  // Row operations on the bound dataset; each does nothing without one.
  void InsertRow();
  void EditRow();
  void DeleteRow();  // asks "Usunąć bieżący zapis?" first
  void GoFirst();    // first row when the dataset is open
  // Connects "&Dodaj", "&Popraw" and "&Usuń" to the row operations above.
  void ConnectRowActions();

  TDbGrid *grid;
  QToolBar *toolbar;
  TDataSetActions *acts;
  QToolButton *btnPrint = nullptr;
  QMenu *pmPrint = nullptr;
};
