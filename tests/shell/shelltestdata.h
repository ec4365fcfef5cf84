#pragma once
// A small code list for the window tests: table tst (prefix t) with four rows and a
// detail table tst_d, plus a dataset over tst with the standard handling.
#include "dataset.h"

class Connection;

void CreateCodeListTables(Connection &connection);
// SELECT over tst with the active-flag parameters; nouns "Pozycji"/"Pozycja".
void SetupCodeList(Dataset &dataset);
void SetupDetailList(Dataset &dataset);
// app_users, upr_fun and ap_uf as the program uses them, with ADMIN (administrator,
// password "tajne"), JKOWAL (Jan Kowalski, password "haslo") and NIECZYNNY (inactive,
// password "haslo"), and two program functions (uf_id 101, 102).
void CreateUsersTables(Connection &connection);
// A detail table row as stored (for checks that bypass the dataset).
QVariant StoredValue(Connection &connection, const QString &sql, int id);
