#pragma once
// A small code list for the window tests: table tst (prefix t) with four rows and a
// detail table tst_d, plus a dataset over tst with the standard handling.
#include "dataset.h"

class Connection;

void CreateCodeListTables(Connection &connection);
// SELECT over tst with the active-flag parameters; nouns "Pozycji"/"Pozycja".
void SetupCodeList(Dataset &dataset);
void SetupDetailList(Dataset &dataset);
// A detail table row as stored (for checks that bypass the dataset).
QVariant StoredValue(Connection &connection, const QString &sql, int id);
