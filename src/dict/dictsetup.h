#pragma once
// Shared steps that declare the datasets of the dictionary module: the
// active-flag condition, labels, display formats and the refusals of the
// rate tables. Each group file (territorial units, years, air, water, sewage,
// waste) keeps its own SQL and calls these.
#include "dataset.h"
#include "standardhandling.h"
#include <QString>
#include <initializer_list>
#include <utility>

class Field;

using FieldLabels = std::initializer_list<std::pair<const char *, const char *>>;

// "(<prefix>_f_aktualny = :f_aktualny_1) OR (<prefix>_f_aktualny = :f_aktualny_2)"
QString ActiveFlagCondition(const QString &prefix);

// The SELECT of a dictionary table: key, own columns, flag and order, the
// joins given, the active-flag condition and an extra condition if any:
//   SELECT <p>_id, <own>, <p>_f_aktualny, <p>_lp FROM <table> <joins>
//   WHERE ((<p>_f_aktualny = :f_aktualny_1) OR (...)) AND <condition>
QString DictionarySql(const QString &table, const QString &prefix, const QString &ownColumns,
                      const QString &joins = {}, const QString &condition = {});
// Joined year of a rate table: " INNER JOIN lata ON rok_id = <p>_rok_id".
QString YearJoin(const QString &prefix);

// Labels by field name; the name must be a field of the dataset.
void SetLabels(Dataset &dataset, FieldLabels labels);
// Display format of one field.
void SetFormat(Dataset &dataset, const char *field, const char *format);
// Columns joined from other tables: shown, never typed into.
void SetJoinedReadOnly(Dataset &dataset, std::initializer_list<const char *> fields);

// Refused silently: the operation is cancelled before it starts.
void RefuseInsert(Dataset &dataset);
void RefuseDelete(Dataset &dataset);

// An editable dictionary: the standard handling of its table (key, _lp,
// flag, clc_f_aktualny, nouns), the flag column hidden, all rows (mode 3).
void SetupDictionary(Dataset &dataset, const QString &table, const QString &prefix,
                     const QString &genitiveNoun, const QString &nominativeNoun,
                     Dataset::Event defaults = {}, Dataset::Event calc = {});

// A code list of names only (<p>_nazwa, label "Nazwa"), editable.
void SetupNameDictionary(Dataset &dataset, const QString &table, const QString &prefix,
                         const QString &genitiveNoun, const QString &nominativeNoun);
// The same, never edited, with an extra condition if any.
void SetupReadOnlyNameDictionary(Dataset &dataset, const QString &table, const QString &prefix,
                                 const QString &condition = {});

// A rate or coefficient table: a dictionary whose rows come with the database,
// so new rows (and, with refuseDelete, deletions) are refused; the joined
// year, when selected, is labelled "Rok" and read-only.
void SetupRateTable(Dataset &dataset, const QString &table, const QString &prefix, const QString &genitiveNoun,
                    const QString &nominativeNoun, bool refuseDelete, Dataset::Event calc = {});

// A dataset that is never edited: read-only, labels "Nr sys." and "Lp."
// when it has those columns, the flag column hidden, active rows by default.
void SetupReadOnlyDictionary(Dataset &dataset, const QString &prefix);

// clc_f_aktualny-like text of a flag column of the row being calculated.
QString FlagSign(Dataset &dataset, const char *flagField);

// An amount whose decimals depend on the row (see kwoty.h): shown with
// precision(field) decimals, typed text rounded half to even to them (empty = 0).
void RoundToRowPrecision(Field &amount, int (*precision)(const Field *));
