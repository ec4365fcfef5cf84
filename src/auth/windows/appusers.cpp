/*
 * List window of application users: a grid panel over the data module's dataset. Its toolbar and
 * menu actions open the item window or the rights window, delete, post and search. The dataset is
 * opened only on first show, which also sorts by the first column and points search at it. The
 * window owns its data module through dmf_. Its destructor closes the dataset and deletes the
 * panel before the module is destroyed.
 */
#include "auth/windows/appusers.h"

#include "auth/windows/appuser.h"
#include "auth/windows/uprawnuzytkow.h"
#include "common/errors.h"
#include "platform/db/recordhelpers.h"
#include "ui/framework/gridhelpers.h"
#include "ui/framework/windowregistry.h"

#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>

TAppUsers::TAppUsers(Connection &connection, QWidget *parent)
    : TbcForm(parent), pnl(new TGridPanel(this)), dmf_(std::make_unique<TdmfAppUsers>(connection)),
      connection_(connection) {
  setWindowTitle(QStringLiteral("Użytkownicy aplikacji"));
  TDataSetActions *a = pnl->acts;
  // Gives an action the same text as both tooltip and status-bar tip.
  auto hint = [](QAction *action, const QString &text) {
    action->setToolTip(text);
    action->setStatusTip(text);
  };
  hint(a->actDodaj, QStringLiteral("Dodaj użytkownika"));
  hint(a->actPopraw, QStringLiteral("Popraw dane użytkownika"));
  hint(a->actAUUsun, QStringLiteral("Usuń użytkownika"));
  hint(a->actZapisz, QStringLiteral("Zapisz użytkownika"));
  actViewUser = AddWindowAction(QStringLiteral("Da&ne pojazdu"), QKeySequence(QStringLiteral("Ctrl+V")),
                                QStringLiteral("Przeglądaj dane użytkownika"));
  actViewUser->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
  actUprawn = AddWindowAction(QStringLiteral("Uprawnienia"), {}, QStringLiteral("Uprawnienia użytkownika"));
  actUprawn->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
  pnl->SetToolbarActions({a->actFirst, a->actPrior, a->actNext, a->actLast, nullptr, a->actDodaj, a->actPopraw,
                          a->actAUUsun, a->actRefresh, nullptr, a->actSearch, actViewUser, actUprawn});

  QMenu *menu = AddMenuGroup(QStringLiteral("&Użytkownicy"));
  menu->addActions({a->actFirst, a->actPrior, a->actNext, a->actLast});
  menu->addSeparator();
  menu->addActions({a->actDodaj, a->actPopraw, a->actAUUsun, a->actZapisz});
  // The shortcut context is limited to this window and its children, so Ctrl+A and Ctrl+O do not
  // fire from other windows.
  QAction *anuluj = menu->addAction(QStringLiteral("&Anuluj"));
  anuluj->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
  anuluj->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  anuluj->setEnabled(false);
  QAction *odswiez = menu->addAction(QStringLiteral("&Odśwież"));
  odswiez->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
  odswiez->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  odswiez->setEnabled(false);
  menu->addSeparator();
  menu->addAction(a->actSearch);

  // Columns in grid order; the first, au_login, is the one sorted and searched on first show.
  pnl->SetDataset(&dmf_->qryAU, {QStringLiteral("au_login"), QStringLiteral("au_first_name"),
                                 QStringLiteral("au_last_name"), QStringLiteral("au_business_role"),
                                 QStringLiteral("clc_active"), QStringLiteral("clc_administrator"),
                                 QStringLiteral("clc_f_jest_pw"), QStringLiteral("au_note"), QStringLiteral("au_id")});
  // Dodaj inserts a row and Popraw puts the current one in edit before the item window opens.
  // Activating a grid row acts as Popraw.
  connect(a->actDodaj, &QAction::triggered, this, [this] { RunGuarded([this] { ShowUser(true, false); }); });
  connect(a->actPopraw, &QAction::triggered, this, [this] { RunGuarded([this] { ShowUser(false, false); }); });
  connect(actViewUser, &QAction::triggered, this, [this] { RunGuarded([this] { ShowUser(false, true); }); });
  connect(a->actAUUsun, &QAction::triggered, this, [this] { RunGuarded([this] { ConfirmDelete(DataSet()); }); });
  connect(a->actZapisz, &QAction::triggered, this, [this] { RunGuarded([this] { PostIfEditing(&DataSet()); }); });
  connect(a->actSearch, &QAction::triggered, this, [this] { TSearchDLG::Run(this, &DataSet(), SearchData); });
  connect(actUprawn, &QAction::triggered, this, [this] { RunGuarded([this] { ShowRights(); }); });
  connect(pnl->grid, &TDbGrid::Activated, a->actPopraw, &QAction::trigger);
  SortSinglyOnTitleClick(pnl->grid, &SearchData);

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(pnl);
  resize(800, 420);
}

TAppUsers::~TAppUsers() {
  try {
    // Closing may throw, and an exception must not leave a destructor.
    CloseDataSet(&dmf_->qryAU);
  } catch (const std::exception &) {
    // closing: nothing of the list is edited outside the item window
  }
  // Without this, dmf_ (a member) would be destroyed before QWidget's destructor deletes its child
  // panel, leaving the grid over a freed dataset.
  delete pnl;  // the grid must not outlive the data module it shows
}

void TAppUsers::showEvent(QShowEvent *event) {
  TbcForm::showEvent(event);
  // Only the first show prepares the window; showing it again later does nothing.
  if (prepared_)
    return;
  prepared_ = true;
  RunGuarded([this] {
    WysrodkujTytuly(pnl->grid);
    WysrodkujKolumny(pnl->grid, {QStringLiteral("clc_active"), QStringLiteral("clc_administrator"),
                                 QStringLiteral("clc_f_jest_pw")});
    // Opened here rather than in the constructor, so creating the window reads nothing until it
    // appears.
    OpenDataSet(&DataSet());
    SortujBezZmianyKierunku(pnl->grid, 0);
    // Search starts on column 0, which SortujBezZmianyKierunku just sorted.
    SearchData = {pnl->grid->ColumnTitle(0), pnl->grid->ColumnField(0)};
    DataSet().first();
  });
}

void TAppUsers::ShowUser(bool adding, bool readOnly) {
  Dataset &ds = DataSet();
  // Adding inserts a row filled by the defaults lambda, and editing puts the current row in edit.
  // Read-only changes no state and returns when there is no row to show.
  if (adding)
    ds.insert();
  else if (!readOnly)
    ds.edit();
  else if (ds.isEmpty())
    return;
  // Modal on the stack: exec returns after save or close, and the item window's accept or done has
  // already re-read the list.
  TAppUser item(ds, readOnly, this);
  item.exec();
}

void TAppUsers::ShowRights() {
  Dataset &ds = DataSet();
  // With no open list or no row, there is no user whose rights could be shown.
  if (!ds.isActive() || ds.isEmpty())
    return;
  // Only the key and a display name are passed; the rights window reads its own data.
  TUprawnUzytkow rights(connection_, ds.field(QStringLiteral("au_id")).asInteger(),
                        RightsDisplayName(ds.field(QStringLiteral("au_first_name")).asString(),
                                          ds.field(QStringLiteral("au_last_name")).asString()),
                        this);
  rights.exec();
}

void RegisterAuthWindows(const std::function<Connection &()> &connection) {
  // The connection is fetched through the function each time a window is created, not at
  // registration.
  RegisterWindowClass(QStringLiteral("TAppUsers"), [connection] { return new TAppUsers(connection()); });
}
