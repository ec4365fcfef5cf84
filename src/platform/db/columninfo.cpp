#include "columninfo.h"

#include "decimal.h"
#include "errors.h"
#include "polishnumbers.h"
#include <QDateTime>
#include <cmath>
#include <limits>

int QueryResult::columnIndex(const QString &name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant QueryResult::value(int row, const QString &column) const
{
    const int c = columnIndex(column);
    return c < 0 || row < 0 || row >= rows.size() ? QVariant() : rows[row].value(c);
}

namespace {

[[noreturn]] void refuse(const QVariant &value)
{
    throw UserError(QStringLiteral("Nieprawidłowa wartość: \"%1\".").arg(value.toString()));
}

bool isDecimal(const QVariant &v) { return v.metaType() == QMetaType::fromType<Decimal>(); }

Decimal toDecimal(const QVariant &value, int scale)
{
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
        return Decimal(value.toLongLong(), 0).rescaled(scale);
    default:
        break;
    }
    QString plain;
    if (!NormalisePolishNumber(value.toString(), &plain) || plain.isEmpty())
        refuse(value);
    bool ok = false;
    const Decimal d = Decimal::fromString(plain, &ok);
    if (!ok)
        refuse(value);
    return d.rescaled(scale);
}

qint64 toInteger(const QVariant &value, qint64 low, qint64 high)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::Bool:
        if (value.toLongLong() < low || value.toLongLong() > high)
            throw UserError(QStringLiteral("Wartość %1 jest poza zakresem.").arg(value.toString()));
        return value.toLongLong();
    default:
        break;
    }
    // Numbers round to whole; typed text with a fraction is refused.
    const Decimal exact = value.metaType().id() == QMetaType::QString ? toDecimal(value, 6) : toDecimal(value, 0);
    const Decimal d = exact.rescaled(0);
    if (d != exact)
        throw UserError(QStringLiteral("Wartość %1 nie jest liczbą całkowitą.").arg(value.toString()));
    if (d.units() < low || d.units() > high)
        throw UserError(QStringLiteral("Wartość %1 jest poza zakresem.").arg(value.toString()));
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
    return QDateTime(toDate(value), QTime(0, 0));
}

} // namespace

QVariant ConvertToType(const QVariant &value, FieldType type, int scale)
{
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
        return QVariant(toInteger(value, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()) != 0);
    }
    return value;
}
