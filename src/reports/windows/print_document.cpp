/*
 * Sends a laid-out report to a printer chosen in the print dialog or to a PDF file chosen in a
 * save dialog; both return quietly on cancel.
 */
#include "print_document.h"
#include "messages.h"
#include "report_render.h"
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

void PrintDocument(const report::Document &doc, const QString &title, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);  // the report keeps its own 10 mm margins
    printer.setDocName(title);
    // Offers every page as the default range.
    printer.setFromTo(1, doc.pageCount());
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, doc.pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog counts pages from 1 and the renderer from 0, so pages 2 to 3 become 1 and 2;
    // without a range, 0 and -1 are passed.
    const bool range = printer.printRange() == QPrinter::PageRange;
    report::RenderDocument(doc, printer, range ? printer.fromPage() - 1 : 0, range ? printer.toPage() - 1 : -1);
}

void ExportPdf(const report::Document &doc, const QString &title, QWidget *parent)
{
    // the export replaces a chosen file without asking
    const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Eksport do PDF"), title + QStringLiteral(".pdf"),
                                                      QStringLiteral("Pliki PDF (*.pdf)"), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    QString error;
    if (!report::WritePdf(doc, path, title, &error))
        ShowError(error);
}
