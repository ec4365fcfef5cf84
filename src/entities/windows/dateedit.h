#pragma once
// A date picker bound to a date field: shows the field of the current row
// (blank when null) and writes the picked date into it, putting the row into
// editing. A line edit cannot be used for dates: each half-typed text would be
// refused.
#include <QString>

class Dataset;
class QDateEdit;

void BindDateEdit(QDateEdit *edit, Dataset *dataset, const QString &field);
