/*
 * Runs one report printout from a modal dialog. TbcPrint owns the report, keeps the connection
 * reference, opens the report's data and turns it into a laid-out document, while TbcPrintDlg adds
 * the preview, print and close buttons. When the dialog is shown, the data is opened once only to
 * decide whether the two action buttons are enabled. Each button then goes through prepareOrTell,
 * which reopens the data, prepares the document or shows the no-data message, and then drops the
 * held data. The opening and preparing steps run inside RunGuarded.
 */
#include "tbc_print.h"
#include "errors.h"
#include "messages.h"
#include "print_document.h"
#include "report_preview.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TbcPrint::TbcPrint(std::unique_ptr<TbcReport> report, Connection &connection, QWidget *parent)
    : QDialog(parent), m_report(std::move(report)), m_connection(connection)
{
    setWindowTitle(QStringLiteral("Print ... (not for a show)"));
}

bool TbcPrint::openData()
{
    // The fresh data replaces whatever m_data held, so each call sees the rows as they are at that
    // moment.
    m_data = m_report->openData(m_connection);
    return TbcReport::hasRows(m_data);
}

std::optional<report::Document> TbcPrint::prepareOrTell()
{
    // Stays empty when there are no rows or when the guarded body does not reach prepare, so
    // callers get a document only after prepare has run.
    std::optional<report::Document> doc;
    RunGuarded([&] {
        if (openData())
            doc = m_report->prepare(m_data);
        else
            ShowInfo(TbcReport::noDataText());
    });
    m_data = {};  // the data is closed after each preview or print
    return doc;
}

TbcPrintDlg::TbcPrintDlg(std::unique_ptr<TbcReport> report, Connection &connection, QWidget *parent)
    : TbcPrint(std::move(report), connection, parent)
{
    setWindowTitle(this->report().caption().isEmpty() ? QStringLiteral("Parametry wydruku ...") : this->report().caption());
    btnShowPreview = new QPushButton(QStringLiteral("&Przeglądaj wydruk"), this);
    btnShowPreview->setToolTip(QStringLiteral("Podgląd wyduku"));
    btnDrukuj = new QPushButton(QStringLiteral("&Drukuj"), this);
    btnDrukuj->setToolTip(QStringLiteral("Drukuj "));
    btnZamknij = new QPushButton(QStringLiteral("&Zamknij"), this);
    btnZamknij->setToolTip(QStringLiteral("Zamknij formularz "));
    connect(btnShowPreview, &QPushButton::clicked, this, &TbcPrintDlg::showPreview);
    connect(btnDrukuj, &QPushButton::clicked, this, &TbcPrintDlg::print);
    connect(btnZamknij, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnShowPreview);
    buttons->addWidget(btnDrukuj);
    buttons->addWidget(btnZamknij);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(buttons);
}

void TbcPrintDlg::showEvent(QShowEvent *event)
{
    TbcPrint::showEvent(event);
    bool rows = false;
    // Opening here only decides the button state; the data kept in m_data is replaced again by the
    // next prepareOrTell.
    RunGuarded([&] { rows = openData(); });
    btnShowPreview->setEnabled(rows);
    // Follows the preview button, so both are on or both are off.
    btnDrukuj->setEnabled(btnShowPreview->isEnabled());
}

void TbcPrintDlg::showPreview()
{
    if (std::optional<report::Document> doc = prepareOrTell()) {
        // The preview holds doc by const reference (m_doc), so it must not outlive this block;
        // exec keeps it modal until it is closed.
        TReportPreview preview(*doc, report().caption(), this);
        preview.exec();
    }
}

void TbcPrintDlg::print()
{
    if (std::optional<report::Document> doc = prepareOrTell())
        PrintDocument(*doc, report().caption(), this);
}
