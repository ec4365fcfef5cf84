/*
 * Reads and writes one column of the current row through its Dataset. Reads use accessRow, and
 * oldValue uses storedRow. Writes pass converted, which adds the label to ConvertToType errors,
 * and then go to Dataset::assign. The as* getters handle Decimal variants on their own, and
 * setText and FormatValue turn values into Polish text and back, unless the onGetText or onSetText
 * hooks take over.
 */
#include "field.h"

#include "dataset.h"
#include "errors.h"
#include "polishnumbers.h"
#include <stdexcept>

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
    // With no current row (accessRow gives null) the field reads as null, and an index past the
    // row's end also gives an invalid QVariant.
    const QVariantList *row = m_dataset.accessRow();
    return row ? row->value(m_index) : QVariant();
}

void Field::setValue(const QVariant &value) { m_dataset.assign(*this, converted(value)); }

QVariant Field::converted(const QVariant &value) const
{
    try {
        return ConvertToType(value, type(), scale());
    } catch (const ValueOutOfRange &e) {
        // Rethrown with the same type and the label put first, as in 'Pole "Rok": ...', so setText
        // can still catch range errors on their own.
        throw ValueOutOfRange(QStringLiteral("Pole \"%1\": %2").arg(label(), e.message()));
    } catch (const UserError &e) {
        throw UserError(QStringLiteral("Pole \"%1\": %2").arg(label(), e.message()));
    }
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
    // A Decimal is rounded to whole units half away from zero, so 12.50 gives 13 and -2.50 gives
    // -3.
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
    // A value of another stored type is converted to a Decimal at the field's scale, and null
    // gives zero units at that scale, for example 0.00 at scale 2.
    return v.isValid() ? ConvertToType(v, FieldType::Decimal, scale()).value<Decimal>() : Decimal(0, scale());
}

QString Field::asString() const
{
    const QVariant v = value();
    // Decimals use '.' and every digit of their scale, and dates are ISO, so the text does not
    // depend on the locale.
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

// Without decimals asked for, a number shows the ones it needs ("68,5500" -> "68,55").
QString decimalText(const Decimal &d, const NumberFormat &f)
{
    // With decimals >= 0 the value is rounded or padded to that count. Otherwise it keeps its own
    // scale and trailing zeros are trimmed, so 68.5500 gives '68,5500' and then '68,55', and
    // 12.000 gives '12'.
    Decimal shown = d;
    try {
        if (f.decimals >= 0)
            shown = d.rescaled(f.decimals);
    } catch (const std::overflow_error &) { // too long to pad with zeros: its own decimals
    }
    QString text = shown.toString().replace(QLatin1Char('.'), QLatin1Char(','));
    // Rounding can leave '-0,00', for example -0.004 at 2 decimals, so the sign is dropped when
    // the shown units are zero.
    if (text.startsWith(QLatin1Char('-')) && shown.units() == 0)
        text.remove(0, 1);
    if (f.decimals < 0 && text.contains(QLatin1Char(','))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char(',')))
            text.chop(1);
    }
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
        // Integers become scale-0 Decimals so they share the sign, trimming and grouping rules,
        // while Double goes through FormatNumber.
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

QString Field::displayText() const
{
    return onGetText ? onGetText(*this, true) : FormatValue(value(), type(), m_displayFormat);
}

QString Field::editText() const
{
    if (onGetText)
        return onGetText(*this, false);
    // Numbers and dates skip the display format when edited, so the editor shows text that setText
    // can parse back.
    if (isNumeric() || type() == FieldType::Date || type() == FieldType::DateTime || type() == FieldType::Time)
        return FormatValue(value(), type(), QString());
    return displayText();
}

void Field::setText(const QString &text)
{
    if (onSetText) {
        onSetText(*this, text);
        return;
    }
    if (isNumeric()) {
        QString plain;
        if (!NormalisePolishNumber(text, &plain))
            throw UserError(QStringLiteral("Wartość \"%1\" w polu \"%2\" nie jest poprawną liczbą.").arg(text.trimmed(), label()));
        QVariant number;
        try {
            // An empty normalised text stores null. An out-of-range number is reported as a
            // UserError quoting what the user typed.
            number = converted(plain.isEmpty() ? QVariant() : QVariant(plain));
        } catch (const ValueOutOfRange &) {
            throw UserError(QStringLiteral("Wartość \"%1\" w polu \"%2\" jest poza zakresem.").arg(text.trimmed(), label()));
        }
        // Assigned directly, since the value is already converted.
        m_dataset.assign(*this, number);
        return;
    }
    try {
        // Other types convert in setValue, and any UserError there is replaced by a message
        // quoting the input.
        setValue(text);
    } catch (const UserError &) {
        throw UserError(QStringLiteral("Wartość \"%1\" w polu \"%2\" jest nieprawidłowa.").arg(text.trimmed(), label()));
    }
}
