/*
 * These are the sewage printouts. TprtScTabelaNag lists a statement's receivers with their kind
 * and water permit, and its four subclasses differ only in the table title and the framed subject
 * line. Tables A to D print fee details. A covers the indicators of one kind code (key kta_id). B
 * covers cooling water and D covers saline water per receiver of a statement (key z_id). C covers
 * the rain and snow-melt areas of one receiver (key osc_id). For each report, mainSql feeds the
 * "main" dataset and body lays out bands that read its column names. Only the header reports
 * override calculate, to add the permit text columns.
 */
#include "sewage_reports.h"
#include "permit_columns.h"
#include "report_parts.h"

using namespace parts;

namespace {

// A unit rate of the statement's rate year, found by its code (a parameter named like the alias).
QString rateOfYear(const QString &table, const QString &prefix, const QString &alias)
{
    // For example, rateOfYear("so_tabela_c", "sotc_", "jso_1") gives "(SELECT sotc_kwota FROM
    // so_tabela_c WHERE sotc_rok_id = z_rok_st_opl_id AND sotc_kod = :kod_jso_1) AS jso_1".
    // z_rok_st_opl_id must come from the outer query, which is why B and D join zestawienia.
    return QStringLiteral("(SELECT %2kwota FROM %1 WHERE %2rok_id = z_rok_st_opl_id AND %2kod = :kod_%3) AS %3")
        .arg(table, prefix, alias);
}

} // namespace

// --- Receiver headers ---

TprtScTabelaNag::TprtScTabelaNag(QString className, QString caption, QString table, QString subject)
    : TbcReport(std::move(className), std::move(caption), {"z_id"}, false),
      m_table(std::move(table)), m_subject(std::move(subject))
{
}

// Permits are LEFT JOINed, so a receiver without a permit is still listed, with empty pwp_
// columns. A receiver with no match in any of the inner-joined tables is left out.
QString TprtScTabelaNag::mainSql() const
{
    return QStringLiteral(
        "SELECT osc_id, osc_adres, osc_nazwa, osc_rzgw_id, rzgw_nazwa, rzgw_wsp_roznicujacy, osc_gm_id, gm_nazwa,"
        " pow_id, pow_nazwa, woj_id, woj_nazwa, osc_z_id, osc_ros_id, ros_nazwa, osc_spwsc_id, spwsc_nazwa,"
        " osc_pwp_id, pwp_id, pwp_numer, pwp_data_wyd, pwp_organ_wyd, pwp_term_obow_0, pwp_term_obow_1"
        " FROM odbiorniki_sc"
        " JOIN rzgw ON rzgw_id = osc_rzgw_id"
        " JOIN gminy ON gm_id = osc_gm_id"
        " JOIN powiaty ON pow_id = gm_pow_id"
        " JOIN wojewodztwa ON woj_id = pow_woj_id"
        " JOIN rdz_odbiornikow_sc ON ros_id = osc_ros_id"
        " JOIN statusy_pozwolen_wp_sc ON spwsc_id = osc_spwsc_id"
        " LEFT JOIN pozwolenia_wp ON pwp_id = osc_pwp_id"
        " WHERE osc_z_id = :z_id ORDER BY osc_adres");
}

// This fills clc_pwp_s1 and clc_pwp_s2, which body prints in columns 4 and 5. The "pwp_" prefix
// matches the permit columns that mainSql selects, and the status comes from osc_spwsc_id.
void TprtScTabelaNag::calculate(QueryResult &rows) const
{
    AddStatusPermitTexts(rows, "osc_spwsc_id", "pwp_", "clc_pwp_s1", "clc_pwp_s2");
}

QList<Section> TprtScTabelaNag::body(double width) const
{
    // The fixed columns take 10 + 35 + 30 + 45 + 25 = 145, so the receiver kind column gets width
    // - 145. With a width of 190 that is 45.
    const QList<double> w{10, 35, 30, width - 145, 45, 25};
    Band head(w);
    // A heading with a span of 2 in the fifth argument covers two columns, and its two sub-labels
    // sit under it in the second row. Lp. and the kind heading instead span both rows.
    head.label(0, 0, "Lp.", TitleStyle(), 1, 2)
        .label(1, 0, "Odbiornik ścieków", TitleStyle(), 2)
        .label(1, 1, "adres").label(2, 1, "nazwa odbiornika")
        .label(3, 0, "Rodzaj odbiornika\n(rzeka, jezioro, ziemia, wewnętrzne wody morskie, wody morza terytorialnego)",
               TitleStyle(), 1, 2)
        .label(4, 0, "Pozwolenie wodnoprawne/zintegrowane", TitleStyle(), 2)
        .label(4, 1, "numer i data wydania oraz organ, który wydał").label(5, 1, "termin obowiązywania");
    Band row(w);
    row.lineNumber(0).field(1, "osc_adres").field(2, "osc_nazwa").field(3, "ros_nazwa")
        .field(4, "clc_pwp_s1").field(5, "clc_pwp_s2");
    Section title;
    title.header = {Title(width, m_table), FramedLine(width, m_subject, TextStyle().size(10).setBold())};
    // Title already keeps its band with the next one. This does the same for the subject line, so
    // it is not left alone at the foot of a page away from the table.
    title.header.last().keepWithNext = true;
    return {title, Table("main", {head, Band::numbers(w, Numbers(1, 6))}, row)};
}

// The four header reports share the query, the permit columns and the layout. Only the caption,
// the table title and the subject line differ.
TprtScTabelaANag::TprtScTabelaANag()
    : TprtScTabelaNag("TprtScTabelaANag", "Tabela A - Nagłówek", "TABELA A", "WPROWADZANIE ŚCIEKÓW DO WÓD LUB DO ZIEMI") {}
TprtScTabelaBNag::TprtScTabelaBNag()
    : TprtScTabelaNag("TprtScTabelaBNag", "Tabela B - Nagłówek", "TABELA B", "WPROWADZANIE WÓD CHŁODNICZYCH") {}
TprtScTabelaCNag::TprtScTabelaCNag()
    : TprtScTabelaNag("TprtScTabelaCNag", "Tabela C - Nagłówek", "TABELA C",
                      "WPROWADZANIE WÓD OPADOWYCH LUB ROZTOPOWYCH POCHODZĄCYCH Z POWIERZCHNI ZANIECZYSZCZONYCH O "
                      "TRWAŁEJ NAWIERZCHNI UJĘTYCH W OTWARTE LUB ZAMKNIĘTE SYSTEMY KANALIZACYJNE, Z WYJĄTKIEM "
                      "KANALIZACJI OGÓLNOSPŁAWNEJ") {}
TprtScTabelaDNag::TprtScTabelaDNag()
    : TprtScTabelaNag("TprtScTabelaDNag", "Tabela D - Nagłówek", "TABELA D", "WPROWADZANIE WÓD ZASOLONYCH") {}

// --- Tabela A: indicator fees of one sewage kind code ---

TprtScTabelaA::TprtScTabelaA()
    : TbcReport("TprtScTabelaA", "Tabela A", {"kta_id"}, false)
{
}

// The rows are the indicator fees of one kind code. kta_kod, kta_ilosc and kta_kwota come from the
// joined code, so every row repeats them.
QString TprtScTabelaA::mainSql() const
{
    return QStringLiteral(
        "SELECT owta_id, owta_kta_id, owta_wtasc_id, wtasc_nazwa, wtasc_grupa_0, wtasc_grupa_1, owta_zawartosc,"
        " owta_il_subst_brt, owta_il_subst_w_pw, owta_il_subst_nt, owta_stawka_jedn, owta_wsp_rozn, owta_stawka,"
        " owta_kwota, kta_kod, kta_ilosc, kta_kwota"
        " FROM oplaty_za_wsk_ta"
        " JOIN wskazniki_ta_sc ON wtasc_id = owta_wtasc_id"
        " JOIN kody_ta ON kta_id = owta_kta_id"
        " WHERE owta_kta_id = :kta_id ORDER BY owta_id");
}

QList<Section> TprtScTabelaA::body(double width) const
{
    // the seven number columns wide enough for their title words ("Jednostkowa", "różnicujący")
    const QList<double> w{8, 14, width - 8 - 14 - 7 * 18 - 20, 18, 18, 18, 18, 18, 18, 18, 20};
    // The fixed columns take 8 + 14 + 7 × 18 + 20 = 168, so the indicator name column gets width -
    // 168. With a width of 190 that is 22.
    Band head(w);
    // "Wprowadzane ścieki" spans the first two columns, with kod and ilość under it. Every other
    // heading spans both rows.
    head.label(0, 0, "Wprowadzane ścieki ", TitleStyle(), 2)
        .label(0, 1, "kod").label(1, 1, "ilość [m³]")
        .label(2, 0, "Wskaźniki", TitleStyle(), 1, 2)
        .label(3, 0, "Zawartość [mg/dm³]", TitleStyle(), 1, 2)
        .label(4, 0, "Ilość substancji brutto [kg]", TitleStyle(), 1, 2)
        .label(5, 0, "Ilość substancji w pobranej wodzie [kg]", TitleStyle(), 1, 2)
        .label(6, 0, "Ilość substancji netto [kg]", TitleStyle(), 1, 2)
        .label(7, 0, "Jednostkowa stawka opłaty  [zł]", TitleStyle(), 1, 2)
        .label(8, 0, "Wsp. różnicujący", TitleStyle(), 1, 2)
        .label(9, 0, "Stawka opłaty  [zł]", TitleStyle(), 1, 2)
        .label(10, 0, "Wysokość opłaty za poszczególne substancje [zł]", TitleStyle(), 1, 2);
    Band row(w);
    // the code and its quantity repeat on every row, framed left and right only: they read as one tall cell
    row.field(0, "kta_kod", Format::Text, TextStyle().framed(FrameSides))
        .field(1, "kta_ilosc", Format::AsIs, NumberStyle().framed(FrameSides))
        .field(2, "wtasc_nazwa").field(3, "owta_zawartosc", Format::AsIs)
        .field(4, "owta_il_subst_brt", Format::AsIs).field(5, "owta_il_subst_w_pw", Format::AsIs)
        .field(6, "owta_il_subst_nt", Format::AsIs).field(7, "owta_stawka_jedn", Format::AsIs)
        .field(8, "owta_wsp_rozn", Format::AsIs).field(9, "owta_stawka", Format::AsIs)
        .field(10, "owta_kwota", Format::Dec2);
    // the code's fee, not the sum of the rows: it comes from the highest main indicator and the multipliers
    Band total = TotalBand(w, [](const RowContext &c) { return c.text("kta_kwota", Format::Dec2); });
    // The total's label cell is framed on all four sides.
    total.cells.first().style.frames = FrameAll;
    // Each of the eleven columns gets its number, from 1 to 11.
    return {Table("main", {head, Band::numbers(w, Numbers(1, 11))}, row, {total})};
}

// --- Tabela B: cooling water ---

TprtScTabelaB::TprtScTabelaB()
    : TbcReport("TprtScTabelaB", "Tabela B", {"z_id"}, false)
{
    // These fixed values fill the :kod_jso_1, :kod_jso_2 and :kod_jso_3 placeholders that
    // rateOfYear writes. Each one picks the rate for the temperature range shown over columns 4, 5
    // and 6.
    bindFixed("kod_jso_1", "TEMP_26_32");
    bindFixed("kod_jso_2", "TEMP_32_35");
    bindFixed("kod_jso_3", "TEMP_>35");
}

QString TprtScTabelaB::mainSql() const
{
    // The rows are ordered by osc_adres, the same as the receiver header table, so the row numbers
    // of the two tables match receiver for receiver.
    return QStringLiteral("SELECT osc_chl_ilosc, osc_chl_temp_sc, osc_chl_temp_odb, osc_chl_jedn_st_opl, ")
           + rateOfYear("so_tabela_c", "sotc_", "jso_1") + ", "
           + rateOfYear("so_tabela_c", "sotc_", "jso_2") + ", "
           + rateOfYear("so_tabela_c", "sotc_", "jso_3")
           + ", osc_chl_oplata FROM odbiorniki_sc JOIN zestawienia ON z_id = osc_z_id"
             " WHERE osc_z_id = :z_id ORDER BY osc_adres";
}

QList<Section> TprtScTabelaB::body(double width) const
{
    // 10 + 22 + 25 × 5 = 157, so the fee column gets width - 157. With a width of 190 that is 33.
    const QList<double> w{10, 25, 22, 25, 25, 25, 25, width - 157};
    Band head(w);
    // The header has three rows. Lp., the receiver temperature and the fee span all three. "Wody
    // chłodnicze" spans two columns and two rows, and the rate heading spans three columns and two
    // rows, with their sub-labels in the third row.
    head.label(0, 0, "Lp.", TitleStyle(), 1, 3)
        .label(1, 0, "Wody chłodnicze", TitleStyle(), 2, 2)
        .label(1, 2, "ilość [1000 m³]").label(2, 2, "temperatura  [C]")
        .label(3, 0, "Temperatura odbiornika  [C]", TitleStyle(), 1, 3)
        .label(4, 0, "Jednostkowa stawka opłaty\nzakres temperatur wód chłodniczych", TitleStyle(), 3, 2)
        .label(4, 2, "t > 26 C i <= 32 C").label(5, 2, "t > 32 C i <= 35 C").label(6, 2, "t > 35 C")
        .label(7, 0, "Wysokość opłaty  [zł]", TitleStyle(), 1, 3);
    Band row(w);
    row.lineNumber(0).field(1, "osc_chl_ilosc", Format::AsIs).field(2, "osc_chl_temp_sc", Format::AsIs)
        .field(3, "osc_chl_temp_odb", Format::AsIs).field(4, "jso_1", Format::AsIs).field(5, "jso_2", Format::AsIs)
        .field(6, "jso_3", Format::AsIs).field(7, "osc_chl_oplata", Format::Dec2);
    // Unlike Tabela A, the total here is the sum of the fees on the rows.
    return {Table("main", {head, Band::numbers(w, Numbers(1, 8))}, row,
                  {TotalBand(w, SumOf("osc_chl_oplata", Format::Dec2))})};
}

// --- Tabela C: rain and snow-melt water of one receiver ---

TprtScTabelaC::TprtScTabelaC()
    : TbcReport("TprtScTabelaC", "Tabela C", {"osc_id"}, false)
{
}

// The areas of one receiver are ordered by sotd_poz_wydr.
QString TprtScTabelaC::mainSql() const
{
    return QStringLiteral(
        "SELECT sotd_nazwa, oor_powierzchnia, oor_jedn_st_opl, oor_oplata FROM oplaty_opady_roztopy"
        " JOIN so_tabela_d ON sotd_id = oor_sotd_id"
        " WHERE oor_osc_id = :osc_id ORDER BY sotd_poz_wydr");
}

QList<Section> TprtScTabelaC::body(double width) const
{
    // Three 35-wide number columns and the 10-wide Lp. take 115, and the area kind gets the rest.
    const QList<double> w{10, width - 115, 35, 35, 35};
    Band head(w);
    // the heading stands above all five columns
    head.label(0, 0, "Charakterystyka terenu", TitleStyle(), 5)
        .label(0, 1, "Lp.").label(1, 1, "Rodzaj terenu").label(2, 1, "Powierzchnia   [m²]")
        .label(3, 1, "Roczna jednostkowa stawka opłaty  [zł]").label(4, 1, "Wysokość opłaty półrocznej  [zł]");
    Band row(w);
    row.lineNumber(0).field(1, "sotd_nazwa").field(2, "oor_powierzchnia", Format::AsIs)
        .field(3, "oor_jedn_st_opl", Format::AsIs).field(4, "oor_oplata", Format::Dec2);
    // The column numbers are not a consecutive run, so they are listed by hand instead of coming
    // from Numbers.
    return {Table("main", {head, Band::numbers(w, {"1", "2", "6", "7", "8"})}, row,
                  {TotalBand(w, SumOf("oor_oplata", Format::Dec2))})};
}

// --- Tabela D: saline water ---

TprtScTabelaD::TprtScTabelaD()
    : TbcReport("TprtScTabelaD", "Tabela D", {"z_id"}, false)
{
    // These fill :kod_jso_gd and :kod_jso_r, the two region rates printed under "Obszar RZGW
    // Gdańsk" and "Pozostały obszar RZGW".
    bindFixed("kod_jso_gd", "Cl+SO4-RZGW-Gd");
    bindFixed("kod_jso_r", "Cl+SO4");
}

QString TprtScTabelaD::mainSql() const
{
    return QStringLiteral("SELECT osc_chls_ilosc, osc_chls_stezenie, osc_chls_jedn_st_opl, ")
           + rateOfYear("so_tabela_a", "sota_", "jso_gd") + ", "
           + rateOfYear("so_tabela_a", "sota_", "jso_r")
           + ", osc_chls_oplata FROM odbiorniki_sc JOIN zestawienia ON z_id = osc_z_id"
             " WHERE osc_z_id = :z_id ORDER BY osc_adres";
}

QList<Section> TprtScTabelaD::body(double width) const
{
    // 10 + 30 + 40 + 30 + 30 = 140, so the fee column gets width - 140.
    const QList<double> w{10, 30, 40, 30, 30, width - 140};
    Band head(w);
    head.label(0, 0, "Lp.", TitleStyle(), 1, 2)
        .label(1, 0, "Wody o zawartości sumy jonów chlorków i siarczanów > 500 mg/dm³", TitleStyle(), 2)
        .label(1, 1, "Ilość [m³]").label(2, 1, "Suma jonów chlorków i siarczanów [mg/dm³]")
        .label(3, 0, "Jednostkowa stawka opłaty", TitleStyle(), 2)
        .label(3, 1, "Obszar RZGW Gdańsk").label(4, 1, "Pozostały obszar RZGW")
        .label(5, 0, "Wysokość opłaty  [zł]", TitleStyle(), 1, 2);
    Band row(w);
    row.lineNumber(0).field(1, "osc_chls_ilosc", Format::AsIs).field(2, "osc_chls_stezenie", Format::AsIs)
        .field(3, "jso_gd", Format::AsIs).field(4, "jso_r", Format::AsIs).field(5, "osc_chls_oplata", Format::Dec2);
    // As in Tabela C, the column numbers skip values, so they are written out by hand.
    return {Table("main", {head, Band::numbers(w, {"1", "2", "3", "5", "6", "8"})}, row,
                  {TotalBand(w, SumOf("osc_chls_oplata", Format::Dec2))})};
}
