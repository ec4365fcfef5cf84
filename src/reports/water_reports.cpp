/*
 * Builds the water intake printouts in one class, with m_surface choosing the kind: the main
 * statement reads the intake, its region, place, two permits and quality values, plus the intake
 * type for surface intakes, and the linked statement Dtl reads the fee rows. calculate adds the
 * permit texts to the main row, and body stacks the title, intake, quantity, fee and quality
 * sections. Select list, joins and bands all depend on m_surface, so a column added for one kind
 * must be guarded alike in statement and band.
 */
#include "water_reports.h"
#include "permit_columns.h"
#include "report_parts.h"

using namespace parts;

namespace {

// One fixed row of the quality table: its printed label and the stem of its two columns.
struct Quality {
    const char *label;
    const char *column;  // uw_j_<column>_st and uw_j_<column>_il
};

// The fixed rows of the quality table; from "Fenole lotne" on they stand beside "Inne substancje:".
const Quality QualityRows[] = {
    {"BZT5", "BZT5"}, {"ChZTCr", "ChZT_CR"}, {"Zawiesina ogólna ", "zawiesina_og"},
    {"Suma jonów chlorków i siarczanów", "suma_chl_siarcz"}, {"Fenole lotne", "fenole_lotne"},
    {"Metale ciężkie \nw tym: ", "metale_ciezkie"}, {"arsen", "arsen"}, {"chrom", "chrom"}, {"cynk", "cynk"},
    {"kadm ", "kadm"}, {"miedź ", "miedz"}, {"nikiel ", "nikiel"}, {"ołów", "olow"}, {"rtęć", "rtec"},
    {"srebro", "srebro"}, {"wanad", "wanad"}, {"Pozostałe", "pozostale"}};
// Index of "Fenole lotne" in QualityRows; rows from it to the end get the "Inne substancje:" label
// beside them, 13 of the 17 rows.
const int FirstOtherSubstance = 4;

// Prefixes each permit column with its alias, e.g. "pwp1" gives "pwp1.pwp_numer AS
// pwp1_pwp_numer", so the two joined permits keep distinct names.
QString permitColumns(const QString &alias)
{
    QStringList columns;
    for (const char *c : {"pwp_id", "pwp_numer", "pwp_data_wyd", "pwp_organ_wyd", "pwp_term_obow_0", "pwp_term_obow_1"})
        columns << QStringLiteral("%1.%2 AS %1_%2").arg(alias, QLatin1String(c));
    return columns.join(QStringLiteral(", "));
}

} // namespace

TprtPoborWody::TprtPoborWody(QString className, QString caption, bool surface)
    : TbcReport(std::move(className), std::move(caption), {"uw_id"}, false), m_surface(surface)
{
}

QString TprtPoborWody::mainSql() const
{
    QStringList quality;
    // Two columns per quality row, e.g. "ChZT_CR" gives "uw_j_ChZT_CR_st, uw_j_ChZT_CR_il";
    // qualitySection builds the same names from the same table.
    for (const Quality &q : QualityRows)
        quality << QStringLiteral("uw_j_%1_st, uw_j_%1_il").arg(QLatin1String(q.column));
    // rdzuwpw_nazwa is selected and joined only for surface intakes, matching the only band that
    // prints it.
    return QStringLiteral(
               "SELECT uw_id, uw_adres, uw_nazwa, uw_kwota, rzgw_nazwa, rzgw_wsp_roznicujacy, gm_id, gm_nazwa,"
               " pow_id, pow_nazwa, woj_id, woj_nazwa, uw_z_id, uw_tuw_id, uw_rdzuwpw_id, uw_spw_id, uw_pwp_uzasad,"
               " uw_pbrw_inny, uw_pbrw_sp_z_og_pbr, uw_pbrw_w_zakupiona, uw_pbrw_scieki, uw_pbrw_razem, ")
           + quality.join(QStringLiteral(", ")) + QStringLiteral(", ") + permitColumns("pwp1") + QStringLiteral(", ")
           + permitColumns("pwp2") + (m_surface ? QStringLiteral(", rdzuwpw_nazwa") : QString())
           + QStringLiteral(
               " FROM ujecia_wody"
               " JOIN rzgw ON rzgw_id = uw_rzgw_id"
               " JOIN gminy ON gm_id = uw_gm_id"
               " JOIN powiaty ON pow_id = gm_pow_id"
               " JOIN wojewodztwa ON woj_id = pow_woj_id"
               " LEFT JOIN pozwolenia_wp pwp1 ON pwp1.pwp_id = uw_1_pwp_id"
               " LEFT JOIN pozwolenia_wp pwp2 ON pwp2.pwp_id = uw_2_pwp_id")
           + (m_surface ? QStringLiteral(" LEFT JOIN rodzaj_uw_pow ON rdzuwpw_id = uw_rdzuwpw_id") : QString())
           + QStringLiteral(" WHERE uw_id = :uw_id");
}

QList<TbcReport::Linked> TprtPoborWody::linkedQueries() const
{
    // the fee rows in the order they were generated
    return {{QStringLiteral("Dtl"), QStringLiteral("SELECT * FROM oplaty_pw WHERE opw_uw_id = :uw_id ORDER BY opw_id")}};
}

void TprtPoborWody::calculate(QueryResult &rows) const
{
    // clc_pwp_s1 and clc_pwp_s2, printed in the intake table, are not in the select list, so they
    // have to be among the columns added here.
    AddWaterPermitTexts(rows);
}

QList<Section> TprtPoborWody::body(double width) const
{
    Section title;
    title.header = m_surface ? QList<Band>{Title(width, "TABELA B"), Title(width, "POBÓR WODY POWIERZCHNIOWEJ ŚRÓDLĄDOWEJ ")}
                             : QList<Band>{Title(width, "TABELA A"), Title(width, "POBÓR WODY PODZIEMNEJ ")};
    return {title, intakeSection(width), quantitySection(width), feeSection(width), qualitySection(width)};
}

Section TprtPoborWody::intakeSection(double width) const
{
    if (!m_surface) {
        // 45 + 45 + 35 = 125 mm are fixed; the permit column takes the rest.
        const QList<double> w{45, 45, width - 125, 35};
        Band head(w);
        head.label(0, 0, "Adres").label(1, 0, "Nazwa ujęcia").label(2, 0, "Numer i data wydania oraz organ, który wydał")
            .label(3, 0, "Termin obowiązywania");
        Band row(w);
        row.field(0, "uw_adres").field(1, "uw_nazwa").field(2, "clc_pwp_s1").field(3, "clc_pwp_s2");
        return Table("main", {head, Band::numbers(w, Numbers(1, 4))}, row);
    }
    const QList<double> w{40, 40, 30, width - 140, 30};
    Band head(w);
    // "Ujęcie wody" spans the address and name columns in the first row; the other three titles
    // span both rows.
    head.label(0, 0, "Ujęcie wody", TitleStyle(), 2).label(0, 1, "Adres").label(1, 1, "Nazwa ujęcia")
        .label(2, 0, "Pobór wody (płynąca, stojąca) ", TitleStyle(), 1, 2)
        .label(3, 0, "Numer i data wydania oraz organ, który wydał", TitleStyle(), 1, 2)
        .label(4, 0, "Termin obowiązywania", TitleStyle(), 1, 2);
    Band row(w);
    row.field(0, "uw_adres").field(1, "uw_nazwa").field(2, "rdzuwpw_nazwa").field(3, "clc_pwp_s1").field(4, "clc_pwp_s2");
    return Table("main", {head, Band::numbers(w, Numbers(1, 5))}, row);
}

Section TprtPoborWody::quantitySection(double width) const
{
    const QList<double> w(5, width / 5);
    Band head(w);
    head.label(0, 0, m_surface ? "Ilość pobranej wody powierzchniowej [m³]" : "Ilość pobranej wody podziemnej [m³]",
               TitleStyle().setBold(), 5)
        .label(0, 1, "Pobór wody ogółem").label(1, 1, "Pobór wody inny ").label(2, 1, "Woda sprzedana z ogólnego poboru")
        .label(3, 1, "Woda zakupiona").label(4, 1, "Woda, której zużycie spowodowało powstanie ścieków ");
    head.spaceBeforeMm = 3;
    head.keepWithNext = true;
    Band values(w);
    int col = 0;
    for (const char *f : {"uw_pbrw_razem", "uw_pbrw_inny", "uw_pbrw_sp_z_og_pbr", "uw_pbrw_w_zakupiona", "uw_pbrw_scieki"})
        values.field(col++, f, Format::Dec3Grouped);
    Section s;
    s.header = {head, values};
    return s;
}

Section TprtPoborWody::feeSection(double width) const
{
    // Surface has seven columns, the extra one for the region's coefficient, underground six;
    // surface gives {width − 150, 25 × 6}, underground {width − 125, 25 × 5}, so both add up to
    // width.
    QList<double> w{width - (m_surface ? 6 : 5) * 25, 25, 25};
    if (m_surface)
        w.append(25);
    w << 25 << 25 << 25;
    const int rate = m_surface ? 4 : 3;  // first column after the coefficients
    Band head(w);
    head.label(0, 0, "Pobór wody na cele wg kodów", TitleStyle().setBold(), 2).label(0, 1, "Kod").label(1, 1, "Ilość")
        .label(2, 0, "Współczynnik różnicujący", TitleStyle(), 1, 2);
    if (m_surface)
        head.label(3, 0, "Współczynnik różnicujący (RZGW)", TitleStyle(), 1, 2);
    // Surface puts the unit rate, rate and fee in columns 4, 5 and 6, underground in 3, 4 and 5,
    // so the numbering runs 1 to 7 or 1 to 6.
    head.label(rate, 0, "Jednostkowa stawka opłaty [zł] ", TitleStyle(), 1, 2)
        .label(rate + 1, 0, "Stawka opłaty [zł]", TitleStyle(), 1, 2)
        .label(rate + 2, 0, "Wysokość opłaty [zł]", TitleStyle(), 1, 2);
    head.spaceBeforeMm = 3;
    Band row(w);
    row.field(0, "opw_nazwa").field(1, "opw_ilosc", Format::Dec3Grouped).field(2, "opw_wsp_rozn", Format::Dec3Grouped);
    if (m_surface)  // the current coefficient of the intake's region, not the row's copy
        row.calc(3, [](const RowContext &c) {
            // Reads the first main row, so every fee row shows the same coefficient.
            return FormatValue(c.data().dataset("main")->value(0, "rzgw_wsp_roznicujacy"), Format::Dec3Grouped);
        }, NumberStyle());
    row.field(rate, "opw_jedn_stawka_opl", Format::Dec3Grouped).field(rate + 1, "opw_stawka_oplaty", Format::Dec3Grouped)
        .field(rate + 2, "opw_kwota", Format::Dec2Grouped);
    return Table("Dtl", {head, Band::numbers(w, Numbers(1, int(w.size())))}, row,
                 {TotalBand(w, SumOf("opw_kwota", Format::Dec2Grouped))});
}

Section TprtPoborWody::qualitySection(double width) const
{
    // 25 + 50 + 60 = 135 mm are fixed; the indicator name column takes the rest.
    const QList<double> w{25, width - 25 - 50 - 60, 50, 60};
    Band head(w);
    head.label(0, 0, m_surface ? "Jakość pobranej wody powierzchniowej" : "Jakość pobranej wody podziemnej",
               TitleStyle().setBold(), 4)
        .label(0, 1, "Wskaźniki", TitleStyle(), 2).label(2, 1, "Zawartość w pobranej wodzie [mg/dm³]")
        .label(3, 1, "Ilość substancji w pobranej wodzie, której zużycie spowodowało powstanie ścieków [kg]")
        .label(0, 2, "1", TitleStyle(), 2).label(2, 2, "2").label(3, 2, "3");
    head.spaceBeforeMm = 3;
    head.keepWithNext = true;
    Band rows(w);
    const int count = int(std::size(QualityRows));
    // One label in the first column spans grid rows 4 to 16, the 13 rows from FirstOtherSubstance
    // to the end.
    rows.label(0, FirstOtherSubstance, "Inne substancje:", TextStyle(), 1, count - FirstOtherSubstance);
    for (int i = 0; i < count; ++i) {
        const Quality &q = QualityRows[i];
        const bool other = i >= FirstOtherSubstance;
        // The first four labels span both label columns; the others sit in the second column
        // beside "Inne substancje:".
        rows.label(other ? 1 : 0, i, q.label, TextStyle(), other ? 1 : 2);
        for (int k = 0; k < 2; ++k) {
            // Column 2 (content in mg/dm³) gets the _st field and column 3 (kg) the _il field;
            // e.g. row 6, arsen, reads uw_j_arsen_st and uw_j_arsen_il.
            const QString field = QStringLiteral("uw_j_%1_%2").arg(QLatin1String(q.column), k ? "il" : "st");
            Cell c;
            c.col = 2 + k;
            c.row = i;
            c.field = field;
            c.format = Format::Dec3Grouped;
            c.style = NumberStyle();
            rows.add(c);
        }
    }
    Section s;
    s.header = {head, rows};
    return s;
}

// The two variants differ only in class name, caption and the surface flag.
TprtPoborWodyPodZ::TprtPoborWodyPodZ() : TprtPoborWody("TprtPoborWodyPodZ", "Pobór wody podziemnej", false) {}
TprtPoborWodyPow::TprtPoborWodyPow() : TprtPoborWody("TprtPoborWodyPow", "Pobór wody powierzchniowej", true) {}
