#pragma once
// Printing and PDF export of a laid-out report, shared by the report window
// and its preview.
#include "report_layout.h"

class QWidget;

// Asks for the printer (and pages) in the print dialog, then prints.
void PrintDocument(const report::Document &doc, const QString &title, QWidget *parent);
// Asks for the file name, then writes the PDF (author and subject "MARVOLEN").
void ExportPdf(const report::Document &doc, const QString &title, QWidget *parent);
