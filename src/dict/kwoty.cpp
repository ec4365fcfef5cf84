#include "dict/kwoty.h"

#include "dataset.h"
#include "errors.h"
#include "polishnumbers.h"

#include <QRegularExpression>

namespace {

QString CodeOfRow(const Field *kwota, const QString &codeColumn)
{
    if (!kwota)
        return QString();
    const Field *kod = kwota->dataset().findField(codeColumn);
    return kod ? kod->asString() : QString();
}

UserError TooLarge(const QString &text, const QString &label)
{
    return UserError(QStringLiteral("Liczba %1 jest za duża dla pola \"%2\".").arg(text.trimmed(), label));
}

} // namespace

int PrecyzjaKwotySoTA(const QString &kod)
{
    if (kod == QLatin1String("Cl+SO4"))
        return 3;
    if (kod == QLatin1String("Cl+SO4-RZGW-Gd"))
        return 4;
    return 2;
}

int PrecyzjaKwotySoTD(const QString &kod)
{
    return kod == QLatin1String("T_PRZEMYSL") ? 2 : 3;
}

int PrecyzjaKwotySoTA(const Field *kwota)
{
    return PrecyzjaKwotySoTA(CodeOfRow(kwota, QStringLiteral("sota_kod")));
}

int PrecyzjaKwotySoTD(const Field *kwota)
{
    return PrecyzjaKwotySoTD(CodeOfRow(kwota, QStringLiteral("sotd_kod")));
}

QString FormatKwoty(int decimals)
{
    if (decimals <= 0)
        return QStringLiteral("0,");
    return QStringLiteral("0.") + QString(decimals, QLatin1Char('0')) + QLatin1Char(',');
}

Decimal RoundHalfEven(const Decimal &value, int decimals)
{
    if (value.scale() <= decimals)
        return value.rescaled(decimals);
    const qint64 factor = Decimal(1, 0).rescaled(value.scale() - decimals).units(); // 10^(scale - decimals)
    qint64 q = value.units() / factor;
    const qint64 r = value.units() % factor;
    const qint64 twice = 2 * (r < 0 ? -r : r);
    if (twice > factor || (twice == factor && q % 2 != 0))
        q += value.units() < 0 ? -1 : 1;
    return Decimal(q, decimals);
}

Decimal ParseKwota(const QString &text, int decimals, const QString &label)
{
    QString plain;
    if (!NormalisePolishNumber(text, &plain))
        throw UserError(QStringLiteral("Wartość \"%1\" w polu \"%2\" nie jest poprawną liczbą.").arg(text.trimmed(), label));
    if (plain.isEmpty())
        return Decimal(0, decimals);

    // Rounded on the digits themselves, so any number of typed decimals
    // rounds exactly once.
    const bool negative = plain.startsWith(QLatin1Char('-'));
    if (negative || plain.startsWith(QLatin1Char('+')))
        plain.remove(0, 1);
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? plain : plain.left(point);
    const QString fraction = point < 0 ? QString() : plain.mid(point + 1);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.size() + decimals > 18)
        throw TooLarge(text, label);

    const QString kept =
        (whole + fraction.left(decimals)).leftJustified(int(whole.size()) + decimals, QLatin1Char('0'));
    qint64 units = kept.isEmpty() ? 0 : kept.toLongLong();
    const QString rest = fraction.mid(decimals);
    if (!rest.isEmpty()) {
        const QChar first = rest.at(0);
        const bool tail = rest.mid(1).contains(QRegularExpression(QStringLiteral("[1-9]")));
        if (first > QLatin1Char('5') || (first == QLatin1Char('5') && (tail || units % 2 != 0)))
            ++units;
    }
    return Decimal(negative ? -units : units, decimals);
}

QString KwotaText(const Decimal &value, int decimals)
{
    return FormatValue(QVariant::fromValue(value), FieldType::Decimal, FormatKwoty(decimals));
}
