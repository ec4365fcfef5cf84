/*
 * Builds the book window around one grid panel and its shared dataset actions. The constructor
 * places those actions on the toolbar, the menu group and the grid's context menu, and routes add,
 * edit, delete and search through virtual slots wrapped in RunGuarded. SetData only binds the
 * dataset. The first show that has a dataset centres the titles and columns, opens the dataset,
 * sorts by column 0 and seeds the search column. Item windows go through RunItem, which puts the
 * row into insert or edit mode before exec() and afterwards re-reads the dataset, returning to the
 * row by KeyField.
 */
#include "ui/framework/bcksiega.h"

#include "common/errors.h"
#include "platform/db/dataset.h"
#include "platform/db/recordhelpers.h"
#include "ui/framework/bcksiegapozycja.h"
#include "ui/framework/gridhelpers.h"

#include <QAction>
#include <QMenu>
#include <QVBoxLayout>

TbcKsiega::TbcKsiega(QWidget *parent)
    : TbcForm(parent), pnl(new TGridPanel(this)), mnuKsiega(AddMenuGroup(QStringLiteral("&Księga"))) {
  setWindowTitle(QStringLiteral("Księga"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(pnl);
  TDataSetActions *a = pnl->acts;
  a->actPopraw->setToolTip(QStringLiteral("Popraw"));
  pnl->SetToolbarActions({a->actFirst, a->actPrior, a->actNext, a->actLast, nullptr, a->actSearch, nullptr,
                          a->actDodaj, a->actPopraw, a->actAUUsun, nullptr, a->actRefresh});
  pnl->AddPrintButton(QStringLiteral("Wydruki z Księgi"));
  // Save and cancel stay disabled whatever the dataset's state, yet they are still added to the
  // menu group below.
  a->KeepDisabled(a->actZapisz);
  a->KeepDisabled(a->actAnuluj);
  mnuKsiega->addActions({a->actFirst, a->actPrior, a->actNext, a->actLast});
  mnuKsiega->addSeparator();
  mnuKsiega->addAction(a->actSearch);
  mnuKsiega->addSeparator();
  mnuKsiega->addActions({a->actDodaj, a->actPopraw, a->actZapisz, a->actAnuluj, a->actRefresh});
  pnl->grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  pnl->grid->addActions({a->actPopraw, a->actAUUsun});

  // Each slot runs under RunGuarded, so a derived window's Dodaj, Popraw, Usun or Szukaj that
  // fails does not escape the signal handler.
  connect(a->actDodaj, &QAction::triggered, this, [this] { RunGuarded([this] { Dodaj(); }); });
  connect(a->actPopraw, &QAction::triggered, this, [this] { RunGuarded([this] { Popraw(); }); });
  connect(a->actAUUsun, &QAction::triggered, this, [this] { RunGuarded([this] { Usun(); }); });
  connect(a->actSearch, &QAction::triggered, this, [this] { RunGuarded([this] { Szukaj(); }); });
  // Activating a row in the grid triggers the edit action, so it reaches the same Popraw handler
  // as the toolbar button.
  connect(pnl->grid, &TDbGrid::Activated, a->actPopraw, &QAction::trigger);
  // A title click sorts by that column; toggle true flips the direction on a repeated click. When
  // the column is bound to a field, it also becomes the search column.
  connect(pnl->grid, &TDbGrid::TitleClicked, this, [this](int column) {
    RunGuarded([&] {
      SortujWgKolumny(column, true);
      if (!pnl->grid->ColumnField(column).isEmpty())
        SearchData = {pnl->grid->ColumnTitle(column), pnl->grid->ColumnField(column)};
    });
  });
  resize(760, 480);
}

// The close is wrapped in try because an exception must not leave a destructor.
TbcKsiega::~TbcKsiega() {
  try {
    CloseDataSet(DataSet());
  } catch (const std::exception &) {
    // nothing is edited in the book's grid; a failing close has nothing to keep
  }
}

// Only binds the dataset; opening and the initial sort wait for the first showEvent.
void TbcKsiega::SetData(TdmfZest *zest, Dataset *dataset, const QString &keyField) {
  zest_ = zest;
  KeyField = keyField;
  pnl->SetDataset(dataset);
}

void TbcKsiega::SetMenuCaption(const QString &caption) { mnuKsiega->setTitle(caption); }

// toggle true sorts by this column alone and flips a repeated one; false keeps the current
// direction, which the first show uses.
void TbcKsiega::SortujWgKolumny(int column, bool toggle) {
  if (toggle)
    SortujPojedynczo(pnl->grid, column);
  else
    SortujBezZmianyKierunku(pnl->grid, column);
}

// The EF variant passes both the column and toggle on to SortujKolumne.
void TbcKsiegaEF::SortujWgKolumny(int column, bool toggle) { SortujKolumne(pnl->grid, column, toggle); }

void TbcKsiega::showEvent(QShowEvent *event) {
  TbcForm::showEvent(event);
  Dataset *ds = DataSet();
  // prepared_ limits the setup to the first show that has a dataset, so hiding and showing again
  // neither re-sorts nor moves back to the first row.
  if (prepared_ || !ds)
    return;
  prepared_ = true;
  RunGuarded([&] {
    WysrodkujTytuly(pnl->grid);
    WysrodkujKolumny(pnl->grid, CentredColumns);
    OpenDataSet(ds);
    // The initial sort keeps the direction, and the search column starts at column 0, so Szukaj
    // works before any title is clicked.
    SortujWgKolumny(0, false);
    SearchData = {pnl->grid->ColumnTitle(0), pnl->grid->ColumnField(0)};
    ds->first();
  });
}

void TbcKsiega::Dodaj() { pnl->InsertRow(); }

void TbcKsiega::Popraw() { pnl->EditRow(); }

void TbcKsiega::Usun() { pnl->DeleteRow(); }

void TbcKsiega::Szukaj() { TSearchDLG::Run(this, DataSet(), SearchData); }

void TbcKsiega::EdytujPozycje(TbcKsiegaPozycja &item) { RunItem(item, false); }

void TbcKsiega::DodajPozycje(TbcKsiegaPozycja &item) { RunItem(item, true); }

// With no dataset bound, both DodajPozycje and EdytujPozycje return without showing the item
// window.
void TbcKsiega::RunItem(TbcKsiegaPozycja &item, bool adding) {
  Dataset *ds = DataSet();
  if (!ds)
    return;
  // The item is bound before the row enters insert or edit; its accept() later posts that row and
  // any other close cancels it.
  item.UstawDane(zest_, ds);
  if (adding)
    ds->insert();
  else
    ds->edit();
  item.exec();
  // Runs whatever exec() returned; KeyField lets the refresh return to the row with the same key,
  // e.g. the row just inserted.
  RefreshKeepPosition(*ds, KeyField);
}
