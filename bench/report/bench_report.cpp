// Benchmark of the report engine: the waste Tabela A of one landfill with N
// waste rows rendered to PDF (layout and paint), against QTextDocument::print
// of an HTML table with the same cells. Prints both times and the ratio
// (goal: <= 1).
//   bench_report [rows] [out-dir]
#include "report_render.h"
#include "waste_reports.h"
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

namespace {

// Column order matches the values built by waste() and, index for index, the formats array in
// wasteHtml.
const QStringList WasteColumns{"sotl_kod", "sotl_rodzaj", "odpd_masa", "odpd_stan_uwodnienia", "odpd_wsp_rozn",
                               "odpd_liczba_dob", "odpd_jedn_st_opl", "odpd_oplata"};

QVariantList waste(int i)
{
    // The code ends in i % 100 padded to two digits, so i = 5 gives "01 01 05" and i = 123 gives
    // "01 01 23"; the mass is 1000 + 1.125·i (i = 8 gives 1009.0) and the fee 1500.25 + i, the
    // other numbers being the same in every row.
    return {QStringLiteral("01 01 %1").arg(i % 100, 2, 10, QLatin1Char('0')),
            QStringLiteral("Odpady z wydobywania rud metali (z wyłączeniem 01 01 80) nr %1").arg(i),
            1000.0 + i * 1.125, 85.25, 1.5, 30, 21.17, 1500.25 + i};
}

report::ReportData wasteData(int rows)
{
    report::ReportData data;
    // The "main" dataset holds a single row of header fields; only OdpdSel grows with the rows
    // argument, OdpdNs and OdpdW are given columns but no rows.
    data.datasets.insert("main", QueryResult::fromRows({"skod_adres", "clc_dec_s1", "clc_dec_s2", "clc_zezw_s1", "clc_zezw_s2"},
                                       {{"Składowisko Bierzglinek",
                                         "Numer: D/7; Data wydania: 2010-01-05; Organ wydający: Marszałek;",
                                         "od 2010-02-01 do 2020-01-31", "pozwolenie niewymagane", ""}}));
    QList<QVariantList> wastes;
    for (int i = 0; i < rows; ++i)
        wastes.append(waste(i));
    data.datasets.insert("OdpdSel", QueryResult::fromRows(WasteColumns, wastes));
    data.datasets.insert("OdpdNs", QueryResult::fromRows(WasteColumns, {}));
    data.datasets.insert("OdpdW", QueryResult::fromRows({"sotl_kod", "sotl_rodzaj", "odpdw_masa_zesklad", "odpdw_masa_wydob"}, {}));
    return data;
}

// The same rows as an HTML table: number, code, kind and the six numbers.
QString wasteHtml(const report::ReportData &data)
{
    // wasteData always inserts OdpdSel, so the result is dereferenced without a check.
    const QueryResult &rows = *data.dataset("OdpdSel");
    QString html = QStringLiteral("<h3>TABELA A</h3><p>Odpady składowane selektywnie</p>"
                                  "<table border=1 cellspacing=0 cellpadding=2 width=100%><tr><th>Lp.</th><th>Kod odpadów</th>"
                                  "<th>Rodzaj odpadów</th><th>Masa [Mg]</th><th>Stan uwodnienia [%]</th><th>Współczynnik</th>"
                                  "<th>Liczba dób</th><th>Jednostkowa stawka opłaty [Mg/zł]</th><th>Wysokość opłaty [zł]</th></tr>");
    // One format per column of WasteColumns; the inner loop's 8 must match both arrays, and the
    // Lp. cell comes from r + 1 rather than from the data.
    const report::Format formats[] = {report::Format::Text, report::Format::Text, report::Format::Dec3Grouped,
                                      report::Format::Dec1, report::Format::Dec3, report::Format::AsIs,
                                      report::Format::Dec2Grouped, report::Format::Dec2Grouped};
    for (int r = 0; r < rows.rows.size(); ++r) {
        html += QStringLiteral("<tr><td>%1</td>").arg(r + 1);
        for (int c = 0; c < 8; ++c)
            html += QStringLiteral("<td>") + report::FormatValue(rows.rows[r][c], formats[c]).toHtmlEscaped()
                    + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

int main(int argc, char *argv[])
{
    // Without a display the GUI application would need one; the offscreen platform is used only
    // when no platform was chosen in the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const QDir out(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::tempPath());
    const report::ReportData data = wasteData(rows);
    TprtOdpdTabelaA tabela;

    QElapsedTimer timer;
    // wasteData is built before the timer starts, so the engine time covers only prepare() and
    // WritePdf().
    timer.start();
    const report::Document doc = tabela.prepare(data);
    if (!report::WritePdf(doc, out.filePath("bench-report-engine.pdf"), tabela.caption())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath("bench-report-engine.pdf")));
        return 1;
    }
    const qint64 engineMs = timer.elapsed();

    // The HTML time covers building the markup, setHtml, layout and printing to the A4 landscape
    // writer.
    timer.restart();
    QTextDocument html;
    html.setHtml(wasteHtml(data));
    QPdfWriter writer(out.filePath("bench-report-html.pdf"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    html.print(&writer);
    const qint64 htmlMs = timer.elapsed();

    // A zero HTML time prints a ratio of 0.00 instead of dividing by zero; 300 ms against 400 ms
    // prints 0.75.
    std::printf("waste Tabela A, %d rows: engine %lld ms (%d pages), QTextDocument::print %lld ms; ratio %.2f (goal <= 1)\n",
                rows, static_cast<long long>(engineMs), doc.pageCount(), static_cast<long long>(htmlMs),
                htmlMs > 0 ? double(engineMs) / double(htmlMs) : 0.0);
    return 0;
}
