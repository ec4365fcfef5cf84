/*
 * Specialises the list for editing through an item window. The grid is read-only, Zapisz and
 * Anuluj stay disabled, and an activation either ends a chooser or triggers Popraw.
 */
#include "ui/framework/bcdictt2.h"

#include "common/errors.h"
#include "platform/db/dataset.h"
#include "platform/db/recordhelpers.h"
#include "ui/framework/gridhelpers.h"

#include <QAction>
#include <QDialog>

TbcDictT2::TbcDictT2(QWidget *parent) : TbcDictBase(parent) {
  Mode = 3;
  pnl->grid->SetEditable(false);
  pnl->acts->actPopraw->setToolTip(QStringLiteral("Edit"));
  pnl->acts->actPopraw->setStatusTip(QStringLiteral("Edit"));
  pnl->acts->KeepDisabled(pnl->acts->actZapisz);
  pnl->acts->KeepDisabled(pnl->acts->actAnuluj);
  BuildMenus(false);
  connect(pnl->grid, &TDbGrid::Activated, this, [this] {
    const Dataset *ds = DataSet();
    if (IsChooser() && ds && ds->state() == DatasetState::Browse)
      EndChooser(true);
    else if (!IsChooser() && pnl->acts->actPopraw->isEnabled() && pnl->acts->actPopraw->isVisible())
      pnl->acts->actPopraw->trigger();
  });
}

bool TbcDictT2::PrzejdzDoId(int id) {
  Dataset *ds = DataSet();
  // A false result makes PrepareShow fall back to the first row; the default PositionId of 0
  // always gives false.
  if (id == 0 || KeyField.isEmpty() || !ds || !ds->isActive())
    return false;
  return ds->locate(KeyField, id);
}

bool TbcDictT2::EditInItemWindow(QDialog &item, bool adding) {
  Dataset *ds = DataSet();
  if (!ds)
    return false;
  if (adding)
    ds->insert();
  else
    ds->edit();
  return item.exec() == QDialog::Accepted;
}

void TbcDictT2::PrepareShow() {
  Dataset *ds = DataSet();
  if (!ds)
    return;
  if (Mode != 0)
    SetActiveFilter(*ds, Mode);
  WysrodkujTytuly(pnl->grid);
  WysrodkujKolumny(pnl->grid, CentredColumns);
  OpenDataSet(ds);
  SortBy(0, false);
  if (!PrzejdzDoId(PositionId))
    ds->first();
}

void TbcDictT2::UstawAktywny() {
  ToggleActiveFlag();
  // Unlike T1, the toggled row is posted at once, because in this list Zapisz is kept disabled.
  PostIfEditing(DataSet());
}
