#pragma once
// Data-aware controls for item windows: a bound control shows the field of the
// dataset's current row and follows it; what the user types puts the row into editing
// (EnsureEditing) and is assigned to the field (Field::setText, Polish numbers and
// dates). A refused value is reported and the control shows the field again.
//
//   BindLineEdit(edtNazwa, &ds, "pod_nazwa");
//   BindCheckBox(chkAktywny, &ds, "au_active");   // checked = 1, unchecked = 0
#include <QString>

class Dataset;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

void BindLineEdit(QLineEdit *edit, Dataset *dataset, const QString &field);
void BindMemo(QPlainTextEdit *memo, Dataset *dataset, const QString &field);
void BindCheckBox(QCheckBox *box, Dataset *dataset, const QString &field);
void BindLabel(QLabel *label, Dataset *dataset, const QString &field);
// Every letter typed into the edit becomes upper case.
void SetUpperCaseInput(QLineEdit *edit);
// Read-only look of item windows in browse mode: information background, no typing.
void SetReadOnlyLook(QWidget *control);
