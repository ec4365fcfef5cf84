#pragma once
// Grid helpers shared by every list window. Each acts only while the grid's dataset is
// open and browsing, and ignores a column without a field.
//
// Sorting is done by the dataset on the client (its sort fields and direction); the
// rows are then re-read so that a changed parameter (the active-flag mode) shows.
#include <QStringList>

class TDbGrid;
struct TrSearchData;

// Centres every column title.
void WysrodkujTytuly(TDbGrid *grid);
// Centres the cells of the columns whose fields are listed (case ignored).
void WysrodkujKolumny(TDbGrid *grid, const QStringList &fieldNames);
// Sorts by the column and the next two visible ones; when the sort already begins with
// the column, `toggle` flips the direction instead.
void SortujKolumne(TDbGrid *grid, int column, bool toggle);
// Sorts by the column alone; when it is already the sort field, flips the direction.
void SortujPojedynczo(TDbGrid *grid, int column);
// Sorts by the column alone, keeping the direction.
void SortujBezZmianyKierunku(TDbGrid *grid, int column);
// The user windows' title click: SortujPojedynczo on the column, which becomes the
// search column. `search` must outlive the grid's connection (a member of the window).
void SortSinglyOnTitleClick(TDbGrid *grid, TrSearchData *search);
// Underlines the sorted column's title and colours the columns (system colours).
void OznaczKolumneSortu(TDbGrid *grid, int column);
