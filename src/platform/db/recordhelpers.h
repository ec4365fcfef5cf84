#pragma once
// The record helpers every data module uses: keys from generators, display
// order, the active-row filter, dataset state helpers, delete confirmation and
// the standard texts for failed deletes and saves.
//
// Helpers that query take the connection (a dataset gives its own with
// ds.connection()). Table, column and generator names are the program's own
// identifiers; anything else is refused.
//
// FillIdNameCombo (a drop-down filled from a query, items carrying TScIdName)
// needs widgets and lives in src/ui/framework; TIdName, TScIdName and
// ClearIdName are in src/common/idname.h.
#include "connection.h"
#include "dataset.h"
#include "idname.h"
#include <QString>

// Keys and order.
qint64 GetNewId(Connection &connection, const QString &generator);
int GetNextLp(Connection &connection, const QString &column, const QString &table, int step = 10);
int GetFirstActiveId(Connection &connection, const QString &keyColumn, const QString &orderColumn,
                     const QString &flagColumn, const QString &table);

// Active-row filter: the parameters f_aktualny_1 / f_aktualny_2.
// Mode 1 = active only (1, 1), 2 = inactive only (0, 0), 3 = all (0, 1); any
// other mode changes nothing. Takes effect at the next open or refresh.
void SetActiveFilter(Dataset &dataset, int mode);
// Both parameters 1, sort order = sortFields, opened if closed.
void OpenActiveOnly(Dataset &dataset, const QString &sortFields);

// State helpers; each does nothing when there is nothing to do (nullptr too).
// A data source is a Dataset pointer here, so CloseSource, OpenSource and
// EnsureEditingSource are these same calls (a source without dataset: nullptr).
void CloseDataSet(Dataset *dataset);
void OpenDataSet(Dataset *dataset);
void EnsureEditing(Dataset *dataset);
void PostIfEditing(Dataset *dataset);
void CancelIfEditing(Dataset *dataset);
void RefreshSource(Dataset *dataset);
// Re-reads and returns to the row with the same integer key (exact match);
// with a null key it only re-reads.
void RefreshKeepPosition(Dataset &dataset, const QString &keyField);

// Deletion and error translation.
inline const QString DeleteQuestion = QStringLiteral("Usunąć bieżący zapis?");
// Asks "Usunąć bieżący zapis?"; on "Tak" deletes the current row. Returns
// whether it deleted.
bool ConfirmDelete(Dataset &dataset);
// "Nie można usunąć <noun> ponieważ jest w użyciu" captioned
// "Błąd usuwania zapisu"; returns Abort.
ErrorAction ShowDeleteError(const QString &genitiveNoun);
// "<noun> o takim kluczu już istnieje." captioned "Błąd zapisu do bazy danych".
void ShowDuplicateKeyError(const QString &nominativeNoun);
// -803: ShowDuplicateKeyError and Abort (the row stays in editing); any other
// error: Fail (it goes on to the general error display).
ErrorAction TranslatePostError(const QString &nominativeNoun, const FbError &error);

// "+" for true, "-" for false.
QString SignText(bool value);
