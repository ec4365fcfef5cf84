#pragma once
// Reads a PDF back as text with pdftotext -layout (UTF-8), for report checks.
#include <QString>

QString PdfText(const QString &pdfPath);
// "Title:", "Author:" … lines of pdfinfo.
QString PdfInfo(const QString &pdfPath);
// The text with every run of blanks squeezed to one, so that checks do not
// depend on column positions.
QString Squeezed(const QString &text);
