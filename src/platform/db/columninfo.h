#pragma once
// What a statement returns: the columns (with the engine's description) and
// rows of typed values. Values are QVariant: null = invalid QVariant; else
// qint32 (SMALLINT, INTEGER), qint64 (BIGINT), Decimal (NUMERIC/DECIMAL),
// double, QString (CHAR trimmed, VARCHAR, text BLOB), QDate, QTime, QDateTime,
// QByteArray (binary BLOB), bool.
#include "errors.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

enum class FieldType { Integer, BigInt, Decimal, Double, Text, Date, Time, DateTime, TextBlob, Blob, Boolean };

class ValueOutOfRange : public UserError {
public:
    using UserError::UserError;
};

struct ColumnInfo {
    QString name;      // alias, lower case ("rok_id")
    QString relation;  // table it comes from, lower case; empty for expressions
    QString column;    // column name in that table, lower case
    FieldType type = FieldType::Text;
    int scale = 0;     // decimals of a Decimal
    int size = 0;      // characters of a text column
    bool nullable = true;
};

struct QueryResult {
    QList<ColumnInfo> columns;
    QList<QVariantList> rows;

    int columnIndex(const QString &name) const; // case-insensitive, -1 when missing
    QVariant value(int row, const QString &column) const;
    bool isEmpty() const { return rows.isEmpty(); }

    // Rows held in memory under the given column names (report tests and benches).
    static QueryResult fromRows(const QStringList &names, const QList<QVariantList> &rows);
};

// A value converted to the native type of a column (QVariant() stays null).
// Throws UserError when the text cannot be converted, ValueOutOfRange when the
// number does not fit the column (more than 18 digits at its scale).
QVariant ConvertToType(const QVariant &value, FieldType type, int scale);
