// Every printout rendered from fixture rows of a fresh database and read back
// from the PDF: titles and column titles, numbers in their formats, Polish
// letters, totals, grouping, permit texts and the end texts of the summary.
#include "pdf_text.h"
#include "report_fixture.h"
#include "report_registry.h"
#include "errors.h"
#include "report_parts.h"
#include <QtTest>

// All tests share one fixture database and read reports back as text.
class TestReportsDb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void renders_data();
    void renders();
    void everyClassIsRegistered();
    void noRowsMeansNoData();
    void unknownKeyIsRefused();
    void headerLinesPrintEmpty();
    void twoPagesCountTheirPages();
    void engineFuelsShareTheirNumber();

private:
    std::unique_ptr<ReportFixture> m_db;
};

void TestReportsDb::initTestCase()
{
    m_db = std::make_unique<ReportFixture>();
    QVERIFY2(m_db->isValid(), qPrintable(m_db->error()));
}

// Each row names a report class, its key parameters as name=value pairs split on commas, the texts
// that must appear in the rendered text and the texts that must not.
void TestReportsDb::renders_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("keys");       // name=value,…
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");
    const QString z = QStringLiteral("z_id=5000");

    QTest::newRow("air installations") << "TprtGpTabelaANag" << z
        << QStringList{"TABELA A", "CHARAKTERYSTYKA ŹRÓDEŁ POWSTAWANIA SUBSTANCJI WPROWADZANYCH DO POWIETRZA",
                       "Numer: A/1;", "2011-03-14;", "od 2011-04-01", "pozwolenie niewymagane", "Kotłownia gazowa", "1,5", "Strona 1 z 1"}
        << QStringList{};
    QTest::newRow("air fuels") << "TprtGpTabelaAChrPlw" << "ild_id=5000"
        << QStringList{"Charakterystyka paliw", "Rodzaj paliwa", "Zużycie [Mg lub m³]", "węgiel kamienny", "12,5", "0,8"}
        << QStringList{};
    QTest::newRow("air source fees") << "TprtGpTabelaAOplDlaZr" << "zws_id=5000"
        << QStringList{"Nazwa i kod substancji", "1 234,56", "85,00", "0,41", "506,17", "[12]"} << QStringList{};
    // In per-commune lines the amount appears without a thousands space. The absent "2 Gniezno"
    // checks that only one commune line is printed.
    QTest::newRow("air per commune") << "TprtGpTabelaAGm" << z
        << QStringList{"1 Gniezno 1233,19", "Wysokość opłaty ogółem [zł] 1233,19"} << QStringList{"2 Gniezno"};
    QTest::newRow("Tabela B") << "TprtTabelaB" << "ltb_id=5000"
        << QStringList{"TABELA B", "PRZEŁADUNEK BENZYN SILNIKOWYCH", "Magazynowanie w zbiornikach", "43,68",
                       "1 318,55", "436,80", "796,39", "Wysokość opłaty ogółem [zł] 1233,19"}
        << QStringList{};
    QTest::newRow("Tabela C") << "TprtTabelaC" << "ltc_id=5000"
        << QStringList{"TABELA C", "Kotły opalane węglem kamiennym", "Kotły opalane koksem", "Rodzaje kotłów",
                       "Wysokość opłaty ogółem [zł] 24,68"}
        << QStringList{};
    QTest::newRow("Tabela D") << "TprtTabelaD" << z
        << QStringList{"TABELA D", "W SILNIKACH SPALINOWYCH", "Wysokość opłaty ogółem [zł] 15,54"} << QStringList{};
    QTest::newRow("attachment 2") << "TprtZal2" << "z_id=5000,woj_id=0"
        << QStringList{"WPROWADZANIE GAZÓW LUB PYŁÓW DO POWIETRZA", "rok: 2011", "I półrocze",
                       "Podmiot korzystający ze środowiska", "Nazwa: Zakład Żółć Sp. z o.o.", "REGON: 630303030",
                       "Stacja paliw", "ul. Polna 7"}
        << QStringList{};
    QTest::newRow("summary") << "TprtZestZb" << "zzb_id=5000"
        << QStringList{"Rodzaj korzystania ze środowiska", "1 233,19", "436,80", "Objaśnienia:", "Pouczenie:",
                       "d) ścieki inne niż wymienione w lit. a-c.", "(podpis osoby wypełniającej)", "(data)",
                       "rok: 2011"}
        << QStringList{};
    QTest::newRow("underground intake") << "TprtPoborWodyPodZ" << "uw_id=5000"
        << QStringList{"POBÓR WODY PODZIEMNEJ", "Numer: W/1;", "---", "Numer: W/2;", "1 234 567,891", "1 234,500",
                       "119,75", "Jakość pobranej wody podziemnej", "Inne substancje:", "2,500", "0,001",
                       "Ilość pobranej wody podziemnej [m³]"}
        << QStringList{};
    // Only W/1 may print for uw_id 5001; W/2, seen under uw_id 5000, must be missing.
    QTest::newRow("surface intake") << "TprtPoborWodyPow" << "uw_id=5001"
        << QStringList{"POBÓR WODY POWIERZCHNIOWEJ ŚRÓDLĄDOWEJ", "płynąca", "1,200", "Numer: W/1;",
                       "Wysokość opłaty ogółem [zł] 5,00"}
        << QStringList{"Numer: W/2;"};
    QTest::newRow("attachment 4") << "TprtZal4Nag" << z
        << QStringList{"WPROWADZANIE ŚCIEKÓW DO WÓD LUB DO ZIEMI", "ul. Wodna 2", "ul. Zielona 9", "RZGW w Gdańsku"}
        << QStringList{};
    QTest::newRow("sewage header A") << "TprtScTabelaANag" << z
        << QStringList{"TABELA A", "Jezioro Jelonek", "jezioro", "brak pozwolenia", "Numer: W/1;"} << QStringList{};
    QTest::newRow("sewage header C") << "TprtScTabelaCNag" << z
        << QStringList{"TABELA C", "WPROWADZANIE WÓD OPADOWYCH"} << QStringList{};
    QTest::newRow("sewage Tabela A") << "TprtScTabelaA" << "kta_id=5000"
        << QStringList{"Wskaźniki", "BZT5", "ChZTCr", "10,00", "4,00", "25,5", "Wysokość opłaty ogółem [zł] 100,00"}
        << QStringList{"14,00"};
    // the rates of the statement's rate year (2012), not of the first rate year
    QTest::newRow("sewage Tabela B") << "TprtScTabelaB" << z
        << QStringList{"Wody chłodnicze", "t > 35 C", "0,62", "1,25", "3,88", "3,10", "0,00",
                       "Wysokość opłaty ogółem [zł] 3,10"}
        << QStringList{"3,78"};
    QTest::newRow("sewage Tabela C") << "TprtScTabelaC" << "osc_id=5000"
        << QStringList{"Charakterystyka terenu", "Powierzchnia [m²]", "1 2 6 7 8", "307,50",
                       "Wysokość opłaty ogółem [zł] 307,50"}
        << QStringList{};
    // The rate must show as 0,013 at three decimals, never as 0,0127.
    QTest::newRow("sewage Tabela D") << "TprtScTabelaD" << z
        << QStringList{"Gdańsk", "0,013", "0,046", "1,04", "1 2 3 5 6 8", "Wysokość opłaty ogółem [zł] 1,04"}
        << QStringList{"0,0127"};
    QTest::newRow("sewage per commune") << "TprtScTabelaAGm" << z
        << QStringList{"1 Gniezno 100,00", "Wysokość opłaty ogółem [zł] 100,00"} << QStringList{};
    QTest::newRow("rain per commune") << "TprtScTabelaCGm" << z << QStringList{"1 Gniezno 307,50"} << QStringList{};
    QTest::newRow("attachment 5") << "TprtZal5Nag" << z
        << QStringList{"SKŁADOWANIE ODPADÓW", "Składowisko Bierzglinek", "2011"} << QStringList{};
    QTest::newRow("waste Tabela A") << "TprtOdpdTabelaA" << "skod_id=5000"
        << QStringList{"SKŁADOWANIE ODPADÓW", "Miejsce korzystania ze środowiska: Składowisko Bierzglinek",
                       "Numer: D/7; Data wydania: 2010-01-05;", "pozwolenie niewymagane",
                       "Odpady składowane selektywnie", "1 234,500", "85,3", "1,500", "1 500,25",
                       "Wysokość opłaty ogółem [zł] 1 500,25", "Odpady składowane nieselektywnie",
                       "Wysokość opłaty ogółem [zł] 500,25", "Odpady wydobyte", "1 200,50", "3 000,00"}
        << QStringList{};
    QTest::newRow("waste per commune") << "TprtOdpdTabelaAGm" << z
        << QStringList{"1 Gniezno 2 000,50", "Wysokość opłaty ogółem [zł] 2 000,50"} << QStringList{};
}

void TestReportsDb::renders()
{
    QFETCH(QString, className);
    QFETCH(QString, keys);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    try {
        std::unique_ptr<TbcReport> report = CreateReport(className);
        QVERIFY(report);
        for (const QString &pair : keys.split(',')) {
            const QString name = pair.section('=', 0, 0);
            // woj_id takes the fixture's voivodeship id; every other value is parsed as int, so
            // z_id=5000 becomes setParam("z_id", 5000).
            const int value = name == "woj_id" ? m_db->voivodeship() : pair.section('=', 1).toInt();
            report->setParam(name, value);
        }
        // Only reports that take a Rok variable get the period and the reporting subject; the
        // others are left without them.
        if (report->variableNames().contains("Rok")) {
            report->setRokPolrocze("2011", "I półrocze");
            report->setPodmiot({5000, "Zakład Żółć Sp. z o.o.", "ul. Łąkowa 1", "630303030", "61 426 00 00"});
        }
        // Empty text means the report produced no rows, which the next check turns into a failure.
        const QString text = m_db->render(*report);
        QVERIFY2(!text.isEmpty(), "no rows");
        for (const QString &e : expected)
            QVERIFY2(text.contains(e), qPrintable(QString("missing \"%1\" in:\n%2").arg(e, text)));
        for (const QString &a : absent)
            QVERIFY2(!text.contains(a), qPrintable(QString("unexpected \"%1\" in:\n%2").arg(a, text)));
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestReportsDb::everyClassIsRegistered()
{
    // The registry must hold exactly 27 class names, and an unknown name gives a null pointer
    // rather than an exception.
    QCOMPARE(ReportClassNames().size(), 27);
    QVERIFY(!CreateReport("TprtNieMa"));
}

void TestReportsDb::noRowsMeansNoData()
{
    try {
        // Sets every key of every registered report to an id missing from the fixture and expects
        // openData to return no rows. The report name is the failure message.
        for (const QString &name : ReportClassNames()) {
            std::unique_ptr<TbcReport> report = CreateReport(name);
            for (const QString &key : report->keys())
                report->setParam(key, 999999);
            QVERIFY2(!TbcReport::hasRows(report->openData(m_db->connection())), qPrintable(name));
        }
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
    QCOMPARE(TbcReport::noDataText(), QStringLiteral("Nie znaleziono danych dla zadanych parametrów wydruku."));
}

void TestReportsDb::unknownKeyIsRefused()
{
    std::unique_ptr<TbcReport> report = CreateReport("TprtTabelaB");
    // TprtTabelaB has no z_id key and no Rok variable, so both calls throw UserError, while the
    // known Gmina is accepted.
    QVERIFY_THROWS_EXCEPTION(UserError, report->setParam("z_id", 1));
    QVERIFY_THROWS_EXCEPTION(UserError, report->setVariable("Rok", "2011"));
    report->setVariable("Gmina", "Gniezno");
}

void TestReportsDb::headerLinesPrintEmpty()
{
    // When every line is blank or a tab, all three come out empty. A blank line among non-blank
    // ones keeps its space: ("a", " ", "") gives HdrLn2 = " ".
    const TrNagWyd blank = NewNagWyd({" ", "", "\t"});
    QVERIFY(blank.HdrLn1.isEmpty() && blank.HdrLn2.isEmpty() && blank.HdrLn3.isEmpty());
    QCOMPARE(NewNagWyd({"a", " ", ""}).HdrLn2, QStringLiteral(" "));
    try {
        std::unique_ptr<TbcReport> report = CreateReport("TprtTabelaB");
        report->setParam("ltb_id", 5000);
        // A value set for HdrLn1 is not what openData hands on; the data's HdrLn1 is empty.
        report->setVariable("HdrLn1", "x");
        QCOMPARE(report->openData(m_db->connection()).variable("HdrLn1"), QString());
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestReportsDb::twoPagesCountTheirPages()
{
    try {
        std::unique_ptr<TbcReport> report = CreateReport("TprtOdpdTabelaA");
        report->setParam("skod_id", 5000);
        // Adds waste rows five at a time until prepare's layout reaches two pages. The loop only
        // ends if addWastes grows the data each time.
        while (report->prepare(report->openData(m_db->connection())).pageCount() < 2)
            m_db->addWastes(5);
        const QString text = m_db->render(*report);
        QVERIFY2(text.contains("Strona 1 z 2") && text.contains("Strona 2 z 2"), qPrintable(text));
        // No "z 3": the render agrees with the layout measured by prepare.
        QVERIFY(!text.contains("z 3"));
        // the second page opens with the column titles and numbers of the stored wastes, not the title block
        const QStringList second = report->prepare(report->openData(m_db->connection())).pageTexts(1);
        const QStringList titles{"Lp.", "Kod odpadów", "Rodzaj odpadów", "Masa [Mg]", "Stan uwodnienia [%]",
                                 "Współczynnik", "Liczba dób", "Jednostkowa stawka opłaty [Mg/zł]",
                                 "Wysokość opłaty [zł]"};
        // 18 texts: the nine column titles followed by the numbers 1 to 9 from parts::Numbers.
        QCOMPARE(second.mid(0, 18), titles + parts::Numbers(1, 9));
        QVERIFY(!second.contains("TABELA A"));
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestReportsDb::engineFuelsShareTheirNumber()
{
    try {
        std::unique_ptr<TbcReport> report = CreateReport("TprtTabelaD");
        report->setParam("z_id", ReportFixture::StatementId);
        // prepare lays the report out without writing a PDF, so page texts can be read directly.
        const report::Document doc = report->prepare(report->openData(m_db->connection()));
        const QStringList texts = doc.pageTexts(0);
        // the number row has one "1" and one "2"; both fuel rows of engine kind 1 print "1"
        QCOMPARE(texts.count("1"), 3);
        QCOMPARE(texts.count("2"), 1);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

QTEST_MAIN(TestReportsDb)
#include "tst_reports_db.moc"
