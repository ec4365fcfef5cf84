#pragma once
// Exact decimal value of a NUMERIC/DECIMAL column: an integer count of
// 10^-scale units. Values read from the database keep the column's scale;
// values bound to a parameter are rescaled (half away from zero) to its scale.
//   Decimal d = Decimal::fromString("1233.19");   // units 123319, scale 2
//   d.toString() -> "1233.19"; d.toDouble() -> 1233.19
//   QVariant v = QVariant::fromValue(d);          // how datasets carry it
#include <QMetaType>
#include <QString>
#include <QtGlobal>

class Decimal {
public:
    Decimal() = default;
    Decimal(qint64 units, int scale) : m_units(units), m_scale(scale) {}

    static Decimal fromString(const QString &text, bool *ok = nullptr); // '.' or ',' as the point
    // Rounds the double as written in shortest form: 0.285 -> 0.29 at scale 2.
    static Decimal fromDouble(double value, int scale);
    enum Rounding { HalfAwayFromZero, HalfEven };
    // A plain number text ("-1233.195": digits, '.', a sign; checked by the
    // caller) rounded on its own digits to the scale, so any number of typed
    // decimals rounds exactly once. False when it needs more than 18 digits.
    static bool fromPlainText(const QString &plain, int scale, Rounding rounding, Decimal *out);

    qint64 units() const { return m_units; }
    int scale() const { return m_scale; }
    // Same value with another number of decimals; rounds half away from zero.
    // Throws std::overflow_error when the result does not fit 64 bits.
    Decimal rescaled(int scale) const;
    double toDouble() const;
    QString toString() const; // "-12.50": '.' and every decimal of the scale

    friend bool operator==(const Decimal &a, const Decimal &b);
    friend bool operator<(const Decimal &a, const Decimal &b);
    friend bool operator!=(const Decimal &a, const Decimal &b) { return !(a == b); }

private:
    qint64 m_units = 0;
    int m_scale = 0;
};

Q_DECLARE_METATYPE(Decimal)
