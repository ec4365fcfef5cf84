/*
 * Builds the landfill waste Tabela A: the main statement reads one landfill, its place and its two
 * documents, three linked statements read the selectively stored, non-selectively stored and
 * extracted wastes, and calculate turns the document columns into the four texts the document row
 * prints. The kind codes and document kinds are bound once in the constructor as fixed parameters,
 * which the statements then name. The body stacks a title, the document table, two stored-waste
 * tables built by one helper and the extracted-waste table.
 */
#include "waste_reports.h"
#include "permit_columns.h"
#include "report_parts.h"

using namespace parts;

namespace {

// Aliases each document column with its table alias, e.g. alias "d" gives "d.dcodpd_numer AS
// d_dcodpd_numer", so the two joins of decyzje_odpd yield distinct names and the prefixes
// "d_dcodpd_" and "p_dcodpd_" given to AddStatusPermitTexts find them.
QString documentColumns(const QString &alias)
{
    QStringList columns;
    for (const char *c : {"dcodpd_numer", "dcodpd_data_wyd", "dcodpd_organ_wyd", "dcodpd_term_obow_0", "dcodpd_term_obow_1"})
        columns << QStringLiteral("%1.%2 AS %1_%2").arg(alias, QLatin1String(c));
    return columns.join(QStringLiteral(", "));
}

// kindParam is a parameter name, not a value: "tsodpd_sel" yields ":tsodpd_sel", which paramsOf
// then binds from the fixed value set in the constructor.
QString wastesOfKind(const QString &kindParam)
{
    return QStringLiteral(
               "SELECT odpd_id, odpd_skod_id, odpd_tsodpd_id, odpd_sotl_id, sotl_kod, sotl_rodzaj, sotl_przypis,"
               " odpd_masa, odpd_stan_uwodnienia, odpd_wsp_rozn, odpd_liczba_dob, odpd_jedn_st_opl, odpd_oplata"
               " FROM odpady JOIN so_tabela_l ON sotl_id = odpd_sotl_id"
               " WHERE odpd_skod_id = :skod_id AND odpd_tsodpd_id = :")
           + kindParam + QStringLiteral(" ORDER BY odpd_id");
}

// Caption, column titles, numbers, rows and the section's total.
Section storedWastes(double width, const QString &dataset, const QString &caption)
{
    // The fixed widths add up to 194 mm, so the kind column takes the rest and the row spans the
    // full width.
    const QList<double> w{10, 22, width - 194, 28, 25, 25, 22, 30, 32};
    Band head(w);
    int col = 0;
    for (const char *t : {"Lp.", "Kod odpadów", "Rodzaj odpadów", "Masa [Mg]", "Stan uwodnienia [%]", "Współczynnik",
                          "Liczba dób", "Jednostkowa stawka opłaty [Mg/zł]", "Wysokość opłaty [zł]"})
        head.label(col++, 0, t);
    Band row(w);
    row.lineNumber(0).field(1, "sotl_kod").field(2, "sotl_rodzaj").field(3, "odpd_masa", Format::Dec3Grouped)
        .field(4, "odpd_stan_uwodnienia", Format::Dec1).field(5, "odpd_wsp_rozn", Format::Dec3)
        .field(6, "odpd_liczba_dob", Format::AsIs).field(7, "odpd_jedn_st_opl", Format::Dec2Grouped)
        .field(8, "odpd_oplata", Format::Dec2Grouped);
    Band title = Title(width, caption);
    title.spaceBeforeMm = 3;
    Band total = TotalBand(w, SumOf("odpd_oplata", Format::Dec2Grouped));
    total.keepWithNext = true;  // the next section's caption and titles print with this total
    // an empty section still prints its titles and a total of 0,00
    return Table(dataset, {title}, {head, Band::numbers(w, Numbers(1, 9))}, row, {total});
}

} // namespace

// One key, skod_id, and landscape pages; the fixed values below reach every statement that names
// them.
TprtOdpdTabelaA::TprtOdpdTabelaA()
    : TbcReport("TprtOdpdTabelaA", "Tabela A", {"skod_id"}, true)
{
    bindFixed("rdodpd_decyzja", 100);     // the decision approving the operating instruction
    bindFixed("rdodpd_zezwolenie_1", 101); // permits and other waste decisions
    bindFixed("rdodpd_zezwolenie_2", 102);
    bindFixed("rdodpd_zezwolenie_3", 103);
    bindFixed("tsodpd_sel", 100);          // stored selectively
    bindFixed("tsodpd_ns", 101);           // stored non-selectively
}

// The left joins keep the landfill row when a document is missing or is of another document kind;
// its aliased columns are then null.
QString TprtOdpdTabelaA::mainSql() const
{
    return QStringLiteral(
               "SELECT skod_id, skod_z_id, skod_gm_id, gm_nazwa, pow_id, pow_nazwa, woj_id, woj_nazwa, skod_adres,"
               " skod_wrodpd_id, wrodpd_wartosc, skod_sdcodpd_decyzja_id, skod_sdcodpd_zezwolenie_id,"
               " skod_dcodpd_decyzja_id, skod_dcodpd_zezwolenie_id, skod_oplata, ")
           + documentColumns("d") + QStringLiteral(", ") + documentColumns("p")
           + QStringLiteral(
               " FROM skladowiska_odpd"
               " JOIN wsp_rozn_odpd ON wrodpd_id = skod_wrodpd_id"
               " JOIN gminy ON gm_id = skod_gm_id"
               " JOIN powiaty ON pow_id = gm_pow_id"
               " JOIN wojewodztwa ON woj_id = pow_woj_id"
               " LEFT JOIN decyzje_odpd d ON d.dcodpd_id = skod_dcodpd_decyzja_id"
               " AND d.dcodpd_rdodpd_id = :rdodpd_decyzja"
               " LEFT JOIN decyzje_odpd p ON p.dcodpd_id = skod_dcodpd_zezwolenie_id"
               " AND p.dcodpd_rdodpd_id IN (:rdodpd_zezwolenie_1, :rdodpd_zezwolenie_2, :rdodpd_zezwolenie_3)"
               " WHERE skod_id = :skod_id");
}

// Both stored lists share one statement and differ only in the kind parameter; each list is
// ordered by its id.
QList<TbcReport::Linked> TprtOdpdTabelaA::linkedQueries() const
{
    return {{QStringLiteral("OdpdSel"), wastesOfKind(QStringLiteral("tsodpd_sel"))},
            {QStringLiteral("OdpdNs"), wastesOfKind(QStringLiteral("tsodpd_ns"))},
            {QStringLiteral("OdpdW"),
             QStringLiteral("SELECT odpdw_id, odpdw_skod_id, odpdw_sotl_id, sotl_kod, sotl_rodzaj, odpdw_masa_zesklad,"
                            " odpdw_masa_wydob FROM odpady_wydobyte JOIN so_tabela_l ON sotl_id = odpdw_sotl_id"
                            " WHERE odpdw_skod_id = :skod_id ORDER BY odpdw_id")}};
}

void TprtOdpdTabelaA::calculate(QueryResult &rows) const
{
    // Each call reads a status column and the document columns under one prefix and adds two text
    // columns; the landfill band prints these four names, so renaming one side breaks the other.
    AddStatusPermitTexts(rows, "skod_sdcodpd_decyzja_id", "d_dcodpd_", "clc_dec_s1", "clc_dec_s2");
    AddStatusPermitTexts(rows, "skod_sdcodpd_zezwolenie_id", "p_dcodpd_", "clc_zezw_s1", "clc_zezw_s2");
}

QList<Section> TprtOdpdTabelaA::body(double width) const
{
    // Section name on the left, the landfill's address on the right, each half the width.
    Band place({width / 2, width / 2});
    place.label(0, 0, "SKŁADOWANIE ODPADÓW ", PlainStyle().size(10).setBold())
        .calc(1, [](const RowContext &c) { return QStringLiteral("Miejsce korzystania ze środowiska: ") + c.text("skod_adres"); },
              PlainStyle().size(10).aligned(Qt::AlignRight | Qt::AlignVCenter));
    place.keepWithNext = true;

    // The first two columns belong to the approving decision, the last two to the permit; each
    // title spans its pair.
    const QList<double> w{width * 0.3, width * 0.2, width * 0.3, width * 0.2};
    Band documents(w);
    documents.label(0, 0, "Decyzja zatwierdzająca instrukcję eksploatacji składowiska", TitleStyle(), 2)
        .label(2, 0, "Zezwolenie na prowadzenie działalności w zakresie odzysku lub unieszkodliwiania odpadów / "
                     "pozwolenie zintegrowane / inna decyzja w zakresie gospodarki odpadami", TitleStyle(), 2)
        .label(0, 1, "numer i data wydania oraz organ, który wydał").label(1, 1, "termin obowiązywania")
        .label(2, 1, "numer i data wydania oraz organ, który wydał").label(3, 1, "termin obowiązywania");
    Band landfill(w);
    landfill.field(0, "clc_dec_s1").field(1, "clc_dec_s2").field(2, "clc_zezw_s1").field(3, "clc_zezw_s2");

    // 152 mm are fixed, so the kind column again takes the remaining width.
    const QList<double> ww{10, 22, width - 152, 60, 60};
    Band extractedHead(ww);
    extractedHead.label(0, 0, "Lp.").label(1, 0, "Kod odpadów").label(2, 0, "Rodzaj odpadów")
        .label(3, 0, "Masa zeskładowanych odpadów w danym roku [Mg]").label(4, 0, "Masa wydobytych odpadów w danym roku [Mg]");
    Band extracted(ww);
    extracted.lineNumber(0).field(1, "sotl_kod").field(2, "sotl_rodzaj")
        .field(3, "odpdw_masa_zesklad", Format::Dec2Grouped).field(4, "odpdw_masa_wydob", Format::Dec2Grouped);
    Band extractedTitle = Title(width, "Odpady wydobyte");
    extractedTitle.spaceBeforeMm = 3;

    Section title;
    title.header = {Title(width, "TABELA A"), place};
    return {title,
            Table("main", {documents, Band::numbers(w, Numbers(1, 4))}, {}, landfill),  // document titles once
            storedWastes(width, "OdpdSel", "Odpady składowane selektywnie"),
            storedWastes(width, "OdpdNs", "Odpady składowane nieselektywnie"),
            Table("OdpdW", {extractedTitle}, {extractedHead, Band::numbers(ww, Numbers(1, 5))}, extracted)};
}
