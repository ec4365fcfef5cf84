// The banded engine on rows held in memory: wrapping and stretching, page
// breaks with "Strona N z M", group headers, totals, number formats, Polish
// letters and the PDF it writes.
#include "pdf_text.h"
#include "report_render.h"
#include "decimal.h"
#include <QTemporaryDir>
#include <QtTest>

using namespace report;

namespace {

// Lp. | name | amount, with a title, column numbers and a total.
Template listTemplate()
{
    // Builds a two-section template: a bold title line printed once, then the list section whose
    // header, number, row and footer bands share one column grid.
    Template t;
    // The template takes the Gmina variable; [Gmina] in the title text is filled from
    // ReportData::variables, so the PDF shows the commune name.
    t.variables = {QStringLiteral("Gmina")};
    // These three widths are used by the caption band, the column-number band, the row band and
    // the footer, so titles, numbers, cells and total line up.
    const QList<double> w{12, 80, 40};
    Section title;
    // The 132 width equals 12 + 80 + 40, the full width of the list columns. The double space
    // after TABELA only matches the expected "TABELA B" once the text has gone through Squeezed.
    title.header.append(Band::line(132, QStringLiteral("TABELA  B Gmina: [Gmina]"), PlainStyle().setBold()));
    Section rows;
    // The row band below repeats for the records of the dataset stored under this key in
    // ReportData::datasets.
    rows.dataset = QStringLiteral("main");
    rows.header.append(Band(w).label(0, 0, "Lp.").label(1, 0, "Nazwa").label(2, 0, "Kwota [m³]"));
    rows.header.append(Band::numbers(w, {"1", "2", "3"}));
    // lineNumber prints the running row number, which keeps counting across pages. The amount uses
    // Dec2Grouped, so 1233.19 prints as 1 233,19.
    rows.row = Band(w).lineNumber(0).field(1, "nazwa").field(2, "kwota", Format::Dec2Grouped);
    // The label spans two columns (last argument 2), which puts the total under the amount column.
    // calc sums kwota over the rows: two rows of 1233.19 give 2466.38, printed as 2 466,38.
    rows.footer.append(Band(w).label(0, 0, "Wysokość opłaty ogółem [zł]", TextStyle(), 2)
                           .calc(2, [](const RowContext &c) { return FormatAmount(c.sum("kwota"), Format::Dec2Grouped); },
                                 NumberStyle()));
    t.sections = {title, rows};
    // The page footer is sized to the content width of the page.
    t.pageFooter = StandardPageFooter(t.contentWidthMm());
    return t;
}

// Makes count rows named text1 to textN, each with Decimal(123319, 2), that is 1233.19, and sets
// Gmina. Because every amount is the same, n rows total n × 1233.19.
ReportData dataWith(int count, const QString &text)
{
    QList<QVariantList> rows;
    // Names are numbered from 1, so a PDF line such as "Zażółć gęślą jaźń 1" can be matched.
    for (int i = 0; i < count; ++i)
        rows.append({text + QString::number(i + 1), QVariant::fromValue(Decimal(123319, 2))});
    ReportData d;
    d.datasets.insert(QStringLiteral("main"), QueryResult::fromRows({"nazwa", "kwota"}, rows));
    d.variables.insert(QStringLiteral("Gmina"), QStringLiteral("Gniezno"));
    return d;
}

} // namespace

// Each slot lays out or renders on its own; rows come from dataWith, not from a database.
class TestReportEngine : public QObject {
    Q_OBJECT
private slots:
    void numberFormats_data();
    void numberFormats();
    void wrappedCellStretchesRow();
    void spanningTitleAndSideFrames();
    void pageBreaksAndPageFooter();
    void columnTitlesRepeatOnEveryPage();
    void titleKeptWithFirstRow();
    void groupHeadersOnChange();
    void pdfTextsTotalsAndMetadata();
    void unwritablePdfReportsError();
};

// Each row gives a value, a Format passed as int and the expected text, written with plain spaces
// where digits are grouped.
void TestReportEngine::numberFormats_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");
    const auto dec = [](qint64 units, int scale) { return QVariant::fromValue(Decimal(units, scale)); };
    // Decimal(123319, 2) is 1233.19: thousands are split by a space and decimals follow a comma.
    QTest::newRow("2 dec grouped") << dec(123319, 2) << int(Format::Dec2Grouped) << "1 233,19";
    QTest::newRow("2 dec plain") << QVariant(1233.1) << int(Format::Dec2) << "1233,10";
    QTest::newRow("3 dec grouped") << QVariant(1234567.5) << int(Format::Dec3Grouped) << "1 234 567,500";
    // 85.25 is exact in binary; at one decimal this halfway case must come out as 85,3.
    QTest::newRow("1 dec") << QVariant(85.25) << int(Format::Dec1) << "85,3";
    // AsIs drops trailing zeros: Decimal(43680, 2) is 436.80 and prints as 436,8.
    QTest::newRow("as is decimal") << dec(43680, 2) << int(Format::AsIs) << "436,8";
    QTest::newRow("as is integer") << QVariant(12) << int(Format::AsIs) << "12";
    QTest::newRow("negative grouped") << QVariant(-1233.19) << int(Format::Dec2Grouped) << "-1 233,19";
    // A null value gives empty text. Text passes through unchanged even under a numeric format,
    // and a date under Text prints as year-month-day.
    QTest::newRow("null") << QVariant() << int(Format::Dec2) << "";
    QTest::newRow("text") << QVariant(QStringLiteral("rtęć")) << int(Format::Dec2) << "rtęć";
    QTest::newRow("date") << QVariant(QDate(2011, 3, 14)) << int(Format::Text) << "2011-03-14";
}

void TestReportEngine::numberFormats()
{
    QFETCH(QVariant, value);
    QFETCH(int, format);
    QFETCH(QString, expected);
    // No-break spaces in the output become ordinary spaces before the comparison, so the expected
    // strings can use plain spaces.
    QCOMPARE(FormatValue(value, Format(format)).replace(QChar(0xA0), QLatin1Char(' ')), expected);
}

void TestReportEngine::wrappedCellStretchesRow()
{
    // Three copies of the sentence are far wider than the 80-wide name column, so the cell must
    // wrap over several lines.
    const QString longText = QStringLiteral("Zużycie surowców, materiałów, ilość produktów lub inna wielkość ").repeated(3);
    ReportData data = dataWith(1, longText);
    QList<PlacedCell> cells;
    const Band row = listTemplate().sections.at(1).row.value();
    // Lays out record 0 of the one-row dataset, with line number 1, at the origin.
    PlaceBand(row, RowContext(data, data.dataset("main"), 0, 1), {}, QPointF(), &cells);
    QCOMPARE(cells.size(), 3);
    // This is the height of one line of default text, measured at width 1000 so that it cannot
    // wrap.
    const double lineHeight = TextBlock(QStringLiteral("x"), TextStyle(), 1000).height();
    // The name cell must be taller than about three lines (0.8 allows for line spacing), and every
    // cell then takes that same height so the row's frames line up.
    QVERIFY(cells.at(1).rect.height() > 3 * lineHeight * 0.8);
    for (const PlacedCell &c : cells)
        QCOMPARE(c.rect.height(), cells.at(1).rect.height());
    QVERIFY(cells.at(1).text->plainText().startsWith(QStringLiteral("Zużycie")));
}

void TestReportEngine::spanningTitleAndSideFrames()
{
    // "Odbiornik" spans two columns over "adres" and "nazwa"; "Lp." spans both rows.
    Band head({10, 30, 30});
    // Lp. takes one column and two rows (last arguments 1, 2). The Odbiornik title spans columns 1
    // and 2 over adres and nazwa. The long nazwa text wraps, so row 1 is taller than one line.
    head.label(0, 0, "Lp.", TitleStyle(), 1, 2).label(1, 0, "Odbiornik ścieków", TitleStyle(), 2)
        .label(1, 1, "adres").label(2, 1, "nazwa odbiornika bardzo długa, która się zawija w dwóch liniach");
    // A fourth cell, in column 3 with side frames only, is added before its column width is
    // appended.
    head.add(Cell{3, 1, 0, 1, "kod", {}, Format::Text, {}, false, TextStyle().framed(FrameSides)});
    head.columns.append(15);
    ReportData data;
    QList<PlacedCell> cells;
    // A header band with no dataset and row -1. The return value is the height of the whole band.
    const double height = PlaceBand(head, RowContext(data, nullptr, -1, 0), {}, QPointF(), &cells);
    QCOMPARE(cells.size(), 5);
    // The indexes follow the order cells were added: 0 Lp., 1 Odbiornik, 2 adres, 3 nazwa, 4 kod.
    QCOMPARE(cells.at(0).rect.height(), height);                       // Lp. over both rows
    // The two 30 mm columns give a 60 mm title.
    QCOMPARE(cells.at(1).rect.width(), mmToUnits(60));                  // spanning title
    // adres starts where the spanning title ends. qFuzzyCompare allows for floating-point
    // rounding.
    QVERIFY(qFuzzyCompare(cells.at(2).rect.top(), cells.at(1).rect.bottom()));
    QCOMPARE(cells.at(4).frames, int(FrameSides));
}

void TestReportEngine::pageBreaksAndPageFooter()
{
    // Each row wraps to several lines: 40 rows need a second page.
    const Document doc = LayoutReport(listTemplate(), dataWith(40, QStringLiteral("Wiersz z długim tekstem, który zawija się w komórce kolumny nazwy ").repeated(2)));
    QCOMPARE(doc.pageCount(), 2);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("two.pdf");
    // The third argument is the document title. A true result means the file was written.
    QVERIFY(WritePdf(doc, pdf, QStringLiteral("Próba")));
    const QString text = Squeezed(PdfText(pdf));
    QVERIFY2(text.contains("Strona 1 z 2"), qPrintable(text.left(400)));
    QVERIFY(text.contains("Strona 2 z 2"));
    // no row is cut: every cell of a page lies above the footer
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const PlacedCell &c : doc.pages.at(p).cells)
            QVERIFY(c.rect.bottom() <= doc.pageSizeUnits().height() - mmToUnits(10));
}

void TestReportEngine::columnTitlesRepeatOnEveryPage()
{
    Template t = listTemplate();
    Section &rows = t.sections[1];
    // The old header becomes columnTitles, which repeat at the top of each page. The new header is
    // a one-line caption printed only at the start of the section.
    rows.columnTitles = rows.header;
    rows.header = {Band::line(132, QStringLiteral("Odpady wydobyte"), PlainStyle())};
    // Three column titles followed by their three column numbers.
    const QStringList titles{"Lp.", "Nazwa", "Kwota [m³]", "1", "2", "3"};
    // 40 wrapped rows make two pages; the titles open the second page, the caption does not
    const Document doc = LayoutReport(t, dataWith(40, QStringLiteral("Wiersz z długim tekstem, który zawija się w komórce kolumny nazwy ").repeated(2)));
    QCOMPARE(doc.pageCount(), 2);
    // On page one, texts 0 and 1 are the table title and the caption, so the titles start at index
    // 2.
    QCOMPARE(doc.pageTexts(0).mid(2, 6), titles);  // after the title and the caption
    const QStringList second = doc.pageTexts(1);
    QCOMPARE(second.mid(0, 6), titles);
    QVERIFY(!second.contains(QStringLiteral("Odpady wydobyte")));
    // A single Lp. shows the titles are not printed twice on page two.
    QCOMPARE(second.count(QStringLiteral("Lp.")), 1);
    // the first row of the second page lies under the repeated titles and continues the numbering
    QVERIFY(second.at(6).toInt() > 1);
    // The first row cell may not start above the bottom of the last title cell, with 1 unit of
    // tolerance.
    QVERIFY(doc.pages.at(1).cells.at(6).rect.top() >= doc.pages.at(1).cells.at(5).rect.bottom() - 1);
}

void TestReportEngine::titleKeptWithFirstRow()
{
    // Fill the first page nearly full, then a section whose titles must move with its first row.
    Template t = listTemplate();
    // A copy of the list section, bound to dataset second, with an extra caption line before its
    // titles.
    Section second = t.sections.at(1);
    second.dataset = QStringLiteral("second");
    second.header.prepend(Band::line(132, QStringLiteral("Odpady składowane nieselektywnie"), PlainStyle()));
    t.sections.append(second);
    ReportData data = dataWith(1, QString());
    // Grows main by one row per pass, up to 199 rows, so that for some n the second section falls
    // at a page edge. Layouts that fit on one page are skipped.
    for (int n = 1; n < 200; ++n) {
        data.datasets["main"].rows = dataWith(n, QStringLiteral("w")).datasets["main"].rows;
        // dataWith always fills main, so its three rows n1 to n3 are copied under the key second.
        data.datasets["second"] = dataWith(3, QStringLiteral("n")).datasets["main"];
        const Document doc = LayoutReport(t, data);
        if (doc.pageCount() < 2)
            continue;
        for (int p = 0; p < doc.pageCount(); ++p) {
            const QStringList texts = doc.pageTexts(p);
            // If a page ends with the caption, or with "3" from the column-number band, the
            // section's titles were left without their first row.
            if (!texts.isEmpty())
                QVERIFY2(texts.last() != QStringLiteral("Odpady składowane nieselektywnie")
                             && texts.last() != QStringLiteral("3"),
                         qPrintable(QString("page %1 ends with a title at n=%2").arg(p).arg(n)));
        }
    }
}

void TestReportEngine::groupHeadersOnChange()
{
    Template t;
    Section s;
    s.dataset = QStringLiteral("main");
    // A group header prints whenever paliwo differs from the row before, not once per distinct
    // value, so Węgiel appears again after Olej.
    s.groupField = QStringLiteral("paliwo");
    s.groupHeader = Band({100}).field(0, "paliwo", Format::Text, TextStyle().setBold());
    s.row = Band({10, 90}).lineNumber(0).field(1, "kociol");
    t.sections = {s};
    ReportData data;
    data.datasets.insert("main", QueryResult::fromRows({"paliwo", "kociol"},
                                        {{"Węgiel", "K1"}, {"Węgiel", "K2"}, {"Olej", "K3"}, {"Węgiel", "K4"}}));
    const QStringList texts = LayoutReport(t, data).pageTexts(0);
    // Line numbers run 1 to 4 straight through the groups; a group header does not restart them.
    QCOMPARE(texts, QStringList({"Węgiel", "1", "K1", "2", "K2", "Olej", "3", "K3", "Węgiel", "4", "K4"}));
}

void TestReportEngine::pdfTextsTotalsAndMetadata()
{
    // Two rows fit on one page.
    const Document doc = LayoutReport(listTemplate(), dataWith(2, QStringLiteral("Zażółć gęślą jaźń ")));
    QCOMPARE(doc.pageCount(), 1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("one.pdf");
    QVERIFY(WritePdf(doc, pdf, QStringLiteral("Wydruk Tabeli B")));
    const QString text = Squeezed(PdfText(pdf));
    QVERIFY2(text.contains("TABELA B Gmina: Gniezno"), qPrintable(text));
    QVERIFY(text.contains("Kwota [m³]"));
    QVERIFY(text.contains("Zażółć gęślą jaźń 1"));
    QVERIFY(text.contains("1 233,19"));
    // The total is 2 × 1233.19 = 2466.38, grouped as 2 466,38.
    QVERIFY(text.contains("Wysokość opłaty ogółem [zł] 2 466,38"));
    QVERIFY(text.contains("Strona 1 z 1"));
    // PdfInfo reads the document metadata. Author and subject are fixed by the writer, and the
    // title comes from WritePdf's third argument.
    const QString info = PdfInfo(pdf);
    QVERIFY2(info.contains(QRegularExpression("Author:\\s+MARVOLEN")), qPrintable(info));
    QVERIFY(info.contains(QRegularExpression("Subject:\\s+MARVOLEN")));
    QVERIFY(info.contains(QRegularExpression("Title:\\s+Wydruk Tabeli B")));
}

void TestReportEngine::unwritablePdfReportsError()
{
    const Document doc = LayoutReport(listTemplate(), dataWith(1, QStringLiteral("a")));
    QString error;
    // A missing folder makes WritePdf return false and fill the optional error text, which starts
    // with a Polish cannot-save message.
    QVERIFY(!WritePdf(doc, QStringLiteral("/nonexistent-dir/x.pdf"), QStringLiteral("x"), &error));
    QVERIFY(error.startsWith(QStringLiteral("Nie można zapisać pliku")));
}

QTEST_MAIN(TestReportEngine)
#include "tst_report_engine.moc"
