/*
 * Implements the shared frame of the dictionary list windows: a grid panel with dataset actions, a
 * menu group and optional chooser buttons. The constructor wires the add, edit, delete,
 * active-flag and search actions to virtual slots, and title clicks to sorting. PrepareShow runs
 * once, on the first show. Choose turns the window into an application-modal dialog and spins a
 * local event loop until EndChooser quits it with the result; EndChooser is reached from the
 * chooser buttons, a grid activation or closing.
 */
#include "ui/framework/bcdictbase.h"

#include "common/errors.h"
#include "platform/db/dataset.h"
#include "platform/db/recordhelpers.h"
#include "ui/framework/appwindow.h"
#include "ui/framework/chooserbuttons.h"
#include "ui/framework/gridhelpers.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

TbcDictBase::TbcDictBase(QWidget *parent)
    : TbcForm(parent), pnl(new TGridPanel(this)), mnuSlownik(AddMenuGroup(QStringLiteral("&Słownik"))),
      layout_(new QVBoxLayout(this)) {
  layout_->setContentsMargins(4, 4, 4, 4);
  layout_->addWidget(pnl, 1);
  const TDataSetActions *a = pnl->acts;
  // The shortcuts act from anywhere in the window, a memo under the grid included.
  addActions({a->actFirst, a->actPrior, a->actNext, a->actLast, a->actSearch, a->actDodaj, a->actPopraw,
              a->actUstawAktywny, a->actAUUsun, a->actRefresh, a->actZapisz, a->actAnuluj});
  // Each action calls the virtual slot rather than the panel directly, so an override in a
  // concrete window takes effect.
  connect(a->actDodaj, &QAction::triggered, this, [this] { RunGuarded([this] { Dodaj(); }); });
  connect(a->actPopraw, &QAction::triggered, this, [this] { RunGuarded([this] { Popraw(); }); });
  connect(a->actAUUsun, &QAction::triggered, this, [this] { RunGuarded([this] { Usun(); }); });
  connect(a->actUstawAktywny, &QAction::triggered, this, [this] { RunGuarded([this] { UstawAktywny(); }); });
  connect(a->actSearch, &QAction::triggered, this, [this] { RunGuarded([this] { Szukaj(); }); });
  // Title clicks pass toggle true, so clicking the same column again flips the sort order.
  connect(pnl->grid, &TDbGrid::TitleClicked, this, [this](int column) { RunGuarded([&] { SortBy(column, true); }); });
  // ActionsContextMenu builds the grid's right-click menu from the actions added below, in this
  // order: edit, toggle active, separator, delete.
  pnl->grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  pnl->grid->addAction(a->actPopraw);
  pnl->grid->addAction(a->actUstawAktywny);
  auto *separator = new QAction(this);
  separator->setSeparator(true);
  pnl->grid->addAction(separator);
  pnl->grid->addAction(a->actAUUsun);
  resize(640, 420);
}

TbcDictBase::~TbcDictBase() {
  // Closing can throw, and an exception must not escape a destructor, so it is swallowed here.
  if (Dataset *ds = DataSet())
    try {
      CloseDataSet(ds);
    } catch (const std::exception &) {
      // the window is going; a row that cannot be saved now is dropped by the dataset
    }
}

void TbcDictBase::BuildMenus(bool withSaveCancel) {
  TDataSetActions *a = pnl->acts;
  QList<QAction *> tools{a->actFirst, a->actPrior, a->actNext, a->actLast, nullptr, a->actSearch, nullptr,
                         a->actDodaj, a->actPopraw, a->actUstawAktywny, a->actAUUsun, a->actRefresh};
  if (withSaveCancel)
    tools << nullptr << a->actZapisz << a->actAnuluj;
  pnl->SetToolbarActions(tools);
  mnuSlownik->addActions({a->actFirst, a->actPrior, a->actNext, a->actLast});
  mnuSlownik->addSeparator();
  mnuSlownik->addAction(a->actSearch);
  mnuSlownik->addSeparator();
  mnuSlownik->addActions({a->actDodaj, a->actPopraw, a->actZapisz, a->actAnuluj, a->actRefresh});
}

void TbcDictBase::SetDataset(Dataset *dataset, const QStringList &columns) {
  pnl->SetDataset(dataset, columns);
}

void TbcDictBase::SetMenuCaption(const QString &caption) { mnuSlownik->setTitle(caption); }

void TbcDictBase::HideMenuGroup() { mnuSlownik->menuAction()->setVisible(false); }

// The widget is inserted directly after the grid panel, so it stays above chooser buttons that
// SetChooserMode appends at the end.
void TbcDictBase::AddBelowGrid(QWidget *widget) { layout_->insertWidget(layout_->indexOf(pnl) + 1, widget); }

void TbcDictBase::Dodaj() { pnl->InsertRow(); }

void TbcDictBase::Popraw() { pnl->EditRow(); }

void TbcDictBase::Usun() { pnl->DeleteRow(); }

void TbcDictBase::UstawAktywny() { ToggleActiveFlag(); }

void TbcDictBase::Szukaj() { TSearchDLG::Run(this, DataSet(), SearchData); }

void TbcDictBase::ToggleActiveFlag() {
  Dataset *ds = DataSet();
  if (!ds || ActiveField.isEmpty())
    return;
  // The dataset is opened first, so a closed one still has a current row to edit.
  OpenDataSet(ds);
  EnsureEditing(ds);
  Field &flag = ds->field(ActiveField);
  // Any non-zero value counts as active: 1 and 2 both become 0, and 0 becomes 1.
  flag.setValue(flag.asInteger() != 0 ? 0 : 1);
}

void TbcDictBase::SortBy(int column, bool toggle) {
  SortujKolumne(pnl->grid, column, toggle);
  if (!pnl->grid->ColumnField(column).isEmpty())
    SearchData = {pnl->grid->ColumnTitle(column), pnl->grid->ColumnField(column)};
}

void TbcDictBase::showEvent(QShowEvent *event) {
  TbcForm::showEvent(event);
  // prepared_ limits the preparation to the first show; later shows after a hide, such as repeated
  // Choose calls, skip it.
  if (!prepared_) {
    prepared_ = true;
    RunGuarded([this] { PrepareShow(); });
  }
}

void TbcDictBase::closeEvent(QCloseEvent *event) {
  // Closing a window while its chooser loop runs ends the loop as not chosen, so Choose returns
  // false.
  if (chooserLoop_)
    EndChooser(false);
  event->accept();
}

void TbcDictBase::SetChooserMode() {
  // A second call is ignored, so the buttons are added only once.
  if (chooser_)
    return;
  chooser_ = new TbcChooserButtons(this);
  layout_->addWidget(chooser_);
  pnl->grid->SetActivateOnDoubleClick(true);
  connect(chooser_, &TbcChooserButtons::Chosen, this, [this] { EndChooser(true); });
  // Zrezygnuj goes through close(), so a subclass's closeEvent still runs; closeEvent then ends
  // the loop with false.
  connect(chooser_, &TbcChooserButtons::Cancelled, this, [this] { close(); });
  HideMenuGroup();
}

bool TbcDictBase::Choose() {
  SetChooserMode();
  // Reparenting with Qt::Dialog makes the window a top-level dialog of the main window before it
  // is shown modally.
  setParent(AppMainWindow(), Qt::Dialog);
  setWindowModality(Qt::ApplicationModal);
  CenterOnMainWindow(this);
  chosen_ = false;
  // The local loop blocks Choose until EndChooser quits it. chooserLoop_ is reset afterwards, so a
  // later close never touches the destroyed loop.
  QEventLoop loop;
  chooserLoop_ = &loop;
  show();
  loop.exec();
  chooserLoop_ = nullptr;
  return chosen_;
}

void TbcDictBase::EndChooser(bool chosen) {
  chosen_ = chosen;
  if (chooserLoop_)
    chooserLoop_->quit();
  // The window is hidden rather than closed, so closeEvent is not run a second time.
  hide();
}
