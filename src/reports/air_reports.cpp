/*
 * Defines the air-area printouts. Each class gives its base class a name, a caption, key
 * parameters and an orientation. It returns a SELECT that binds those keys and yields the main
 * rows, and builds a title section followed by a table section over the "main" dataset. Column
 * widths are in millimetres. In every table one column takes whatever width the others leave, so
 * the table fills the width passed to body. TprtGpTabelaANag alone also adds computed columns to
 * the rows.
 */
#include "air_reports.h"
#include "permit_columns.h"
#include "report_parts.h"

using namespace parts;

namespace {

// "TABELA  B" and the subject with "Gmina: [Gmina]" at its right.
QList<Band> titleWithCommune(double width, const QString &table, const QString &subject)
{
    // The subject takes all but 60 mm. The commune sits in the last 60 mm, bottom-aligned, so it
    // lines up with the last line of a wrapped subject.
    Band subjectLine({width - 60, 60});
    subjectLine.label(0, 0, subject, PlainStyle().size(10).setBold());
    subjectLine.label(1, 0, QStringLiteral("Gmina: [Gmina]"),
                      PlainStyle().size(10).aligned(Qt::AlignRight | Qt::AlignBottom));
    subjectLine.spaceBeforeMm = 1;
    // Both title bands keep with the next band, so a page break can't separate them from the table
    // head that follows.
    subjectLine.keepWithNext = true;
    Band tableLine = Title(width, table);
    tableLine.keepWithNext = true;
    return {tableLine, subjectLine};
}

} // namespace

// --- Tabela A: installations of a statement ---

TprtGpTabelaANag::TprtGpTabelaANag()
    : TbcReport("TprtGpTabelaANag", "Tabela A - Nagłówek", {"z_id"}, true)
{
}

QString TprtGpTabelaANag::mainSql() const
{
    // The permit is a LEFT JOIN, so installations without one still appear with null pwgp_
    // columns. The inner joins drop any row with no match in gminy, powiaty, wojewodztwa or
    // statusy_pozwolen_gp.
    return QStringLiteral(
        "SELECT ild_id, ild_z_id, ild_adres, ild_rodzaj, ild_nom_moc_cieplna, ild_rdz_urz_ochr, ild_zuzycie,"
        " ild_gm_id, ild_kwota, gm_nazwa, pow_id, pow_nazwa, woj_id, woj_nazwa, ild_spwgp_id, spwgp_nazwa,"
        " ild_pwgp_id, pwgp_numer, pwgp_data_wyd, pwgp_organ_wyd, pwgp_term_obow_0, pwgp_term_obow_1"
        " FROM instalacje_dzialalnosci"
        " JOIN gminy ON gm_id = ild_gm_id"
        " JOIN powiaty ON pow_id = gm_pow_id"
        " JOIN wojewodztwa ON woj_id = pow_woj_id"
        " JOIN statusy_pozwolen_gp ON spwgp_id = ild_spwgp_id"
        " LEFT JOIN pozwolenia_gp ON pwgp_id = ild_pwgp_id"
        " WHERE ild_z_id = :z_id ORDER BY ild_adres");
}

void TprtGpTabelaANag::calculate(QueryResult &rows) const
{
    // The row's columns 5 and 6 print clc_pwp_s1 and clc_pwp_s2, which the SELECT doesn't return.
    // These are the names this call receives, together with the status column and the pwgp_
    // prefix.
    AddStatusPermitTexts(rows, "ild_spwgp_id", "pwgp_", "clc_pwp_s1", "clc_pwp_s2");
}

QList<Section> TprtGpTabelaANag::body(double width) const
{
    // The seven fixed columns total 240 mm and the last column takes the rest, e.g. 37 mm of a 277
    // mm width.
    const QList<double> w{10, 40, 45, 25, 35, 55, 30, width - 240};
    Band head(w);
    // A two-row heading. Every column title spans both rows (rowSpan 2) except the permit title,
    // which spans columns 5 and 6 in row 0 above their own sub-titles in row 1.
    head.label(0, 0, "Lp.", TitleStyle(), 1, 2)
        .label(1, 0, "Adres", TitleStyle(), 1, 2)
        .label(2, 0, "Rodzaj instalacji/działalności", TitleStyle(), 1, 2)
        .label(3, 0, "Nominalna moc cieplna urządzenia spalającego paliwo [MW]", TitleStyle(), 1, 2)
        .label(4, 0, "Rodzaj urządzenia ochronnego", TitleStyle(), 1, 2)
        .label(5, 0, "Pozwolenie na wprowadzanie gazów lub pyłów do powietrza/zintegrowane ", TitleStyle(), 2)
        .label(5, 1, "numer i data wydania oraz organ, który wydał")
        .label(6, 1, "termin obowiązywania")
        .label(7, 0, "Zużycie surowców, materiałów, ilość produktów lub inna wielkość", TitleStyle(), 1, 2);
    Band row(w);
    // AsIs prints the thermal power with its own decimals; the texts use the default Text format.
    row.lineNumber(0).field(1, "ild_adres").field(2, "ild_rodzaj").field(3, "ild_nom_moc_cieplna", Format::AsIs)
        .field(4, "ild_rdz_urz_ochr").field(5, "clc_pwp_s1").field(6, "clc_pwp_s2").field(7, "ild_zuzycie");
    Section title;
    title.header = {Title(width, "TABELA A"),
                    Title(width, "CHARAKTERYSTYKA ŹRÓDEŁ POWSTAWANIA SUBSTANCJI WPROWADZANYCH DO POWIETRZA")};
    // The numbering band follows the head, with one entry for each of the eight columns.
    return {title, Table("main", {head, Band::numbers(w, Numbers(1, 8))}, row)};
}

// --- Tabela A: fuels of an installation ---

TprtGpTabelaAChrPlw::TprtGpTabelaAChrPlw()
    : TbcReport("TprtGpTabelaAChrPlw", "Tabela A - Charakterystyka paliw", {"ild_id"}, false)
{
}

QString TprtGpTabelaAChrPlw::mainSql() const
{
    return QStringLiteral("SELECT * FROM charakterystyki_paliw WHERE chplw_ild_id = :ild_id ORDER BY chplw_rdz_plw");
}

QList<Section> TprtGpTabelaAChrPlw::body(double width) const
{
    // The fixed columns total 140 mm; the fuel kind takes the rest, e.g. 50 mm of 190.
    const QList<double> w{10, width - 140, 30, 35, 30, 35};
    Band head(w);
    head.label(0, 0, "Lp.").label(1, 0, "Rodzaj paliwa").label(2, 0, "Zużycie [Mg lub m³]")
        .label(3, 0, "Wartość opałowa [kJ/kg lub kJ/m³]").label(4, 0, "Zawartość popiołu [%]")
        .label(5, 0, "Zawartość siarki \n[% lub mg/m³]");
    Band row(w);
    row.lineNumber(0).field(1, "chplw_rdz_plw").field(2, "chplw_zuzycie", Format::AsIs)
        .field(3, "chplw_wart_opalowa", Format::AsIs).field(4, "chplw_zaw_popiolu", Format::AsIs)
        .field(5, "chplw_zaw_siarki", Format::AsIs);
    Section title;
    title.header = {Title(width, "Charakterystyka paliw")};
    return {title, Table("main", {head, Band::numbers(w, Numbers(1, 6))}, row)};
}

// --- Tabela A: substance fees of one source ---

TprtGpTabelaAOplDlaZr::TprtGpTabelaAOplDlaZr()
    : TbcReport("TprtGpTabelaAOplDlaZr", "Tabela A - Opłaty dla źródła powst. substancji", {"zws_id"}, true,
                ReportVariables::Source)
{
}

QString TprtGpTabelaAOplDlaZr::mainSql() const
{
    return QStringLiteral(
        "SELECT ota_id, ota_zws_id, ota_sotg_id, sotg_poz_wydr, sotg_rdz_gaz_pyl, sotg_jedn_st_opl,"
        " ota_skut_urz_ochr, ota_wsk_emisji, ota_wielkosc_emisji, ota_jedn_staw_opl, ota_oplata"
        " FROM oplaty_ta JOIN so_tabela_g ON sotg_id = ota_sotg_id"
        " WHERE ota_zws_id = :zws_id ORDER BY sotg_poz_wydr");
}

QList<Section> TprtGpTabelaAOplDlaZr::body(double width) const
{
    // The six fixed columns total 185 mm; the substance name takes the rest.
    const QList<double> w{10, width - 185, 35, 35, 35, 35, 35};
    Band head(w);
    head.label(0, 0, "Lp.").label(1, 0, "Nazwa i kod substancji ")
        .label(2, 0, "Skuteczność/ dyspozycyjność urządzenia ochronnego [%]")
        .label(3, 0, "Wskaźnik emisji/\nWyniki pomiarów").label(4, 0, "Wielkość emisji  [kg]")
        .label(5, 0, "Jednostkowa stawka opłaty [zł/kg]").label(6, 0, "Wysokość opłaty [zł]");
    Band row(w);
    row.lineNumber(0)
        .calc(1, [](const RowContext &c) {
            return c.text("sotg_rdz_gaz_pyl") + QStringLiteral(" [") + c.text("sotg_poz_wydr", Format::Integer) + QLatin1Char(']');
        })
        .field(2, "ota_skut_urz_ochr", Format::Dec2Grouped).field(3, "ota_wsk_emisji", Format::AsIs)
        .field(4, "ota_wielkosc_emisji", Format::Dec2Grouped).field(5, "ota_jedn_staw_opl", Format::Dec2Grouped)
        .field(6, "ota_oplata", Format::Dec2Grouped);
    Section title;
    // These titles use [IldRodzaj] and [ZwsNazwa], which are substituted only if they are among
    // the report's declared variables.
    title.header = {Title(width, "Wielkość emisji ze wskazanej instalacji lub działalności: [IldRodzaj]"),
                    Title(width, "Źródło powstawania wprowadzanych do powietrza substancji: [ZwsNazwa]")};
    return {title, Table("main", {head, Band::numbers(w, Numbers(1, 7))}, row)};
}

// --- Tabela B: petrol transshipment at one location ---

TprtTabelaB::TprtTabelaB()
    : TbcReport("TprtTabelaB", "Wydruk Tabeli B", {"ltb_id"}, false)
{
}

QString TprtTabelaB::mainSql() const
{
    // in the order the rows were generated
    return QStringLiteral("SELECT * FROM oplaty_tb WHERE otb_ltb_id = :ltb_id ORDER BY otb_id");
}

QList<Section> TprtTabelaB::body(double width) const
{
    // The fixed columns total 130 mm; the operation name takes the rest.
    const QList<double> w{10, width - 130, 30, 30, 30, 30};
    Band head(w);
    head.label(0, 0, "Lp.").label(1, 0, "Rodzaj operacji technicznej").label(2, 0, "Ilość przeładowanej benzyny [Mg]")
        .label(3, 0, "Skuteczność redukcji emisji [%]").label(4, 0, "Jednostkowa stawka opłaty [zł/Mg]")
        .label(5, 0, "Wysokość opłaty [zł]");
    Band row(w);
    row.lineNumber(0).field(1, "otb_nazwa").field(2, "otb_illosc", Format::AsIs)
        .field(3, "otb_sk_red_emisji", Format::AsIs).field(4, "otb_stawka_jedn", Format::Dec2Grouped)
        .field(5, "otb_kwota", Format::Dec2Grouped);
    Section title;
    title.header = titleWithCommune(width, "TABELA  B", "PRZEŁADUNEK BENZYN SILNIKOWYCH ");
    // The footer band sums otb_kwota and prints the total AsIs, while the rows print it
    // Dec2Grouped.
    return {title, Table("main", {head, Band::numbers(w, Numbers(1, 6))}, row,
                         {TotalBand(w, SumOf("otb_kwota", Format::AsIs))})};
}

// --- Tabela C: boilers at one location, grouped by fuel ---

TprtTabelaC::TprtTabelaC()
    : TbcReport("TprtTabelaC", "Wydruk Tabeli C", {"ltc_id"}, false)
{
}

QString TprtTabelaC::mainSql() const
{
    // Ordering by plwk_lp first keeps each fuel's rows together. The group header below depends on
    // this: it prints whenever plwk_opis_wydr differs from the previous row.
    return QStringLiteral(
        "SELECT * FROM oplaty_tc"
        " JOIN stawki_tc ON stc_id = otc_stc_id"
        " JOIN paliwa_kotlow ON plwk_id = stc_plwk_id"
        " WHERE otc_ltc_id = :ltc_id ORDER BY plwk_lp, stc_poz_wydr");
}

QList<Section> TprtTabelaC::body(double width) const
{
    // The fixed columns total 120 mm; the boiler kind takes the rest.
    const QList<double> w{10, width - 120, 20, 30, 30, 30};
    Band head(w);
    head.label(0, 0, "Lp.").label(1, 0, "Rodzaje kotłów").label(2, 0, "Liczba kotłów")
        .label(3, 0, "Zużycie paliwa [Mg lub m³]").label(4, 0, "Jednostkowa stawka opłaty [zł/Mg lub zł/mln m³]")
        .label(5, 0, "Wysokość opłaty [zł]");
    Band row(w);
    row.lineNumber(0).field(1, "otc_nazwa").field(2, "otc_liczba_kotlow", Format::AsIs)
        .field(3, "otc_zuzycie_paliwa", Format::AsIs).field(4, "otc_stawka_jedn", Format::AsIs)
        .field(5, "otc_kwota", Format::AsIs);
    Section title;
    title.header = titleWithCommune(
        width, "TABELA  C",
        "WPROWADZANIE GAZÓW LUB PYŁÓW DO POWIETRZA Z KOTŁÓW O NOMINALNEJ MOCY CIEPLNEJ DO 5 MW OPALANYCH WĘGLEM "
        "KAMIENNYM, KOKSEM, DREWNEM, OLEJEM LUB PALIWEM GAZOWYM, DLA KTÓRYCH NIE JEST WYMAGANE POZWOLENIE NA "
        "WPROWADZANIE GAZÓW LUB PYŁÓW DO POWIETRZA ALBO POZWOLENIE ZINTEGROWANE ");
    Section table = Table("main", {head, Band::numbers(w, Numbers(1, 6))}, row,
                          {TotalBand(w, SumOf("otc_kwota", Format::AsIs))});
    table.groupField = QStringLiteral("plwk_opis_wydr");
    // One full-width bold cell shows the fuel description above each group.
    table.groupHeader = Band({width}).field(0, "plwk_opis_wydr", Format::Text, TextStyle().setBold());
    return {title, table};
}

// --- Tabela D: engine fuels of a statement ---

TprtTabelaD::TprtTabelaD()
    : TbcReport("TprtTabelaD", "Wydruk Tabeli D", {"z_id"}, false)
{
}

QString TprtTabelaD::mainSql() const
{
    // Rows are ordered by engine print position, then fuel, so all fuels of one engine are
    // adjacent and share its number in column 0.
    return QStringLiteral(
        "SELECT * FROM oplaty_td"
        " JOIN stawki_silnik_paliwo ON ssp_id = otd_ssp_id"
        " JOIN rodzaje_silnikow ON rds_id = ssp_rds_id"
        " JOIN rodzaje_paliw_silnik ON rps_id = ssp_rps_id"
        " WHERE otd_z_id = :z_id ORDER BY rds_poz_wydruku, rps_poz_wydruku");
}

QList<Section> TprtTabelaD::body(double width) const
{
    // The fixed columns total 135 mm; the engine kind takes the rest.
    const QList<double> w{10, width - 135, 50, 25, 25, 25};
    Band head(w);
    head.label(0, 0, "Lp.").label(1, 0, "Rodzaj silnika spalinowego").label(2, 0, "Rodzaj paliwa")
        .label(3, 0, "Zużycie paliwa w  [Mg]").label(4, 0, "Jednostkowa stawka opłaty [zł/Mg]")
        .label(5, 0, "Wysokość opłaty [zł]");
    Band row(w);
    // numbered by engine kind: all fuels of one engine carry its print position
    row.field(0, "rds_poz_wydruku", Format::Integer)
        .field(1, "rds_nazwa").field(2, "rps_nazwa").field(3, "otd_zuzycie_paliwa", Format::AsIs)
        .field(4, "otd_stawka_jedn", Format::AsIs).field(5, "otd_kwota", Format::AsIs);
    Section title;
    title.header = {Title(width, "TABELA D"),
                    Title(width, "WPROWADZANIE GAZÓW LUB PYŁÓW DO POWIETRZA Z PROCESÓW SPALANIA PALIW \nW SILNIKACH SPALINOWYCH")};
    // Unlike the other tables, the rows carry no running line number, and the total sums
    // otd_kwota.
    return {title, Table("main", {head, Band::numbers(w, Numbers(1, 6))}, row,
                         {TotalBand(w, SumOf("otd_kwota", Format::AsIs))})};
}
