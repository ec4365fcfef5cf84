/*
 * These functions add two calculated text columns to query rows: a permit description and its
 * validity period, built by the functions of permit_texts.h. First every row's status and permit
 * fields are read into lists. Then AddColumn is called once for each new column, and its lambdas
 * look up those lists by row index. AddWaterPermitTexts does the same with two permits per row
 * plus a reason text.
 */
#include "permit_columns.h"
#include "permit_texts.h"
#include "tbc_report.h"

namespace {

struct Permit {
    QString numer, organ;
    QDate data, od, doDnia;
};

// The five permit columns are read by name from the prefix. With "pwp_" it reads pwp_numer,
// pwp_organ_wyd, pwp_data_wyd, pwp_term_obow_0 (into od) and pwp_term_obow_1 (into doDnia).
Permit permitOf(const QueryResult &rows, int row, const QString &prefix)
{
    return {rows.value(row, prefix + "numer").toString(), rows.value(row, prefix + "organ_wyd").toString(),
            rows.value(row, prefix + "data_wyd").toDate(), rows.value(row, prefix + "term_obow_0").toDate(),
            rows.value(row, prefix + "term_obow_1").toDate()};
}

} // namespace

void AddStatusPermitTexts(QueryResult &rows, const QString &statusField, const QString &prefix,
                          const QString &descriptionName, const QString &validityName)
{
    // The lists are filled in row order, so index i in a lambda below is the same row i of rows.
    QList<Permit> permits;
    QList<int> statuses;
    for (int i = 0; i < rows.rows.size(); ++i) {
        permits.append(permitOf(rows, i, prefix));
        statuses.append(rows.value(i, statusField).toInt());
    }
    // The description combines the status with the permit's number, issuing body and issue date.
    // The validity text below uses only the status and the two term dates.
    AddColumn(rows, descriptionName, [&](int i) {
        return OpisPozwoleniaStatus(statuses.at(i), permits.at(i).numer, permits.at(i).organ, permits.at(i).data);
    });
    AddColumn(rows, validityName, [&](int i) {
        return OkresPozwoleniaStatus(statuses.at(i), permits.at(i).od, permits.at(i).doDnia);
    });
}

void AddWaterPermitTexts(QueryResult &rows)
{
    QList<Permit> first, second;
    QList<int> statuses;
    QStringList reasons;
    for (int i = 0; i < rows.rows.size(); ++i) {
        // Every row carries two permits, one under the pwp1_pwp_ prefix and one under pwp2_pwp_.
        // Both are read whatever the status turns out to be.
        first.append(permitOf(rows, i, QStringLiteral("pwp1_pwp_")));
        second.append(permitOf(rows, i, QStringLiteral("pwp2_pwp_")));
        statuses.append(rows.value(i, QStringLiteral("uw_spw_id")).toInt());
        reasons.append(rows.value(i, QStringLiteral("uw_pwp_uzasad")).toString());
    }
    AddColumn(rows, QStringLiteral("clc_pwp_s1"), [&](int i) {
        const Permit &a = first.at(i), &b = second.at(i);
        // The description takes both permits and the row's uw_pwp_uzasad text, and
        // OpisPozwoleniaWp chooses from the status what to show.
        return OpisPozwoleniaWp(statuses.at(i), a.numer, a.organ, a.data, b.numer, b.organ, b.data, reasons.at(i));
    });
    AddColumn(rows, QStringLiteral("clc_pwp_s2"), [&](int i) {
        return OkresPozwoleniaWp(statuses.at(i), first.at(i).od, first.at(i).doDnia, second.at(i).od, second.at(i).doDnia);
    });
}
