#include "polishnumbers.h"

#include <QLocale>
#include <cmath>

NumberFormat NumberFormat::fromDisplayFormat(const QString &format)
{
    NumberFormat f;
    // An empty format keeps the defaults: decimals -1 and no grouping.
    if (format.isEmpty())
        return f;
    f.thousands = format.contains(QLatin1Char(','));
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    f.decimals = 0;
    // Counts the run of '0' or '#' right after the point: "0.00," gives 2 decimals plus thousands,
    // and "0." gives 0 decimals.
    if (point >= 0)
        for (qsizetype i = point + 1; i < format.size() && (format[i] == QLatin1Char('0') || format[i] == QLatin1Char('#')); ++i)
            ++f.decimals;
    return f;
}

QString GroupThousands(const QString &plainNumber)
{
    qsizetype start = plainNumber.startsWith(QLatin1Char('-')) ? 1 : 0;
    qsizetype end = plainNumber.indexOf(QLatin1Char(','));
    if (end < 0)
        end = plainNumber.size();
    QString out = plainNumber;
    // Steps left from the comma (or the end) three digits at a time and stops before the sign. For
    // "-1233,19" the end is 5, so one space goes in at 2, giving "-1 233,19".
    for (qsizetype pos = end - 3; pos > start; pos -= 3)
        out.insert(pos, QLatin1Char(' '));
    return out;
}

QString FormatNumber(double value, int decimals, bool thousands)
{
    QString text;
    if (decimals < 0) {
        // 'g' with 15 significant digits drops trailing zeros (0.1 gives "0,1"). Where it would
        // produce an exponent, fixed notation with 6 decimals is used instead.
        text = QString::number(value, 'g', 15);
        if (text.contains(QLatin1Char('e'), Qt::CaseInsensitive))
            text = QString::number(value, 'f', 6);
    } else {
        text = QString::number(value, 'f', decimals);
    }
    // "-0,00" reads as a fault; a value that rounds to zero shows as zero.
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).remove(QLatin1Char('0')).remove(QLatin1Char('.')).isEmpty())
        text.remove(0, 1);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return thousands ? GroupThousands(text) : text;
}

QString FormatByDisplayFormat(double value, const QString &displayFormat)
{
    const NumberFormat f = NumberFormat::fromDisplayFormat(displayFormat);
    return FormatNumber(value, f.decimals, f.thousands);
}

bool NormalisePolishNumber(const QString &text, QString *plain)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    t.remove(QChar(0x202F));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) {
        *plain = QString();
        return true;
    }
    bool ok = false;
    t.toDouble(&ok);
    if (!ok || t.count(QLatin1Char('.')) > 1 || t.contains(QLatin1Char('e'), Qt::CaseInsensitive)
        || t.contains(QLatin1String("inf"), Qt::CaseInsensitive) || t.contains(QLatin1String("nan"), Qt::CaseInsensitive))
        return false;
    *plain = t;
    return true;
}

double ParsePolishNumber(const QString &text, bool *ok)
{
    QString plain;
    const bool valid = NormalisePolishNumber(text, &plain);
    if (ok)
        *ok = valid;
    return valid && !plain.isEmpty() ? plain.toDouble() : 0.0;
}
