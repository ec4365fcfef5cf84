// marvolen-admin report: a printout rendered to PDF without a screen, the
// no-data message with a non-zero exit, and refused arguments.
#include "pdf_text.h"
#include "report_fixture.h"
#include <QProcess>
#include <QtTest>

// Runs the admin executable as a separate process for each data row, passing "report", the fixture
// database and the row's arguments plus --pdf, then checks the exit code, stderr and the PDF's
// text.
class TestAdminReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void run_data();
    void run();

private:
    std::unique_ptr<ReportFixture> m_db;
};

void TestAdminReport::initTestCase()
{
    m_db = std::make_unique<ReportFixture>();
    QVERIFY2(m_db->isValid(), qPrintable(m_db->error()));
    m_db->connection().detach();  // the embedded engine opens the file for one process only
}

void TestAdminReport::run_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("inPdf");
    QTest::addColumn<QString>("onStderr");
    // Exit code 0 means a PDF containing the text; 1 means no data or a parameter the report does
    // not have; 2 means an unknown class or a non-numeric value.
    QTest::newRow("Tabela B") << QStringList{"TprtTabelaB", "--param", "ltb_id=5000", "--var", "Gmina=Gniezno"} << 0
                              << "Gmina: Gniezno" << "";
    QTest::newRow("sewage Tabela A") << QStringList{"TprtScTabelaA", "--param", "kta_id=5000"} << 0
                                     << "Wysokość opłaty ogółem [zł] 100,00" << "";
    QTest::newRow("no rows") << QStringList{"TprtTabelaB", "--param", "ltb_id=1"} << 1 << ""
                             << "Nie znaleziono danych dla zadanych parametrów wydruku.";
    QTest::newRow("unknown class") << QStringList{"TprtNieMa", "--param", "z_id=1"} << 2 << "" << "Nieznany wydruk: TprtNieMa";
    QTest::newRow("key of another report") << QStringList{"TprtTabelaB", "--param", "z_id=1"} << 1 << ""
                                           << "Wydruk TprtTabelaB nie ma parametru z_id.";
    QTest::newRow("not a number") << QStringList{"TprtTabelaB", "--param", "ltb_id=abc"} << 2 << ""
                                  << "Parametr ltb_id wymaga liczby całkowitej: abc";
}

void TestAdminReport::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, inPdf);
    QFETCH(QString, onStderr);
    const QString pdf = m_db->dir() + QStringLiteral("/admin.pdf");
    // The old file is removed first, so a PDF left by an earlier row cannot decide this row's
    // check.
    QFile::remove(pdf);
    QProcess admin;
    admin.start(QStringLiteral(MARVOLEN_ADMIN), QStringList{"report", m_db->params().database} + arguments + QStringList{"--pdf", pdf});
    QVERIFY(admin.waitForFinished(60000));
    const QString err = QString::fromUtf8(admin.readAllStandardError());
    // On a wrong exit code the program's stderr is shown as the failure message.
    QVERIFY2(admin.exitCode() == exitCode, qPrintable(err));
    if (!onStderr.isEmpty())
        QVERIFY2(err.contains(onStderr), qPrintable(err));
    if (!inPdf.isEmpty())
        QVERIFY(Squeezed(PdfText(pdf)).contains(inPdf));
    else
        QVERIFY(!QFile::exists(pdf));
}

QTEST_MAIN(TestAdminReport)
#include "tst_admin_report.moc"
