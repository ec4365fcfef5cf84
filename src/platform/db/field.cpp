#include "field.h"

#include "dataset.h"
#include "errors.h"
#include "polishnumbers.h"

Field::Field(Dataset &dataset, const ColumnInfo &column, int index, bool calculated)
    : m_dataset(dataset), m_column(column), m_index(index), m_calculated(calculated)
{
}

bool Field::isNumeric() const
{
    switch (type()) {
    case FieldType::Integer:
    case FieldType::BigInt:
    case FieldType::Decimal:
    case FieldType::Double:
        return true;
    default:
        return false;
    }
}

QVariant Field::value() const
{
    const QVariantList *row = m_dataset.accessRow();
    return row ? row->value(m_index) : QVariant();
}

void Field::setValue(const QVariant &value)
{
    QVariant converted;
    try {
        converted = ConvertToType(value, type(), scale());
    } catch (const UserError &e) {
        throw UserError(QStringLiteral("Pole \"%1\": %2").arg(label(), e.message()));
    }
    m_dataset.assign(*this, converted);
}

QVariant Field::oldValue() const
{
    const QVariantList *row = m_dataset.storedRow();
    return row ? row->value(m_index) : QVariant();
}

int Field::asInteger() const { return int(asLargeInt()); }

qint64 Field::asLargeInt() const
{
    const QVariant v = value();
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>().rescaled(0).units();
    return v.toLongLong();
}

double Field::asDouble() const
{
    const QVariant v = value();
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>().toDouble();
    return v.toDouble();
}

Decimal Field::asDecimal() const
{
    const QVariant v = value();
    return v.isValid() ? ConvertToType(v, FieldType::Decimal, scale()).value<Decimal>() : Decimal(0, scale());
}

QString Field::asString() const
{
    const QVariant v = value();
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>().toString();
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return v.toString();
}

QDate Field::asDate() const
{
    const QVariant v = value();
    return v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    return v.metaType().id() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
}

bool Field::asBool() const
{
    const QVariant v = value();
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>().units() != 0;
    return v.toBool();
}

namespace {

QString decimalText(const Decimal &d, const NumberFormat &f)
{
    const Decimal shown = f.decimals >= 0 ? d.rescaled(f.decimals) : d;
    QString text = shown.toString().replace(QLatin1Char('.'), QLatin1Char(','));
    if (text.startsWith(QLatin1Char('-')) && shown.units() == 0)
        text.remove(0, 1);
    return f.thousands ? GroupThousands(text) : text;
}

} // namespace

QString FormatValue(const QVariant &value, FieldType type, const QString &displayFormat)
{
    if (!value.isValid())
        return QString();
    const NumberFormat f = NumberFormat::fromDisplayFormat(displayFormat);
    switch (type) {
    case FieldType::Integer:
    case FieldType::BigInt:
        return decimalText(Decimal(value.toLongLong(), 0), f);
    case FieldType::Decimal:
        return decimalText(value.value<Decimal>(), f);
    case FieldType::Double:
        return FormatNumber(value.toDouble(), f.decimals, f.thousands);
    case FieldType::Date:
        return value.toDate().toString(displayFormat.isEmpty() ? QStringLiteral("yyyy-MM-dd") : displayFormat);
    case FieldType::DateTime:
        return value.toDateTime().toString(displayFormat.isEmpty() ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : displayFormat);
    case FieldType::Time:
        return value.toTime().toString(displayFormat.isEmpty() ? QStringLiteral("HH:mm:ss") : displayFormat);
    case FieldType::Boolean:
        return value.toBool() ? QStringLiteral("Tak") : QStringLiteral("Nie");
    case FieldType::Blob:
        return QString();
    default:
        return value.toString();
    }
}

QString Field::displayText() const { return FormatValue(value(), type(), m_displayFormat); }

QString Field::editText() const
{
    const QVariant v = value();
    if (!isNumeric())
        return type() == FieldType::Date || type() == FieldType::DateTime || type() == FieldType::Time
            ? FormatValue(v, type(), QString())
            : displayText();
    if (!v.isValid())
        return QString();
    return type() == FieldType::Double ? FormatNumber(v.toDouble(), -1, false) : decimalText(asDecimal(), NumberFormat());
}

void Field::setText(const QString &text)
{
    if (isNumeric()) {
        QString plain;
        if (!NormalisePolishNumber(text, &plain))
            throw UserError(QStringLiteral("Wartość \"%1\" w polu \"%2\" nie jest poprawną liczbą.").arg(text.trimmed(), label()));
        setValue(plain.isEmpty() ? QVariant() : QVariant(plain));
        return;
    }
    try {
        setValue(text);
    } catch (const UserError &) {
        throw UserError(QStringLiteral("Wartość \"%1\" w polu \"%2\" jest nieprawidłowa.").arg(text.trimmed(), label()));
    }
}
