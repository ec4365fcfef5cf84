/*
 * Builds the one-line texts that printouts use to describe a permit and its validity period.
 * OpisPozwolenia and OkresObowiazywania build the pieces and skip blank texts and invalid dates.
 * PolaczOpisy joins the pieces of a first and a second permit. The Wp and Status variants choose
 * which pieces to build from a status code and return an empty string for any other code.
 */
#include "permit_texts.h"

namespace {

// The system's short date format.
QString shortDate(const QDate &date)
{
    // Uses a fixed pattern whatever the locale, e.g. 14 March 2011 gives "2011-03-14".
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

bool isZero(const QDate &date)
{
    // A default-constructed QDate is invalid, so here "no date" covers both null and invalid
    // dates.
    return !date.isValid();
}

} // namespace

QString OpisPozwolenia(const QString &numer, const QString &organWyd, const QDate &dataWyd)
{
    QString text;
    // Each part is trimmed before printing, so " A/1 " gives "Numer: A/1; ". Each part also brings
    // its own separator.
    if (!numer.trimmed().isEmpty())
        text += QStringLiteral("Numer: ") + numer.trimmed() + QStringLiteral("; ");
    if (!isZero(dataWyd))
        text += QStringLiteral("Data wydania: ") + shortDate(dataWyd) + QStringLiteral("; ");
    if (!organWyd.trimmed().isEmpty())
        text += QStringLiteral("Organ wydający: ") + organWyd.trimmed() + QStringLiteral(";");
    return text;
}

QString OkresObowiazywania(const QDate &od, const QDate &doDnia)
{
    QString text;
    // With only the end date set, the text starts with " do ", leading space included.
    if (!isZero(od))
        text += QStringLiteral("od ") + shortDate(od);
    if (!isZero(doDnia))
        text += QStringLiteral(" do ") + shortDate(doDnia);
    return text;
}

QString PolaczOpisy(const QString &pierwszy, const QString &drugi)
{
    // Texts made only of whitespace count as absent, so joining "  " with "x" gives just "x" and
    // no separator.
    const bool first = !pierwszy.trimmed().isEmpty();
    const bool second = !drugi.trimmed().isEmpty();
    if (first && second)
        return pierwszy + QStringLiteral("\r\n --- \r\n") + drugi;
    if (first)
        return pierwszy;
    if (second)
        return drugi;
    return {};
}

QString OpisPozwoleniaWp(int status,
                         const QString &numer1, const QString &organWyd1, const QDate &dataWyd1,
                         const QString &numer2, const QString &organWyd2, const QDate &dataWyd2,
                         const QString &uzasadnienie)
{
    switch (status) {
    case 100:
        return QStringLiteral("Brak pozwolenia");
    case 101:
        return OpisPozwolenia(numer1, organWyd1, dataWyd1);
    case 102:
        return PolaczOpisy(OpisPozwolenia(numer1, organWyd1, dataWyd1), OpisPozwolenia(numer2, organWyd2, dataWyd2));
    case 103:
        // The reason is appended only when it has non-blank text; otherwise the bare phrase is
        // returned.
        return uzasadnienie.trimmed().isEmpty() ? QStringLiteral("pozwolenie niewymagane")
                                                : QStringLiteral("pozwolenie niewymagane: ") + uzasadnienie;
    default:
        return {};
    }
}

QString OkresPozwoleniaWp(int status, const QDate &od1, const QDate &do1, const QDate &od2, const QDate &do2)
{
    switch (status) {
    case 101:
        return OkresObowiazywania(od1, do1);
    case 102:
        // Each period is built on its own and then joined. If only the second permit has dates,
        // the result is that period alone.
        return PolaczOpisy(OkresObowiazywania(od1, do1), OkresObowiazywania(od2, do2));
    default:
        return {};
    }
}

QString OpisPozwoleniaStatus(int status, const QString &numer, const QString &organWyd, const QDate &dataWyd)
{
    // The codes here differ from the Wp variant: 100 means a permit exists, and 101 means there is
    // none.
    switch (status) {
    case 100:
        return OpisPozwolenia(numer, organWyd, dataWyd);
    case 101:
        return QStringLiteral("brak pozwolenia");
    case 102:
        return QStringLiteral("pozwolenie niewymagane");
    default:
        return {};
    }
}

QString OkresPozwoleniaStatus(int status, const QDate &od, const QDate &doDnia)
{
    // Only status 100 has a period; every other code gives an empty string.
    return status == 100 ? OkresObowiazywania(od, doDnia) : QString();
}
