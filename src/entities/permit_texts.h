#pragma once
// The one-line texts by which printouts describe a permit or decision and its
// validity, from the permit status of a fee object.
//   OpisPozwolenia("A/1", "Starosta", QDate(2011, 3, 14))
//     -> "Numer: A/1; Data wydania: 2011-03-14; Organ wydający: Starosta;"
//   OkresObowiazywania({}, QDate(2012, 1, 1)) -> " do 2012-01-01"
// A null date counts as no date.
#include <QDate>
#include <QString>

QString OpisPozwolenia(const QString &numer, const QString &organWyd, const QDate &dataWyd);
QString OkresObowiazywania(const QDate &od, const QDate &doDnia);
// Both non-blank: first, CR LF, " --- ", CR LF, second; else the non-blank one.
QString PolaczOpisy(const QString &pierwszy, const QString &drugi);

// Water intakes (statuses of statusy_pozwolen_wp): 100 no permit, 101 one,
// 102 two, 103 not required (with the reason).
QString OpisPozwoleniaWp(int status,
                         const QString &numer1, const QString &organWyd1, const QDate &dataWyd1,
                         const QString &numer2, const QString &organWyd2, const QDate &dataWyd2,
                         const QString &uzasadnienie);
QString OkresPozwoleniaWp(int status, const QDate &od1, const QDate &do1, const QDate &od2, const QDate &do2);

// Installations, sewage receivers and landfills: 100 permit, 101 none, 102 not required.
QString OpisPozwoleniaStatus(int status, const QString &numer, const QString &organWyd, const QDate &dataWyd);
QString OkresPozwoleniaStatus(int status, const QDate &od, const QDate &doDnia);
