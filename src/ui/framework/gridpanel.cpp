/*
 * TGridPanel stacks a toolbar above a TDbGrid in a margin-less vertical layout, with the grid
 * taking the spare height. SetDataset binds one dataset to both the grid and the action set, and
 * the row operations act on the grid's dataset. ConnectRowActions wires the add, edit and delete
 * actions to those operations. AddPrintButton adds the print button hidden and disabled.
 * ShowPrintButton reveals it later, and does nothing if AddPrintButton was never called.
 */
#include "ui/framework/gridpanel.h"

#include "common/errors.h"
#include "platform/db/recordhelpers.h"

#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TGridPanel::TGridPanel(QWidget *parent)
    : QWidget(parent), grid(new TDbGrid(this)), toolbar(new QToolBar(this)), acts(new TDataSetActions(this)) {
  toolbar->setIconSize(QSize(16, 16));
  toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(toolbar);
  layout->addWidget(grid, 1);
}

void TGridPanel::SetDataset(Dataset *dataset, const QStringList &columns) {
  grid->SetDataset(dataset, columns);
  acts->SetDataset(dataset);
}

void TGridPanel::SetToolbarActions(const QList<QAction *> &actions) {
  // The old actions and separators are removed first, so a second call replaces the toolbar
  // contents rather than appending to them.
  toolbar->clear();
  for (QAction *action : actions)
    if (action)
      toolbar->addAction(action);
    else
      toolbar->addSeparator();
}

void TGridPanel::AddPrintButton(const QString &hint) {
  pmPrint = new QMenu(this);
  btnPrint = new QToolButton(this);
  btnPrint->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  btnPrint->setToolTip(hint);
  btnPrint->setMenu(pmPrint);
  btnPrint->setPopupMode(QToolButton::InstantPopup);  // a click opens the menu
  btnPrint->setEnabled(false);
  toolbar->addSeparator();
  // addWidget returns the toolbar action that wraps the button. That action, not the button, is
  // hidden, so the button takes no toolbar space until ShowPrintButton.
  toolbar->addWidget(btnPrint)->setVisible(false);
}

void TGridPanel::ShowPrintButton() {
  if (!btnPrint)
    return;
  btnPrint->setEnabled(true);
  // The wrapping action is not kept anywhere, so it is found again by matching widgetForAction
  // against btnPrint.
  for (QAction *action : toolbar->actions())
    if (toolbar->widgetForAction(action) == btnPrint)
      action->setVisible(true);
}

void TGridPanel::InsertRow() {
  if (Dataset *ds = DataSet())
    ds->insert();
}

void TGridPanel::EditRow() {
  if (Dataset *ds = DataSet())
    ds->edit();
}

void TGridPanel::DeleteRow() {
  if (Dataset *ds = DataSet())
    ConfirmDelete(*ds);
}

void TGridPanel::GoFirst() {
  // first() is called only on an open dataset; a closed one is left alone.
  if (Dataset *ds = DataSet(); ds && ds->isActive())
    ds->first();
}

void TGridPanel::ConnectRowActions() {
  // Errors thrown by the row operations go to RunGuarded instead of leaving the signal handler.
  connect(acts->actDodaj, &QAction::triggered, this, [this] { RunGuarded([this] { InsertRow(); }); });
  connect(acts->actPopraw, &QAction::triggered, this, [this] { RunGuarded([this] { EditRow(); }); });
  connect(acts->actAUUsun, &QAction::triggered, this, [this] { RunGuarded([this] { DeleteRow(); }); });
}
