// The report window: buttons enabled only with rows, the no-data message when
// the rows have gone, the preview at 100 % with its page count.
#include "report_fixture.h"
#include "report_preview.h"
#include "report_registry.h"
#include "scriptedmessages.h"
#include "tbc_print.h"
#include "errors.h"
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Each test builds its own dialog over the fixture database shared by the whole run.
class TestReportWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void noRowsDisablesButtons();
    void previewOpensAtFullSize();
    void vanishedRowsGiveNoDataMessage();

private:
    // Creates the Tabela B report for one location id, sets Gmina and moves the report into a new
    // dialog together with the fixture's connection.
    std::unique_ptr<TbcPrintDlg> window(int ltbId);
    std::unique_ptr<ReportFixture> m_db;
};

void TestReportWindow::initTestCase()
{
    // One fixture database serves every test. If it fails, initTestCase fails with the fixture's
    // error and no test runs.
    m_db = std::make_unique<ReportFixture>();
    QVERIFY2(m_db->isValid(), qPrintable(m_db->error()));
}

std::unique_ptr<TbcPrintDlg> TestReportWindow::window(int ltbId)
{
    std::unique_ptr<TbcReport> report = CreateReport("TprtTabelaB");
    report->setParam("ltb_id", ltbId);
    report->setVariable("Gmina", "Gniezno");
    return std::make_unique<TbcPrintDlg>(std::move(report), m_db->connection());
}

void TestReportWindow::noRowsDisablesButtons()
{
    // No rows exist for this id: preview and print are disabled, and only Zamknij stays enabled.
    auto dlg = window(999999);
    dlg->show();
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Wydruk Tabeli B"));
    QVERIFY(!dlg->btnShowPreview->isEnabled());
    QVERIFY(!dlg->btnDrukuj->isEnabled());
    QVERIFY(dlg->btnZamknij->isEnabled());
    QCOMPARE(dlg->btnShowPreview->text(), QStringLiteral("&Przeglądaj wydruk"));
    QCOMPARE(dlg->btnShowPreview->toolTip(), QStringLiteral("Podgląd wyduku"));
}

void TestReportWindow::previewOpensAtFullSize()
{
    auto dlg = window(5000);
    dlg->show();
    QVERIFY(dlg->btnShowPreview->isEnabled());
    QVERIFY(dlg->btnDrukuj->isEnabled());
    QString seen;
    double zoom = 0;
    // The preview is modal, so click() blocks until it closes. This zero-delay timer fires inside
    // that modal loop, reads the active modal widget and accepts it, which lets click() return.
    QTimer::singleShot(0, this, [&] {
        auto *preview = qobject_cast<TReportPreview *>(QApplication::activeModalWidget());
        if (preview) {
            seen = preview->pageText();
            zoom = preview->zoom();
            preview->accept();
        }
    });
    dlg->btnShowPreview->click();
    QCOMPARE(seen, QStringLiteral("Strona 1 z 1"));
    QCOMPARE(zoom, 1.0);
}

void TestReportWindow::vanishedRowsGiveNoDataMessage()
{
    try {
        Connection &c = m_db->connection();
        // A location and one fee row under id 5100 give the dialog data, so it opens with its
        // buttons enabled.
        c.execute("INSERT INTO lokalizacje_tb (ltb_id, ltb_z_id, ltb_gm_id, ltb_adres) VALUES (5100, 5000, 2253, 'x')");
        c.execute("INSERT INTO oplaty_tb (otb_id, otb_ltb_id, otb_nazwa, otb_stb_id) VALUES (5100, 5100, 'y', 100)");
        auto dlg = window(5100);
        dlg->show();
        QVERIFY(dlg->btnDrukuj->isEnabled());
        // The rows disappear after the buttons were enabled. Each button must query again and
        // report that there is no data instead of printing.
        c.execute("DELETE FROM oplaty_tb WHERE otb_ltb_id = 5100");
        // Collects the messages shown while it exists, so the test can count and read them.
        ScriptedMessages messages;
        dlg->btnDrukuj->click();
        dlg->btnShowPreview->click();
        // Two messages, one for each click.
        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(messages.shown.first().kind, MessageKind::Information);
        QCOMPARE(messages.shown.first().text, QStringLiteral("Nie znaleziono danych dla zadanych parametrów wydruku."));
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

QTEST_MAIN(TestReportWindow)
#include "tst_report_window.moc"
