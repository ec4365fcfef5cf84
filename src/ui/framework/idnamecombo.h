#pragma once
// FillIdNameCombo: fills a drop-down list from a query; each item shows the name field
// and carries a TScIdName (key and name) as its data. The query is opened and closed
// here. The first item whose key equals selectId is selected; none when no key matches.
#include <QString>

class Dataset;
class QComboBox;

void FillIdNameCombo(QComboBox *combo, Dataset &query, const QString &keyField, const QString &nameField,
                     int selectId);
// The key of the selected item; 0 when nothing is selected.
int SelectedId(const QComboBox *combo);
