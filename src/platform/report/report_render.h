#pragma once
// Paints laid-out pages: one renderer for the preview (an image), the printer
// and PDF files.
//   PaintPage(painter, doc, 0);               // painter scaled to page units
//   RenderDocument(doc, printer);             // any paged device (printer, PDF writer)
//   WritePdf(doc, "b.pdf", "Wydruk Tabeli B"); // author and subject "MARVOLEN"
#include "report_layout.h"
#include <QImage>

class QPainter;
class QPagedPaintDevice;

namespace report {

// The painter's coordinates must be page units (1/720 inch) from the page's corner.
void PaintPage(QPainter &painter, const Document &doc, int page);
// An image of one page at the given resolution (dots per inch).
QImage RenderPageImage(const Document &doc, int page, double dpi);
// Sets A4 in the document's orientation and paints pages [from, to] (0-based).
void RenderDocument(const Document &doc, QPagedPaintDevice &device, int from = 0, int to = -1);
// Writes the document to a PDF file; false with *error set when the file cannot be written.
bool WritePdf(const Document &doc, const QString &path, const QString &title, QString *error = nullptr);

} // namespace report
