/*
 * Implements the list-window grid helpers: centring titles and cells, marking the sorted column,
 * three ways of sorting, and a title-click hookup. Every sort first asks BrowsingDataset for the
 * dataset. That refuses when the grid has no dataset, the dataset is not browsing, or the column
 * is out of range or has no field. ApplySort then sets direction and fields on the dataset, marks
 * the column in the grid model and re-reads the rows. Changes to the model's sets and marked field
 * show only after grid->Refresh().
 */
#include "ui/framework/gridhelpers.h"

#include "platform/db/dataset.h"
#include "common/errors.h"
#include "ui/framework/dbgrid.h"
#include "ui/framework/searchdlg.h"

namespace {
// The dataset of the grid when it may be sorted, else nullptr.
Dataset *BrowsingDataset(TDbGrid *grid, int column) {
  Dataset *ds = grid ? grid->DataSet() : nullptr;
  if (!ds || ds->state() != DatasetState::Browse || column < 0 || column >= grid->ColumnCount() ||
      grid->ColumnField(column).isEmpty())
    return nullptr;
  return ds;
}

// Keeps the first comma-separated sort entry and drops everything from its first space on, so
// "Nazwa DESC, Lp" gives "Nazwa". Empty sort fields give an empty string.
QString FirstSortField(const Dataset &ds) {
  return ds.sortFields().section(QLatin1Char(','), 0, 0).section(QLatin1Char(' '), 0, 0,
                                                                 QString::SectionSkipEmpty).trimmed();
}

// The column is marked in the grid before ds.refresh() re-reads the rows.
void ApplySort(TDbGrid *grid, int column, Dataset &ds, const QString &fields, bool descending) {
  ds.setSortDescending(descending);
  ds.setSortFields(fields);
  OznaczKolumneSortu(grid, column);
  ds.refresh();
}
}  // namespace

void WysrodkujTytuly(TDbGrid *grid) {
  if (grid && grid->GridModel()) {
    grid->GridModel()->centreTitles = true;
    grid->Refresh();
  }
}

void WysrodkujKolumny(TDbGrid *grid, const QStringList &fieldNames) {
  if (!grid || !grid->GridModel() || fieldNames.isEmpty())
    return;
  for (const QString &name : fieldNames)
    grid->GridModel()->centred.insert(name.toLower());
  grid->Refresh();
}

void SortujKolumne(TDbGrid *grid, int column, bool toggle) {
  Dataset *ds = BrowsingDataset(grid, column);
  if (!ds)
    return;
  const QString field = grid->ColumnField(column);
  // The sort does not yet start with this column, so up to three fields are built: this column,
  // then the visible columns with fields to its right. The current direction is kept. Example:
  // column 2, with fields visible in columns 3 and 5, gives "f2, f3, f5".
  if (FirstSortField(*ds).compare(field, Qt::CaseInsensitive) != 0) {
    QStringList fields{field};
    for (int c = column + 1; c < grid->ColumnCount() && fields.size() < 3; ++c)
      if (grid->IsColumnVisible(c) && !grid->ColumnField(c).isEmpty())
        fields.append(grid->ColumnField(c));
    ApplySort(grid, column, *ds, fields.join(QStringLiteral(", ")), ds->sortDescending());
  } else {
    // The sort already starts with this column, so the whole field list stays and only `toggle`
    // can flip the direction.
    ApplySort(grid, column, *ds, ds->sortFields(), toggle ? !ds->sortDescending() : ds->sortDescending());
  }
}

void SortujPojedynczo(TDbGrid *grid, int column) {
  Dataset *ds = BrowsingDataset(grid, column);
  if (!ds)
    return;
  const QString field = grid->ColumnField(column);
  // The whole sort string is compared. A multi-field sort that merely begins with this column
  // counts as different and keeps its direction.
  const bool same = ds->sortFields().compare(field, Qt::CaseInsensitive) == 0;
  ApplySort(grid, column, *ds, field, same ? !ds->sortDescending() : ds->sortDescending());
}

void SortujBezZmianyKierunku(TDbGrid *grid, int column) {
  Dataset *ds = BrowsingDataset(grid, column);
  if (ds)
    ApplySort(grid, column, *ds, grid->ColumnField(column), ds->sortDescending());
}

void OznaczKolumneSortu(TDbGrid *grid, int column) {
  if (!grid || !grid->GridModel())
    return;
  grid->GridModel()->markedField = grid->ColumnField(column);
  grid->Refresh();
}

void SortSinglyOnTitleClick(TDbGrid *grid, TrSearchData *search) {
  QObject::connect(grid, &TDbGrid::TitleClicked, grid, [grid, search](int column) {
    // The search column is updated even when the sort did nothing, for example outside Browse. It
    // is skipped only if the sort throws, and RunGuarded then handles the error.
    RunGuarded([&] {
      SortujPojedynczo(grid, column);
      *search = {grid->ColumnTitle(column), grid->ColumnField(column)};
    });
  });
}
