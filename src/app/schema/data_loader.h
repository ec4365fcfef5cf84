#pragma once
// Puts the rows of a delivered data file into its table, inside the caller's
// transaction, through one prepared statement.
//   LoadDataRows(tr, file, 7);                        // rows whose _step is 7
//   FillDataColumns(tr, file, 7, {"sota_kod"});       // a column a step has just added
// Only the file's columns that the table has at this version are written;
// the step that adds a column later fills it with FillDataColumns. Rows are
// matched by the table's primary key (UPDATE OR INSERT), so loading again
// changes nothing.
#include <QString>
#include <QStringList>

class DataFile;
class Transaction;

// Returns the number of rows written.
int LoadDataRows(Transaction &tr, const DataFile &file, int step);
// Sets the given columns of every row of the file up to this step.
void FillDataColumns(Transaction &tr, const DataFile &file, int step, const QStringList &columns);

// Columns of a table (lower case) as the database has them now; empty when
// the table does not exist.
QStringList TableColumns(Transaction &tr, const QString &table);
