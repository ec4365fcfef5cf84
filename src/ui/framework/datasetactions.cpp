/*
 * Creates the standard dataset actions on an owner widget and keeps their enabled state in step
 * with the bound dataset. Make adds each action to the owner with a widget-scoped shortcut.
 * Navigation and refresh are wired here to the dataset's own methods; the window connects the
 * other actions itself. SetDataset replaces the signal connections and recomputes. UpdateEnabled
 * derives each state from open, editing, modifiable, the current row and the row count, then
 * forces the kept-disabled actions off.
 */
#include "ui/framework/datasetactions.h"

#include "common/errors.h"
#include "platform/db/dataset.h"
#include "platform/db/recordhelpers.h"

#include <QAction>
#include <QStyle>
#include <QWidget>

TDataSetActions::TDataSetActions(QWidget *owner) : QObject(owner) {
  // Icons come from the owner's style, so they match the window they sit in.
  QStyle *style = owner->style();
  actFirst = Make(owner, QStringLiteral("Pierwszy"), {}, QStringLiteral("Pierwszy "));
  actPrior = Make(owner, QStringLiteral("Poprzedni"), {}, QStringLiteral("Poprzedni"));
  actNext = Make(owner, QStringLiteral("Napstępny"), {}, QStringLiteral("Następny "));
  actLast = Make(owner, QStringLiteral("Ostatni"), {}, QStringLiteral("Ostatni"));
  actSearch = Make(owner, QStringLiteral("&Szukaj"), QStringLiteral("Ctrl+S"), QStringLiteral("Szukaj zadanej frazy"));
  actDodaj = Make(owner, QStringLiteral("&Dodaj"), QStringLiteral("Ctrl+D"), QStringLiteral("Dodaj"));
  actPopraw = Make(owner, QStringLiteral("&Popraw"), QStringLiteral("Ctrl+P"), QStringLiteral("Popraw"));
  actUstawAktywny = Make(owner, QStringLiteral("Ustaw aktywny"), QStringLiteral("Ctrl+Alt+A"),
                         QStringLiteral("Ustaw pozycję słownika na aktywną/nieaktywną"));
  actAUUsun = Make(owner, QStringLiteral("&Usuń"), QStringLiteral("Ctrl+U"), QStringLiteral("Usuń "));
  actRefresh = Make(owner, QStringLiteral("&Refresh"), QStringLiteral("Ctrl+O"),
                    QStringLiteral("Pobierz ponownie dane z bazy danych"));
  actZapisz = Make(owner, QStringLiteral("&Zapisz"), QStringLiteral("Ctrl+Z"), QStringLiteral("Zapisz w bazie danych"));
  actAnuluj = Make(owner, QStringLiteral("&Anuluj"), QStringLiteral("Ctrl+Alt+C"), QStringLiteral("Anuluj zmiany"));

  actFirst->setIcon(style->standardIcon(QStyle::SP_MediaSkipBackward));
  actPrior->setIcon(style->standardIcon(QStyle::SP_MediaSeekBackward));
  actNext->setIcon(style->standardIcon(QStyle::SP_MediaSeekForward));
  actLast->setIcon(style->standardIcon(QStyle::SP_MediaSkipForward));
  actSearch->setIcon(style->standardIcon(QStyle::SP_FileDialogContentsView));
  actDodaj->setIcon(style->standardIcon(QStyle::SP_FileIcon));
  actPopraw->setIcon(style->standardIcon(QStyle::SP_FileDialogDetailedView));
  actUstawAktywny->setIcon(style->standardIcon(QStyle::SP_DialogApplyButton));
  actAUUsun->setIcon(style->standardIcon(QStyle::SP_TrashIcon));
  actRefresh->setIcon(style->standardIcon(QStyle::SP_BrowserReload));
  actZapisz->setIcon(style->standardIcon(QStyle::SP_DialogSaveButton));
  actAnuluj->setIcon(style->standardIcon(QStyle::SP_DialogCancelButton));

  // guarded wraps a Dataset member function. It does nothing while no dataset is bound or the
  // dataset is closed, and otherwise runs the move under RunGuarded. dataset_ is read when the
  // action fires, so these connections stay valid across SetDataset.
  auto guarded = [this](void (Dataset::*move)()) {
    return [this, move] {
      if (dataset_ && dataset_->isActive())
        RunGuarded([&] { ((*dataset_).*move)(); });
    };
  };
  connect(actFirst, &QAction::triggered, this, guarded(&Dataset::first));
  connect(actPrior, &QAction::triggered, this, guarded(&Dataset::prior));
  connect(actNext, &QAction::triggered, this, guarded(&Dataset::next));
  connect(actLast, &QAction::triggered, this, guarded(&Dataset::last));
  connect(actRefresh, &QAction::triggered, this, guarded(&Dataset::refresh));
  // Runs before any dataset is bound, so every action is disabled except search and set-active,
  // which no rule here touches.
  UpdateEnabled();
}

QAction *TDataSetActions::Make(QWidget *owner, const QString &caption, const QString &shortcut,
                               const QString &hint) {
  auto *action = new QAction(caption, owner);
  action->setShortcut(QKeySequence(shortcut));
  // The shortcut fires only while focus is inside the owner or its children, so two open windows
  // can both use Ctrl+D.
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  action->setToolTip(hint);
  action->setStatusTip(hint);
  // An action's shortcut works only once the action is added to a widget.
  owner->addAction(action);
  return action;
}

void TDataSetActions::SetDataset(Dataset *dataset) {
  // Old connections are dropped first, so a dataset bound earlier no longer triggers updates.
  for (const auto &c : connections_)
    disconnect(c);
  connections_.clear();
  dataset_ = dataset;
  if (dataset) {
    // Each braced list must hold signal pointers of one type, so the signals are split into two
    // groups.
    for (auto signal : {&Dataset::reset, &Dataset::stateChanged})
      connections_.append(connect(dataset, signal, this, &TDataSetActions::UpdateEnabled));
    for (auto signal : {&Dataset::currentChanged, &Dataset::rowInserted, &Dataset::rowRemoved})
      connections_.append(connect(dataset, signal, this, &TDataSetActions::UpdateEnabled));
  }
  UpdateEnabled();
}

// The action is disabled at once and again at the end of every UpdateEnabled, so no later dataset
// signal can turn it back on.
void TDataSetActions::KeepDisabled(QAction *action) {
  keptDisabled_.append(action);
  action->setEnabled(false);
}

void TDataSetActions::UpdateEnabled() {
  const Dataset *ds = dataset_;
  const bool open = ds && ds->isActive();
  const bool editing = open && ds->isEditing();
  const bool modifiable = open && ds->canModify();
  // recNo is zero-based. With 3 rows, row 0 enables only Next/Last and row 2 only First/Prior; a
  // single row, or row -1, enables neither pair.
  const int row = open ? ds->recNo() : -1;
  const int count = open ? ds->recordCount() : 0;
  actFirst->setEnabled(open && row > 0);
  actPrior->setEnabled(open && row > 0);
  actNext->setEnabled(open && row >= 0 && row < count - 1);
  actLast->setEnabled(open && row >= 0 && row < count - 1);
  actDodaj->setEnabled(modifiable && !editing);
  actPopraw->setEnabled(modifiable && !editing);
  // Delete needs a row but not the browse state, so it stays enabled while a row is being edited.
  actAUUsun->setEnabled(modifiable && count > 0);
  actZapisz->setEnabled(editing);
  actAnuluj->setEnabled(editing);
  actRefresh->setEnabled(open);
  // Runs last so the kept actions override the rules above.
  for (QAction *action : keptDisabled_)
    action->setEnabled(false);
}
