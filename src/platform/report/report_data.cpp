/*
 * Gives report cells access to values in in-memory query results and turns those values into
 * printed text. A RowContext reads fields from one row of its dataset, and sum totals one column
 * over all rows. FormatValue chooses the text form from the value's type and sends numbers through
 * FormatAmount.
 */
#include "report_data.h"
#include "decimal.h"
#include "polishnumbers.h"
#include <QDate>

namespace report {

const QueryResult *ReportData::dataset(const QString &name) const
{
    // Returns a pointer into the hash, or null for an unknown name. The pointer stays valid only
    // while datasets is not changed.
    auto it = datasets.constFind(name);
    return it == datasets.constEnd() ? nullptr : &it.value();
}

QVariant RowContext::value(const QString &field) const
{
    // A context without a dataset, or with a row outside it such as -1, yields an invalid value,
    // which FormatValue prints as empty.
    if (!m_rows || m_row < 0 || m_row >= m_rows->rows.size())
        return {};
    return m_rows->value(m_row, field);
}

double RowContext::number(const QString &field) const
{
    return ToDouble(value(field));
}

QString RowContext::text(const QString &field, Format format) const
{
    return FormatValue(value(field), format);
}

double RowContext::sum(const QString &field) const
{
    double total = 0;
    if (!m_rows)
        return total;
    const int column = m_rows->columnIndex(field);
    // A field the dataset lacks sums to 0.
    if (column < 0)
        return total;
    for (const QVariantList &row : m_rows->rows)
        total += ToDouble(row.value(column));
    return total;
}

double ToDouble(const QVariant &value)
{
    // Decimal uses its own conversion; other types use QVariant's, where a non-numeric value gives
    // 0.
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>().toDouble();
    return value.toDouble();
}

QString FormatAmount(double value, Format format)
{
    switch (format) {
    case Format::Text:
    case Format::AsIs: return FormatNumber(value, -1, false);
    case Format::Integer: return FormatNumber(value, 0, false);
    case Format::Dec1: return FormatNumber(value, 1, false);
    case Format::Dec2: return FormatNumber(value, 2, false);
    case Format::Dec3: return FormatNumber(value, 3, false);
    // Only the two Grouped formats ask FormatNumber for digit grouping.
    case Format::Dec2Grouped: return FormatNumber(value, 2, true);
    case Format::Dec3Grouped: return FormatNumber(value, 3, true);
    }
    return {};
}

QString FormatValue(const QVariant &value, Format format)
{
    // Null and invalid values print as empty text.
    if (!value.isValid() || value.isNull())
        return {};
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<QString>())
        return value.toString();
    if (type == QMetaType::fromType<QDate>())
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (type == QMetaType::fromType<QDateTime>())
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    // All numeric types, Decimal included, are formatted from their double value.
    if (type == QMetaType::fromType<Decimal>() || type == QMetaType::fromType<double>()
        || type == QMetaType::fromType<int>() || type == QMetaType::fromType<qint64>()
        || type == QMetaType::fromType<float>() || type == QMetaType::fromType<short>())
        return FormatAmount(ToDouble(value), format);
    return value.toString();
}

} // namespace report
