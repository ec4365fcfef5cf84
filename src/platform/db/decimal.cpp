/*
 * Fixed-point decimals held as a qint64 count of units and a scale, the number of digits after the
 * point, so (1250, 2) is 12.50. fromString parses strictly. fromPlainText rounds parsed text to a
 * given scale. fromDouble goes through the double's shortest text. rescaled multiplies with an
 * overflow check when adding digits and rounds half away from zero when dropping them. Text,
 * double conversion and comparisons all rescale or format from the same units and scale.
 */
#include "decimal.h"

#include <QLocale>
#include <QRegularExpression>
#include <QtMath>
#include <cmath>
#include <stdexcept>

namespace {

// Computes 10 to the power n by repeated multiplication; n of 0 or less gives 1.
qint64 pow10(int n)
{
    qint64 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

} // namespace

// Accepts a comma or a point and one optional sign. It allows at most 18 digits in all and 18
// after the point, so the units fit in a qint64. Only ASCII digits pass, and a second point stays
// among the digits and fails. "-12,50" gives units -1250 at scale 2. On failure a default Decimal
// is returned and *ok is false.
Decimal Decimal::fromString(const QString &text, bool *ok)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool negative = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t[0] == QLatin1Char('-');
        t.remove(0, 1);
    }
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    const QString digits = point < 0 ? t : t.left(point) + t.mid(point + 1);
    const int scale = point < 0 ? 0 : int(t.size() - point - 1);
    bool valid = !digits.isEmpty() && digits.size() <= 18 && scale <= 18;
    for (QChar c : digits)
        valid = valid && c.isDigit() && c.unicode() < 128;
    if (ok)
        *ok = valid;
    if (!valid)
        return {};
    const qint64 units = digits.toLongLong();
    return Decimal(negative ? -units : units, scale);
}

Decimal Decimal::fromDouble(double value, int scale)
{
    // Round the shortest decimal text of the double ("0.285", not
    // 0.28499999...), so values round the way they are written.
    bool ok = false;
    // 2.675 at scale 2 becomes the text "2.675", which parses to (2675, 3) and is rescaled to 268,
    // that is 2.68.
    const Decimal exact = fromString(QString::number(value, 'f', QLocale::FloatingPointShortest), &ok);
    if (ok)
        return exact.rescaled(scale);
    // Reached when the text does not parse, such as more than 18 digits, NaN or infinity. The
    // value is then scaled and rounded in double arithmetic, and non-finite or out-of-range
    // results throw.
    const double scaled = std::round(value * double(pow10(scale)));
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18)
        throw std::overflow_error("decimal value out of range");
    return Decimal(qint64(scaled), scale);
}

// Only a point is recognised, and the result is rounded to the given scale. Leading zeros of the
// whole part do not count toward the 18-digit limit. At scale 2, "2.345" gives 234 units. That
// becomes 235 under HalfAwayFromZero and otherwise stays 234, because 234 is even. "2.3451" is
// beyond half and gives 235 either way. The sign is applied after rounding, so negatives mirror
// positives.
bool Decimal::fromPlainText(const QString &plain, int scale, Rounding rounding, Decimal *out)
{
    QString t = plain.trimmed();
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative || t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? t : t.left(point);
    const QString fraction = point < 0 ? QString() : t.mid(point + 1);
    while (whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    // Returns false when the units could overflow; *out is then left untouched.
    if (whole.size() + scale > 18)
        return false;
    qint64 units = (whole + fraction.left(scale).leftJustified(scale, QLatin1Char('0'))).toLongLong();
    const QString rest = fraction.mid(scale);
    if (!rest.isEmpty()) {
        const QChar first = rest.at(0);
        const bool beyondHalf = first > QLatin1Char('5')
                                || (first == QLatin1Char('5') && rest.mid(1).contains(QRegularExpression(QStringLiteral("[1-9]"))));
        const bool half = first == QLatin1Char('5') && !beyondHalf;
        if (beyondHalf || (half && (rounding == HalfAwayFromZero || units % 2 != 0)))
            ++units;
    }
    *out = Decimal(negative ? -units : units, scale);
    return true;
}

// Going from (125, 2) to scale 1 gives q 12 and r 5. Since 2*5 >= 10, q becomes 13. (-125, 2)
// gives -13.
Decimal Decimal::rescaled(int scale) const
{
    if (scale == m_scale)
        return *this;
    if (scale > m_scale) {
        const qint64 factor = pow10(scale - m_scale);
        qint64 result;
        if (__builtin_mul_overflow(m_units, factor, &result))
            throw std::overflow_error("decimal value out of range");
        return Decimal(result, scale);
    }
    const qint64 factor = pow10(m_scale - scale);
    qint64 q = m_units / factor;
    const qint64 r = m_units % factor;
    if (2 * (r < 0 ? -r : r) >= factor)
        q += m_units < 0 ? -1 : 1;
    return Decimal(q, scale);
}

double Decimal::toDouble() const
{
    // Through the text form: exact decimal strings give the nearest double.
    return toString().toDouble();
}

// (5, 3) gives the digits "5", padded to "0005", with a point inserted before the last three
// digits: "0.005". The magnitude is taken in quint64.
QString Decimal::toString() const
{
    const bool negative = m_units < 0;
    QString digits = QString::number(negative ? -(quint64)m_units : (quint64)m_units);
    if (m_scale > 0) {
        if (digits.size() <= m_scale)
            digits = QString(m_scale - digits.size() + 1, QLatin1Char('0')) + digits;
        digits.insert(digits.size() - m_scale, QLatin1Char('.'));
    }
    return negative ? QLatin1Char('-') + digits : digits;
}

// Both sides are compared at the larger scale, so 1.5 and 1.50 are equal. Rescaling up can throw
// on overflow.
bool operator==(const Decimal &a, const Decimal &b)
{
    const int scale = qMax(a.m_scale, b.m_scale);
    return a.rescaled(scale).m_units == b.rescaled(scale).m_units;
}

bool operator<(const Decimal &a, const Decimal &b)
{
    const int scale = qMax(a.m_scale, b.m_scale);
    return a.rescaled(scale).m_units < b.rescaled(scale).m_units;
}
