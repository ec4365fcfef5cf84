#pragma once
// The standard handling of a table's dataset, in one call:
//
//   SetupStandardHandling(qryLata, {
//       .table = "lata", .prefix = "rok",
//       .genitiveNoun = "Roku zestawienia", .nominativeNoun = "Rok zestawienia",
//       .defaults = [](Dataset &ds) { ds.field("rok_x").setValue(0); },
//   });
//
// It sets the update table (key <prefix>_id), labels "Nr sys.", "Lp.",
// "Aktualny", and installs:
//  - afterInsert: key <- GetNewId("g_<table>"); <prefix>_lp <- GetNextLp(step 10)
//    when the dataset has that field; <prefix>_f_aktualny <- 1 when it has the
//    flag; then defaults;
//  - a calculated field clc_f_aktualny ("+"/"-") when it has the flag, and
//    onCalcFields filling it, then calc;
//  - onDeleteError: ShowDeleteError(genitiveNoun);
//  - onPostError: TranslatePostError(nominativeNoun, error).
// Call it after setSql. Later changes to these events replace the standard ones.
#include "dataset.h"
#include <QStringList>

struct TableHandling {
    QString table = {};
    QString prefix = {};
    QString genitiveNoun = {};   // deletions: "Nie można usunąć " + noun + ...
    QString nominativeNoun = {}; // saves: noun + " o takim kluczu już istnieje."
    Dataset::Event defaults = {}; // the table's own defaults for a new row
    Dataset::Event calc = {};     // the table's own calculated fields
    QStringList writableFields = {}; // empty = every column of the table in the SELECT
};

void SetupStandardHandling(Dataset &dataset, const TableHandling &handling);
