/*
 * Dialog over one user's rights: a grid panel on the TdmfUprawn query, with one toggle action
 * (toolbar, Ctrl+W, context menu, row activation) that calls ToggleRight on the current row. The
 * query is opened only on first show, for the user id given at construction, and then sorted by
 * uf_nr. The dialog owns its data module. Without a parent it sits over the main window.
 */
#include "auth/windows/uprawnuzytkow.h"

#include "common/errors.h"
#include "platform/db/recordhelpers.h"
#include "ui/framework/appwindow.h"
#include "ui/framework/gridhelpers.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

QString RightsDisplayName(const QString &firstName, const QString &lastName) {
  const QString first = firstName.trimmed();
  // (" anna ", "Smith ") gives "Smith a."; ("", "Smith") gives "Smith"; ("Anna", "") gives " A.".
  return lastName.trimmed() + (first.isEmpty() ? QString() : QStringLiteral(" %1.").arg(first.left(1)));
}

TUprawnUzytkow::TUprawnUzytkow(Connection &connection, int userId, const QString &displayName, QWidget *parent)
    : QDialog(parent ? parent : AppMainWindow()), pnl(new TGridPanel(this)),
      dmf_(std::make_unique<TdmfUprawn>(connection)), userId_(userId) {
  setWindowTitle(QStringLiteral("Uprawnienia użytkownika ") + displayName);
  TDataSetActions *a = pnl->acts;
  a->actRefresh->setText(QStringLiteral("&Odśwież"));
  // Parented to and added to the panel, so its WidgetWithChildrenShortcut Ctrl+W works while focus
  // is anywhere in the panel.
  actPrzelacz = new QAction(QStringLiteral("Włącz/wyłącz uprawnienie"), pnl);
  actPrzelacz->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
  actPrzelacz->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  actPrzelacz->setToolTip(QStringLiteral("Włącz lub wyłącz uprawnieie danemu użytkownikowi"));
  actPrzelacz->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  pnl->addAction(actPrzelacz);
  pnl->SetToolbarActions({a->actFirst, a->actPrior, a->actNext, a->actLast, nullptr, a->actRefresh, a->actSearch,
                          nullptr, actPrzelacz});
  pnl->SetDataset(&dmf_->qryUprawn, {QStringLiteral("clc_ma_uprawn"), QStringLiteral("uf_nazwa"), QStringLiteral("uf_nr")});
  pnl->grid->GridModel()->emphasised.insert(QStringLiteral("clc_ma_uprawn"));
  // Right-clicking the grid lists the grid's own actions, which include the toggle added next.
  pnl->grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  pnl->grid->addAction(actPrzelacz);
  connect(actPrzelacz, &QAction::triggered, this, [this] { RunGuarded([this] { Przelacz(); }); });
  connect(pnl->grid, &TDbGrid::Activated, actPrzelacz, &QAction::trigger);
  connect(a->actSearch, &QAction::triggered, this, [this] { TSearchDLG::Run(this, &DataSet(), SearchData); });
  SortSinglyOnTitleClick(pnl->grid, &SearchData);

  auto *close = new QPushButton(QStringLiteral("&Zamknij"), this);
  close->setToolTip(QStringLiteral("Zamknij bieżący fomularz"));
  close->setAutoDefault(false);
  // Closing accepts, with nothing left to save, because each toggle is committed at once.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(pnl, 1);
  layout->addLayout(ButtonRow({close}));
  resize(560, 460);
  CenterOnMainWindow(this);
}

void TUprawnUzytkow::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (prepared_)
    return;
  prepared_ = true;
  RunGuarded([this] {
    // Opened before sorting, so the sort works on rows that have been read.
    dmf_->OpenForUser(userId_);
    WysrodkujTytuly(pnl->grid);
    WysrodkujKolumny(pnl->grid, {QStringLiteral("clc_ma_uprawn")});
    // The uf_nr column is found by field name, because it is not the first column of the grid.
    SortujBezZmianyKierunku(pnl->grid, pnl->grid->ColumnOfField(QStringLiteral("uf_nr")));
    SearchData = {pnl->grid->ColumnTitle(0), pnl->grid->ColumnField(0)};
    DataSet().first();
  });
}

// Errors reach the user through RunGuarded in the connected lambda.
void TUprawnUzytkow::Przelacz() { dmf_->ToggleRight(); }
