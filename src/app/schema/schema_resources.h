#pragma once
// The SQL scripts and the delivered data files built into the program.
//   SchemaScript("v1_v2")        -> text of :/schema/v1_v2.sql
//   DataFileText("lata")          -> text of data/lata.csv, or a null string
//   DataFileTables()              -> every table that has a data file
#include <QString>
#include <QStringList>

QString SchemaScript(const QString &name);
QString DataFileText(const QString &table);
QStringList DataFileTables();
