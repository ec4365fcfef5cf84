/*
 * Specialises the dictionary list for editing in the grid: Zapisz and Anuluj post or cancel the
 * row being typed, and closing the window posts it first.
 */
#include "ui/framework/bcdictt1.h"

#include "common/errors.h"
#include "platform/db/dataset.h"
#include "platform/db/recordhelpers.h"
#include "ui/framework/gridhelpers.h"

#include <QAction>
#include <QCloseEvent>

TbcDictT1::TbcDictT1(QWidget *parent) : TbcDictBase(parent) {
  Mode = 3;
  pnl->grid->SetEditable(true);
  BuildMenus(true);
  connect(pnl->acts->actZapisz, &QAction::triggered, this, [this] { RunGuarded([this] { Zapisz(); }); });
  connect(pnl->acts->actAnuluj, &QAction::triggered, this, [this] { RunGuarded([this] { Anuluj(); }); });
  // Activation ends a chooser only in browse state, so a double click on a row being typed does
  // not return it.
  connect(pnl->grid, &TDbGrid::Activated, this, [this] {
    const Dataset *ds = DataSet();
    if (IsChooser() && ds && ds->state() == DatasetState::Browse)
      EndChooser(true);
  });
}

void TbcDictT1::Zapisz() { PostIfEditing(DataSet()); }

void TbcDictT1::Anuluj() { CancelIfEditing(DataSet()); }

void TbcDictT1::PrepareShow() {
  Dataset *ds = DataSet();
  if (!ds)
    return;
  if (!ActiveField.isEmpty())
    SetActiveFilter(*ds, Mode);
  TDbGrid *grid = pnl->grid;
  WysrodkujTytuly(grid);
  if (!KeyField.isEmpty())
    grid->SetColumnReadOnly(KeyField, true);
  // The calculated flag column is made read-only whether or not ActiveField is set.
  grid->SetColumnReadOnly(CalcActiveField, true);
  WysrodkujKolumny(grid, {CalcActiveField});
  OpenDataSet(ds);
  SortBy(0, false);
  ds->first();
}

void TbcDictT1::closeEvent(QCloseEvent *event) {
  // A row still being typed is saved; when that fails the window stays open.
  if (!RunGuarded([this] { PostIfEditing(DataSet()); })) {
    // Ignoring the event keeps the window open, and because the base closeEvent is never reached,
    // a running chooser loop continues.
    event->ignore();
    return;
  }
  TbcDictBase::closeEvent(event);
}
