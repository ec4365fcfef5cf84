/*
 * TprtSumyGmin builds a one-table printout that sums one fee per commune over the statement whose
 * id fills :z_id. Each subclass constructor hands it three things: a query built by sumSql, the
 * title of the sum column, and the number format. mainSql returns that query unchanged. body lays
 * out three columns: the line number, gm_nazwa, and the kwota alias of the query. Under the column
 * titles it puts a row numbered 1 to 3, and it ends with a total line whose value is the sum of
 * kwota, printed in the same format as the rows.
 */
#include "per_commune_reports.h"
#include "report_parts.h"

using namespace parts;

namespace {
// Grouped by the commune's name: communes of one name in different counties make one row.
QString sumSql(const QString &amount, const QString &fromAndJoins, const QString &statementColumn)
{
    // For example, sumSql("osc_chl_oplata", "odbiorniki_sc JOIN gminy ON gm_id = osc_gm_id",
    // "osc_z_id") gives "SELECT gm_nazwa, SUM(osc_chl_oplata) AS kwota FROM odbiorniki_sc JOIN
    // gminy ON gm_id = osc_gm_id WHERE osc_z_id = :z_id GROUP BY gm_nazwa ORDER BY gm_nazwa". The
    // alias kwota is the field that body prints and sums.
    return QStringLiteral("SELECT gm_nazwa, SUM(%1) AS kwota FROM %2 WHERE %3 = :z_id GROUP BY gm_nazwa ORDER BY gm_nazwa")
        .arg(amount, fromAndJoins, statementColumn);
}
// Its one entry has the same name as the :z_id placeholder that sumSql writes into every query.
const QStringList StatementKey{QStringLiteral("z_id")};
} // namespace

TprtSumyGmin::TprtSumyGmin(QString className, QString caption, QString sql, QString sumTitle, report::Format format)
    : TbcReport(std::move(className), std::move(caption), StatementKey, false),
      m_sql(std::move(sql)), m_sumTitle(std::move(sumTitle)), m_format(format)
{
}

QList<Section> TprtSumyGmin::body(double width) const
{
    // The line number takes 12 and the sum takes 70, so the commune name gets the rest. With a
    // width of 190 the columns are 12, 108 and 70.
    const QList<double> w{12, width - 12 - 70, 70};
    Band head(w);
    head.label(0, 0, "Lp.").label(1, 0, "Gmina").label(2, 0, m_sumTitle);
    Band row(w);
    // The amount uses m_format, so the air table prints it as it comes and the other tables use
    // Dec2Grouped.
    row.lineNumber(0).field(1, "gm_nazwa").field(2, "kwota", m_format);
    // The total line puts its label over the first two columns (120 of the 190 in the example) and
    // the summed kwota under the sum column.
    return {Table("main", {head, Band::numbers(w, Numbers(1, 3))}, row, {TotalBand(w, SumOf("kwota", m_format))})};
}

// The fee sits on each installation row and the commune comes from the installation's own gm_id.
// This is the only subclass that passes Format::AsIs.
TprtGpTabelaAGm::TprtGpTabelaAGm()
    : TprtSumyGmin("TprtGpTabelaAGm", "Tabela A - Suma opłat za wprowadzanie gazów lub pyłów w poszczególnych gminach ",
                   sumSql("ild_kwota", "instalacje_dzialalnosci JOIN gminy ON gm_id = ild_gm_id", "ild_z_id"),
                   "Suma opłat za wprowadzanie gazów do powietrza w poszczególnych gminach  [zł]", Format::AsIs)
{
}

// The fee is per sewage kind code. It reaches a commune through the code's receiver, and the
// statement is matched on the receiver's osc_z_id.
TprtScTabelaAGm::TprtScTabelaAGm()
    : TprtSumyGmin("TprtScTabelaAGm", "Tabela A - Suma opłat za wprowadzanie ścieków w poszczególnych gminach ",
                   sumSql("kta_kwota",
                          "kody_ta JOIN odbiorniki_sc ON osc_id = kta_osc_id JOIN gminy ON gm_id = osc_gm_id",
                          "osc_z_id"),
                   "Suma opłat za wprowadzanie ścieków w poszczególnych gminach  [zł]", Format::Dec2Grouped)
{
}

// The cooling-water fee is stored on the receiver itself, so one join to the communes is enough.
TprtScTabelaBGm::TprtScTabelaBGm()
    : TprtSumyGmin("TprtScTabelaBGm", "Tabela B - Suma opłat w poszczególnych gminach",
                   sumSql("osc_chl_oplata", "odbiorniki_sc JOIN gminy ON gm_id = osc_gm_id", "osc_z_id"),
                   "Suma opłat za wprowadzanie wód chłodniczych w poszczególnych gminach  [zł]", Format::Dec2Grouped)
{
}

// The rain and snow-melt fees are separate rows linked to a receiver, so they go through
// odbiorniki_sc to reach the commune.
TprtScTabelaCGm::TprtScTabelaCGm()
    : TprtSumyGmin("TprtScTabelaCGm", "Tabela C - Suma opłat w poszczególnych gminach",
                   sumSql("oor_oplata",
                          "oplaty_opady_roztopy JOIN odbiorniki_sc ON osc_id = oor_osc_id JOIN gminy ON gm_id = osc_gm_id",
                          "osc_z_id"),
                   "Suma opłat za wprowadzanie wód opadowych lub roztopowych w poszczególnych gminach  [zł]",
                   Format::Dec2Grouped)
{
}

// This is the same shape as Tabela B, with the saline-water fee column osc_chls_oplata in its
// place.
TprtScTabelaDGm::TprtScTabelaDGm()
    : TprtSumyGmin("TprtScTabelaDGm", "Tabela D - Suma opłat w poszczególnych gminach",
                   sumSql("osc_chls_oplata", "odbiorniki_sc JOIN gminy ON gm_id = osc_gm_id", "osc_z_id"),
                   "Suma opłat za wprowadzanie wód zasolonych w poszczególnych gminach [zł]", Format::Dec2Grouped)
{
}

// Waste fees reach the commune and the statement through the landfill row (skod_gm_id, skod_z_id).
TprtOdpdTabelaAGm::TprtOdpdTabelaAGm()
    : TprtSumyGmin("TprtOdpdTabelaAGm", "Tabela A - Suma opłat za składowanie odpadów w poszczególnych gminach ",
                   sumSql("odpd_oplata",
                          "odpady JOIN skladowiska_odpd ON skod_id = odpd_skod_id JOIN gminy ON gm_id = skod_gm_id",
                          "skod_z_id"),
                   "Suma opłat za składowanie odpadów w poszczególnych gminach  [zł]", Format::Dec2Grouped)
{
}
