/*
 * Builds the attachment lists and the collective summary, which share one framed header block:
 * area and year, half-year, the entity's name, address, REGON and phone, then the column titles.
 * TprtZalNag is a generic list report driven only by its constructor arguments: SQL, title, area,
 * year label and columns. TprtZal2, TprtZal4Nag and TprtZal5Nag only pass it their own values.
 * TprtZestZb prints fee rows under the same header block and ends with a static section of
 * explanations, an instruction and signature lines.
 */
#include "attachment_reports.h"
#include "report_parts.h"

using namespace parts;

namespace {

// The year label before [Rok]. TprtZal5Nag passes its own label, with a raised asterisk, instead.
const QString Year = QStringLiteral("rok: ");

// The framed block, printed once: area and year, half-year, the entity, then the
// column titles (part of the block, so they do not repeat on later pages).
QList<Band> headerBlock(double width, const QString &area, const QString &yearLabel,
                        const QList<double> &columnWidths, const QStringList &columnTitles)
{
    const Style text = PlainStyle().size(10);
    // Two columns: the area on the left, and the year and half-year in the right-hand 70 mm.
    Band block({width - 70, 70});
    // label returns the band, so cells.last() is the cell just added. Its style is made bold with
    // only left and top frames, and it spans rows 0 and 1 beside the year and half-year cells.
    block.label(0, 0, area, text, 1, 2).cells.last().style.setBold().framed(FrameLeft | FrameTop);
    // Each cell keeps only the frame edges on the block's outer border. The block therefore reads
    // as one box, which the entity band's bottom frames close.
    block.label(1, 0, yearLabel + QStringLiteral("[Rok]"), Style(text).framed(FrameRight | FrameTop));
    block.label(1, 1, QStringLiteral("[Polrocze]"), Style(text).framed(FrameRight));
    // Spans both columns (span 2) in row 2.
    block.label(0, 2, QStringLiteral("Podmiot korzystający ze środowiska "),
                Style(text).setItalic().aligned(Qt::AlignCenter).framed(FrameSides | FrameTop), 2);
    // Two halves of the width; the second row's bottom frames close the box.
    Band entity({width / 2, width / 2});
    entity.label(0, 0, QStringLiteral("Nazwa: [PdmNazwa]"), Style(text).framed(FrameLeft))
        .label(1, 0, QStringLiteral("Adres: [PdmAdres]"), Style(text).framed(FrameRight))
        .label(0, 1, QStringLiteral("REGON: [PdmRegon]"), Style(text).framed(FrameLeft | FrameBottom))
        .label(1, 1, QStringLiteral("Tel/faks: [PdmTelFaks]"), Style(text).framed(FrameRight | FrameBottom));
    // The titles use the table's own column widths so they line up with the rows.
    Band titles(columnWidths);
    for (int i = 0; i < columnTitles.size(); ++i)
        titles.label(i, 0, columnTitles.at(i), TitleStyle().size(10).setBold());
    // The block and the entity band both keep with the next band, so all three bands move to a new
    // page together instead of splitting.
    block.keepWithNext = entity.keepWithNext = true;
    return {block, entity, titles};
}

Band centredTitle(double width, const QString &text)
{
    Band b = Title(width, text, 10, true, Qt::AlignCenter);
    // Adds 2 mm of space above the title.
    b.spaceBeforeMm = 2;
    return b;
}

} // namespace

TprtZalNag::TprtZalNag(QString className, QString caption, QStringList keys, bool landscape, QString sql,
                       QString title, QString area, QString yearLabel, QList<Column> columns)
    : TbcReport(std::move(className), std::move(caption), std::move(keys), landscape, ReportVariables::Attachment),
      m_sql(std::move(sql)), m_title(std::move(title)), m_area(std::move(area)), m_yearLabel(std::move(yearLabel)),
      m_columns(std::move(columns))
{
}

QList<Section> TprtZalNag::body(double width) const
{
    // Column 0 is the 12 mm Lp. column holding the line number.
    QList<double> w{12};
    QStringList titles{QStringLiteral("Lp.")};
    // fixed adds up the Lp. column and every configured width, and the first configured column
    // gets its own width plus what remains. For TprtZal2 in a 190 mm width: 12 + 0 + 50 + 50 =
    // 112, so Adres gets 78 mm.
    double fixed = 12;
    for (const Column &c : m_columns)
        fixed += c.widthMm;
    Band row;
    row.lineNumber(0, NumberStyle().size(10));
    for (int i = 0; i < m_columns.size(); ++i) {
        // the first column takes the width left over
        w.append(i == 0 ? m_columns.at(i).widthMm + width - fixed : m_columns.at(i).widthMm);
        titles << m_columns.at(i).title;
        // Field i lands in column i + 1 because column 0 holds the line number.
        row.field(i + 1, m_columns.at(i).field, Format::Text, TextStyle().size(10));
    }
    // The row band is built without columns and gets w only after the loop has filled it.
    row.columns = w;
    Section title;
    title.header = {centredTitle(width, m_title)};
    return {title, Table("main", headerBlock(width, m_area, m_yearLabel, w, titles), {}, row)};
}

// Adres is given 0 mm, so it gets exactly the width that Lp., Gmina and Powiat leave.
TprtZal2::TprtZal2()
    : TprtZalNag("TprtZal2", "Załącznik 2", {"z_id", "woj_id"}, false,
                 "SELECT * FROM v_z2_mca_korzyst WHERE woj_id = :woj_id AND z_id = :z_id ORDER BY adres",
                 "WYKAZ ZAWIERAJĄCY INFORMACJE O ILOŚCI I RODZAJACH GAZÓW LUB PYŁÓW WPROWADZANYCH DO POWIETRZA, "
                 "DANE, NA PODSTAWIE KTÓRYCH OKREŚLONO TE ILOŚCI, ORAZ INFORMACJE O WYSOKOŚCI NALEŻNYCH OPŁAT",
                 "WPROWADZANIE GAZÓW LUB PYŁÓW DO POWIETRZA ", Year,
                 {{"Adres", "adres", 0}, {"Gmina", "gm_nazwa", 50}, {"Powiat", "pow_nazwa", 50}})
{
}

// Adres takes what is left after 12 + 40 + 35 + 40 = 127 mm, e.g. 63 mm of 190.
TprtZal4Nag::TprtZal4Nag()
    : TprtZalNag("TprtZal4Nag", "Załącznik nr 4 - Nagłówek", {"z_id"}, false,
                 "SELECT DISTINCT osc_id, osc_adres, rzgw_nazwa, gm_nazwa, pow_nazwa, woj_nazwa FROM odbiorniki_sc"
                 " JOIN rzgw ON rzgw_id = osc_rzgw_id JOIN gminy ON gm_id = osc_gm_id"
                 " JOIN powiaty ON pow_id = gm_pow_id JOIN wojewodztwa ON woj_id = pow_woj_id"
                 " WHERE osc_z_id = :z_id ORDER BY osc_adres",
                 "WYKAZ ZAWIERAJĄCY INFORMACJE O ŚCIEKACH WPROWADZANYCH DO WÓD LUB DO ZIEMI ORAZ INFORMACJE O "
                 "WYSOKOŚCI NALEŻNYCH OPŁAT",
                 "WPROWADZANIE ŚCIEKÓW DO WÓD LUB DO ZIEMI", Year,
                 {{"Adres", "osc_adres", 0}, {"Gmina", "gm_nazwa", 40}, {"Powiat", "pow_nazwa", 35},
                  {"RZGW", "rzgw_nazwa", 40}})
{
}

// Landscape. Adres takes what is left after 12 + 70 + 70 = 152 mm, e.g. 125 mm of 277.
TprtZal5Nag::TprtZal5Nag()
    : TprtZalNag("TprtZal5Nag", "Załącznik nr 5 - Nagłówek", {"z_id"}, true,
                 "SELECT DISTINCT skod_id, skod_adres, gm_nazwa, pow_nazwa, woj_nazwa FROM skladowiska_odpd"
                 " JOIN gminy ON gm_id = skod_gm_id JOIN powiaty ON pow_id = gm_pow_id"
                 " JOIN wojewodztwa ON woj_id = pow_woj_id"
                 " WHERE skod_z_id = :z_id ORDER BY skod_adres",
                 "WYKAZ ZAWIERAJĄCY INFORMACJE O SKŁADOWANYCH ODPADACH ORAZ INFORMACJE O WYSOKOŚCI NALEŻNYCH OPŁAT",
                 "SKŁADOWANIE ODPADÓW", QStringLiteral("rok<sup>*</sup>: "),
                 {{"Adres", "skod_adres", 0}, {"Gmina", "gm_nazwa", 70}, {"Powiat", "pow_nazwa", 70}})
{
}

// --- Collective summary of one voivodeship row ---

TprtZestZb::TprtZestZb()
    : TbcReport("TprtZestZb", "Zestawienie zbiorcze ", {"zzb_id"}, false, ReportVariables::Attachment)
{
}

QString TprtZestZb::mainSql() const
{
    return QStringLiteral(
        "SELECT pzzb_id, pzzb_zzb_id, pzzb_spzzb_id, pzzb_wys_oplaty, spzzb_id, spzzb_lp_wydr, spzzb_etykieta_frm,"
        " spzzb_etykieta_prt, spzzb_kod_tabeli, spzzb_poz_wydruku, spzzb_f_aktualny, spzzb_lp"
        " FROM pozycje_zzb JOIN szablony_poz_zzb ON spzzb_id = pzzb_spzzb_id"
        " WHERE pzzb_zzb_id = :zzb_id ORDER BY spzzb_poz_wydruku");
}

QList<Section> TprtZestZb::body(double width) const
{
    // The fixed widths are 14, 25 and 40 mm; the label column takes the rest, e.g. 111 mm of 190.
    const QList<double> w{14, width - 14 - 25 - 40, 25, 40};
    Band row(w);
    // spzzb_lp_wydr uses the Text format, which doesn't trigger field's automatic right alignment,
    // so NumberStyle asks for right alignment explicitly.
    row.field(0, "spzzb_lp_wydr", Format::Text, NumberStyle().size(10))
        .field(1, "spzzb_etykieta_prt", Format::Text, TextStyle().size(10))
        .field(2, "spzzb_kod_tabeli", Format::Text, TitleStyle().size(10))
        .field(3, "pzzb_wys_oplaty", Format::Dec2Grouped, NumberStyle().size(10));
    Section title;
    title.header = {centredTitle(width, "WYKAZ ZAWIERAJĄCY ZBIORCZE ZESTAWIENIE INFORMACJI O ZAKRESIE KORZYSTANIA ZE "
                                        "ŚRODOWISKA ORAZ O WYSOKOŚCI NALEŻNYCH OPŁAT ")};
    // Passing the row widths w makes the header's column titles line up with the fee rows.
    const QList<Band> header = headerBlock(
        width, "ZBIORCZE ZESTAWIENIE INFORMACJI O ZAKRESIE KORZYSTANIA ZE ŚRODOWISKA ORAZ O WYSOKOŚCI NALEŻNYCH OPŁAT ",
        Year, w, {"Lp.", "Rodzaj korzystania ze środowiska", "Kod tabeli", "Wielkość opłaty "});

    const Style small = PlainStyle();
    // A section without a dataset. All its bands sit in header, which prints once.
    Section end;
    const QStringList explanations{
        "Objaśnienia:",
        "1) Wypełnia się w każdym przypadku przedkładania któregokolwiek z wykazów zawartych w załącznikach nr 2-5.",
        "2) Należy podać rok, którego dotyczy wykaz. W przypadku przedkładania wykazu za okres półrocza należy "
        "dodatkowo podać, którego półrocza dotyczy.",
        "3) Oznaczenie literowe tabel w załącznikach nr 2-5; należy podkreślić kod tej tabeli, którą dany podmiot "
        "korzystający ze środowiska wypełnił.",
        "4) Zaokrągla się do pełnych złotych w ten sposób, że końcówkę kwoty mniejszą niż 50 groszy pomija się, a "
        "końcówkę kwoty wynoszącą 50 i więcej groszy podwyższa się do pełnych złotych.",
        "5) Kody rodzajów ścieków wprowadzanych do wód lub do ziemi:",
        "a) ścieki bytowe, z wyłączeniem ścieków bytowych wchodzących w skład ścieków komunalnych, ścieków "
        "przemysłowych lub ścieków innych niż ścieki komunalne albo ścieki przemysłowe, ",
        "b) ścieki komunalne inne niż ścieki bytowe wprowadzane urządzeniami służącymi do realizacji zadań własnych "
        "gminy w zakresie kanalizacji i oczyszczania ścieków komunalnych,",
        "c) ścieki przemysłowe wprowadzane z urządzeń innych niż wymienione w lit. b,",
        "d) ścieki inne niż wymienione w lit. a-c. ",
        "6) Suma opłat za poszczególne rodzaje korzystania ze środowiska, określonych w wierszach I, II, III i IV; "
        "nie wlicza się do niej opłat z tytułu tych rodzajów korzystania ze środowiska, których półroczna wysokość "
        "nie przekracza 400 zł."};
    // Each explanation is its own one-cell band, so a page break can fall between any two of them.
    for (const QString &line : explanations)
        end.header.append(Band::line(width, line, small));
    // Only the first explanation gets 3 mm of space above it; the list is never empty here.
    end.header.first().spaceBeforeMm = 3;
    end.header.append(Band::line(width, "Pouczenie:", small));
    // last() is the "Pouczenie:" band just appended.
    end.header.last().spaceBeforeMm = 2;
    end.header.append(Band::line(
        width,
        "Zawarte w wykazie informacje o wysokości należnych opłat stanowią podstawę do wystawienia tytułu "
        "wykonawczego, zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w "
        "administracji (Dz. U. z 2005 r. Nr 229, poz. 1954, z 2006 r. Nr 104, poz. 708 i 711, Nr 133, poz. 935, "
        "Nr 157, poz. 1119 i Nr 187, poz. 1381, z 2007 r. Nr 89, poz. 589, Nr 115, poz. 794, Nr 176, poz. 1243 i "
        "Nr 192, poz. 1378, z 2008 r. Nr 209, poz. 1318 oraz z 2009 r. Nr 3, poz. 11 i Nr 39, poz. 308).",
        small));
    Band signatures({width / 3, width / 3, width / 3});
    // Centred and top-aligned, so the dotted lines stay level across the three columns even though
    // the captions wrap to different numbers of lines.
    const Style sign = PlainStyle().size(10).aligned(Qt::AlignHCenter | Qt::AlignTop);
    signatures.label(0, 0, "...........................\n(data)", sign)
        .label(1, 0, "...........................................\n(podpis osoby wypełniającej) ", sign)
        .label(2, 0, ".................................................\n(podpis osoby upoważnionej\ndo reprezentowania podmiotu) ", sign);
    signatures.spaceBeforeMm = 12;
    end.header.append(signatures);
    // The sections are returned in this order: the title, the fee table with its header block,
    // then the explanations and signatures.
    return {title, Table("main", header, {}, row), end};
}
