/*
 * Converts values typed by the user or passed by code into the native QVariant type of a column,
 * and looks up columns of a query result by name. ConvertToType hands each value to convert, which
 * picks a helper for each FieldType. The numeric helpers go through Decimal, so typed text,
 * doubles and integers all round the same way, and text passes through the Polish number helpers
 * first. Unreadable input raises UserError; a number that does not fit raises ValueOutOfRange,
 * including overflow thrown inside Decimal.
 */
#include "columninfo.h"

#include "decimal.h"
#include "errors.h"
#include "polishnumbers.h"
#include <QDateTime>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <stdexcept>

int QueryResult::columnIndex(const QString &name) const
{
    // Linear scan where the first match wins: of two columns differing only in case, the earlier
    // one is returned.
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant QueryResult::value(int row, const QString &column) const
{
    const int c = columnIndex(column);
    // An unknown column or a row outside 0..rows-1 gives an invalid QVariant, the same as a null
    // value; a short row also gives one through QList::value.
    return c < 0 || row < 0 || row >= rows.size() ? QVariant() : rows[row].value(c);
}

namespace {

[[noreturn]] void refuse(const QVariant &value)
{
    throw UserError(QStringLiteral("Nieprawidłowa wartość: \"%1\".").arg(value.toString()));
}

bool isDecimal(const QVariant &v) { return v.metaType() == QMetaType::fromType<Decimal>(); }

[[noreturn]] void outOfRange(const QVariant &value)
{
    throw ValueOutOfRange(QStringLiteral("Wartość %1 jest poza zakresem.").arg(value.toString()));
}

// Typed text as a plain number ("1233.19"); refused when it is not a number.
QString numberText(const QVariant &value)
{
    QString plain;
    // Input is refused both when normalising fails and when it yields empty text.
    if (!NormalisePolishNumber(value.toString(), &plain) || plain.isEmpty())
        refuse(value);
    return plain;
}

// NUMERIC(18, scale) is the widest column: more digits are out of range.
Decimal textToDecimal(const QVariant &value, int scale)
{
    Decimal d;
    // Rounds to scale decimals half away from zero: "12.345" at scale 2 gives 12.35 and "-12.345"
    // gives -12.35.
    if (!Decimal::fromPlainText(numberText(value), scale, Decimal::HalfAwayFromZero, &d))
        outOfRange(value);
    return d;
}

Decimal toDecimal(const QVariant &value, int scale)
{
    // A Decimal already at hand is only rescaled. Other values are dispatched by runtime type, and
    // anything not numeric is read as text.
    if (isDecimal(value))
        return value.value<Decimal>().rescaled(scale);
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Decimal::fromDouble(value.toDouble(), scale);
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::Bool:
        // Integers and bools enter at scale 0 and are widened, so 7 at scale 2 becomes 7.00; a
        // bool gives 0 or 1.
        return Decimal(value.toLongLong(), 0).rescaled(scale);
    default:
        return textToDecimal(value, scale);
    }
}

qint64 toInteger(const QVariant &value, qint64 low, qint64 high)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::Bool:
        // Native integers are checked against the bounds directly, without going through Decimal.
        if (value.toLongLong() < low || value.toLongLong() > high)
            outOfRange(value);
        return value.toLongLong();
    default:
        break;
    }
    // Numbers round to whole; typed text with a fraction is refused.
    if (value.metaType().id() == QMetaType::QString
        && numberText(value).section(QLatin1Char('.'), 1).contains(QRegularExpression(QStringLiteral("[1-9]"))))
        throw UserError(QStringLiteral("Wartość %1 nie jest liczbą całkowitą.").arg(value.toString()));
    // Doubles round at scale 0 half away from zero, so 2.5 becomes 3. Text with only zeros after
    // the point, such as "12.00", got past the check above and ends up here.
    const Decimal d = toDecimal(value, 0);
    // The bounds are those of the target field: 3000000000 is out of range for Integer (qint32)
    // but accepted for BigInt.
    if (d.units() < low || d.units() > high)
        outOfRange(value);
    return d.units();
}

double toDouble(const QVariant &value)
{
    if (isDecimal(value))
        return value.value<Decimal>().toDouble();
    if (value.metaType().id() == QMetaType::QString) {
        bool ok = false;
        const double d = ParsePolishNumber(value.toString(), &ok);
        if (!ok)
            refuse(value);
        return d;
    }
    bool ok = false;
    const double d = value.toDouble(&ok);
    // QVariant's own conversion must succeed and give a finite number, so NaN and infinity are
    // refused.
    if (!ok || !std::isfinite(d))
        refuse(value);
    return d;
}

QDate toDate(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().date();
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate();
    const QString t = value.toString().trimmed();
    // Formats are tried in order; the last one also accepts day and month without leading zeros.
    for (const char *format : {"yyyy-MM-dd", "dd.MM.yyyy", "d.M.yyyy"}) {
        const QDate d = QDate::fromString(t, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    refuse(value);
}

QDateTime toDateTime(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    const QString t = value.toString().trimmed();
    for (const char *format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm", "dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy HH:mm"}) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    // Text that fits no date-and-time format is read as a bare date at midnight, and toDate
    // refuses it if that fails too.
    return QDateTime(toDate(value), QTime(0, 0));
}

QVariant convert(const QVariant &value, FieldType type, int scale)
{
    // Null stays null for every field type, before any conversion is tried.
    if (!value.isValid() || value.isNull())
        return QVariant();
    // Empty text in a non-text field means "no value".
    if (value.metaType().id() == QMetaType::QString && value.toString().trimmed().isEmpty()
        && type != FieldType::Text && type != FieldType::TextBlob)
        return QVariant();
    switch (type) {
    case FieldType::Integer:
        return QVariant::fromValue(qint32(toInteger(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max())));
    case FieldType::BigInt:
        return QVariant::fromValue(qint64(toInteger(value, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max())));
    case FieldType::Decimal:
        return QVariant::fromValue(toDecimal(value, scale));
    case FieldType::Double:
        return QVariant::fromValue(toDouble(value));
    case FieldType::Text:
    case FieldType::TextBlob:
        return isDecimal(value) ? QVariant(value.value<Decimal>().toString()) : QVariant(value.toString());
    case FieldType::Date:
        return QVariant(toDate(value));
    case FieldType::Time: {
        // A QTime is kept as is; any other value is read as a date-time and only its time part is
        // kept, so a bare date gives midnight.
        const QTime t = value.metaType().id() == QMetaType::QTime ? value.toTime() : toDateTime(value).time();
        return QVariant(t);
    }
    case FieldType::DateTime:
        return QVariant(toDateTime(value));
    case FieldType::Blob:
        return QVariant(value.toByteArray());
    case FieldType::Boolean:
        if (value.metaType().id() == QMetaType::Bool)
            return value;
        // Anything but bool goes through the integer rules: non-zero is true, and text with a
        // fraction is refused.
        return QVariant(toInteger(value, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()) != 0);
    }
    return value;
}

} // namespace

QVariant ConvertToType(const QVariant &value, FieldType type, int scale)
{
    try {
        return convert(value, type, scale);
    } catch (const std::overflow_error &) { // a value that does not fit 64 bits at the scale
        // Overflow raised inside Decimal becomes ValueOutOfRange, so callers only see UserError or
        // its subclass; outOfRange never returns.
        outOfRange(value);
    }
}

QueryResult QueryResult::fromRows(const QStringList &names, const QList<QVariantList> &rows)
{
    // Columns get only a name, and the other ColumnInfo members keep their defaults (Text, scale
    // 0, nullable). Rows are taken as given, without checking their width.
    QueryResult r;
    for (const QString &name : names) {
        ColumnInfo c;
        c.name = name;
        r.columns.append(c);
    }
    r.rows = rows;
    return r;
}
