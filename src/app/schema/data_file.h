#pragma once
// One delivered data file, data/<table>.csv: UTF-8, comma-separated with
// RFC 4180 quoting, first line = column names. Columns starting with "_" are
// notes, except "_step": the schema version that brings the row (1 = the
// base database, N = the step (N-1) -> N). An empty cell is NULL.
//   const DataFile &f = DataFile::load("lata");  // UserError when missing or malformed
//   for (const DataRow &row : f.rowsOfStep(7)) row.value("rok_id");
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

struct DataRow {
    int step = 0;
    QVariantMap values; // data columns only (lower case); QVariant() = NULL
};

class DataFile {
public:
    // Parsed once per run; the files are built into the program.
    static const DataFile &load(const QString &table);
    static DataFile parse(const QString &table, const QString &text);

    const QString &table() const { return m_table; }
    const QStringList &columns() const { return m_columns; } // data columns, lower case
    const QList<DataRow> &rows() const { return m_rows; }
    QList<DataRow> rowsOfStep(int step) const;
    QList<DataRow> rowsUpToStep(int step) const;
    bool hasStep(int step) const;

private:
    QString m_table;
    QStringList m_columns;
    QList<DataRow> m_rows;
};

// RFC 4180 records of a CSV text (quotes doubled inside quoted fields;
// line breaks inside quotes belong to the field). Throws UserError on an
// unterminated quote.
QList<QStringList> ParseCsv(const QString &text);
