/*
 * Decides how many decimals a sewage-table amount has from its row's code, and converts between
 * such amounts and their Polish text. The precision overloads read the code column of the amount's
 * current row. FormatKwoty builds the display mask that KwotaText formats with, and ParseKwota
 * reads typed text back to the same number of decimals.
 */
#include "dict/kwoty.h"

#include "dataset.h"
#include "errors.h"
#include "polishnumbers.h"

namespace {

QString CodeOfRow(const Field *kwota, const QString &codeColumn)
{
    // A null field or a missing column gives an empty code, which matches no special code, so the
    // default precision applies.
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
    // For example, FormatKwoty(3) gives "0.000,", and zero or a negative count gives "0,", with no
    // decimals.
    if (decimals <= 0)
        return QStringLiteral("0,");
    return QStringLiteral("0.") + QString(decimals, QLatin1Char('0')) + QLatin1Char(',');
}

Decimal ParseKwota(const QString &text, int decimals, const QString &label)
{
    QString plain;
    if (!NormalisePolishNumber(text, &plain))
        throw UserError(QStringLiteral("Wartość \"%1\" w polu \"%2\" nie jest poprawną liczbą.").arg(text.trimmed(), label));
    // An empty text still carries the requested scale: ParseKwota("", 3, ...) gives 0 with three
    // decimals.
    if (plain.isEmpty())
        return Decimal(0, decimals);

    Decimal value;
    if (!Decimal::fromPlainText(plain, decimals, Decimal::HalfEven, &value))
        throw TooLarge(text, label);
    return value;
}

QString KwotaText(const Decimal &value, int decimals)
{
    return FormatValue(QVariant::fromValue(value), FieldType::Decimal, FormatKwoty(decimals));
}
