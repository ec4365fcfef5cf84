/*
 * Writes the rows of a DataFile into the database table of the same name inside the caller's
 * transaction. Column names and the primary key come from the system tables, with the table name
 * upper-cased for the lookup and the results lower-cased to match the file's columns. LoadDataRows
 * upserts the rows of one step over the columns that both file and table have, matching on the
 * key; FillDataColumns updates chosen columns of every row up to a step, finding each row by its
 * key.
 */
#include "data_loader.h"

#include "connection.h"
#include "data_file.h"
#include "errors.h"

namespace {

QStringList ColumnList(Transaction &tr, const QString &sql, const QString &table)
{
    QStringList names;
    // The system tables hold names in upper case, hence toUpper() for the parameter; results are
    // trimmed of padding and lower-cased.
    const QueryResult r = tr.query(sql, {{QStringLiteral("t"), table.toUpper()}});
    for (const QVariantList &row : r.rows)
        names << row.first().toString().trimmed().toLower();
    return names;
}

QStringList PrimaryKey(Transaction &tr, const QString &table)
{
    const QStringList key = ColumnList(tr, QStringLiteral(
        "SELECT s.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS c "
        "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = c.RDB$INDEX_NAME "
        "WHERE c.RDB$RELATION_NAME = :t AND c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
        "ORDER BY s.RDB$FIELD_POSITION"), table);
    // Both statements below locate rows by the key, so a table without one is refused.
    if (key.isEmpty())
        throw UserError(QStringLiteral("Tabela %1 nie ma klucza głównego.").arg(table));
    return key;
}

QVariantMap Params(const DataRow &row, const QStringList &columns)
{
    QVariantMap params;
    // A column missing from the row gives an invalid QVariant, passed as NULL.
    for (const QString &column : columns)
        params.insert(column, row.values.value(column));
    return params;
}

// With columns {a, b}, format "%1 = :%1" and separator " AND ", this gives "a = :a AND b = :b".
QString Placeholders(const QStringList &columns, const QString &format, const QString &separator)
{
    QStringList parts;
    for (const QString &column : columns)
        parts << format.arg(column);
    return parts.join(separator);
}

} // namespace

QStringList TableColumns(Transaction &tr, const QString &table)
{
    return ColumnList(tr, QStringLiteral(
        "SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :t"), table);
}

int LoadDataRows(Transaction &tr, const DataFile &file, int step)
{
    const QList<DataRow> rows = file.rowsOfStep(step);
    // A step with no rows returns 0 without touching the database.
    if (rows.isEmpty())
        return 0;
    CheckIdentifier(file.table());
    const QStringList present = TableColumns(tr, file.table());
    // An empty column list means the table does not exist.
    if (present.isEmpty())
        throw UserError(QStringLiteral("Brak tabeli %1 dla pliku danych.").arg(file.table()));
    QStringList columns;
    for (const QString &column : file.columns()) {
        CheckIdentifier(column);
        // File columns the table lacks are skipped silently, so a file may carry columns a table
        // does not have at this step.
        if (present.contains(column))
            columns << column;
    }
    const QStringList key = PrimaryKey(tr, file.table());
    // MATCHING uses the key, so every key column must be among those written.
    for (const QString &k : key)
        if (!columns.contains(k))
            throw UserError(QStringLiteral("Plik danych %1.csv nie ma kolumny klucza %2.").arg(file.table(), k));

    // For table lata with columns rok_id, nazwa and key rok_id: "UPDATE OR INSERT INTO lata
    // (rok_id, nazwa) VALUES (:rok_id, :nazwa) MATCHING (rok_id)"; a row with an existing key is
    // updated, any other inserted.
    const QString sql = QStringLiteral("UPDATE OR INSERT INTO %1 (%2) VALUES (%3) MATCHING (%4)")
        .arg(file.table(), columns.join(QStringLiteral(", ")),
             Placeholders(columns, QStringLiteral(":%1"), QStringLiteral(", ")), key.join(QStringLiteral(", ")));
    Statement statement = tr.connection().prepare(sql);
    for (const DataRow &row : rows)
        statement.execute(Params(row, columns), &tr);
    return rows.size();
}

void FillDataColumns(Transaction &tr, const DataFile &file, int step, const QStringList &columns)
{
    CheckIdentifier(file.table());
    for (const QString &column : columns) {
        CheckIdentifier(column);
        // Unlike LoadDataRows, a column missing from the file is an error here, and the table's
        // own columns are not looked up.
        if (!file.columns().contains(column))
            throw UserError(QStringLiteral("Plik danych %1.csv nie ma kolumny %2.").arg(file.table(), column));
    }
    const QStringList key = PrimaryKey(tr, file.table());
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
        .arg(file.table(), Placeholders(columns, QStringLiteral("%1 = :%1"), QStringLiteral(", ")),
             Placeholders(key, QStringLiteral("%1 = :%1"), QStringLiteral(" AND ")));
    Statement statement = tr.connection().prepare(sql);
    // Rows of every step up to this one are updated, so rows loaded at earlier steps also get
    // values in the named columns; the key values go along for the WHERE clause.
    for (const DataRow &row : file.rowsUpToStep(step))
        statement.execute(Params(row, columns + key), &tr);
}
