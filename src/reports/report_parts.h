#pragma once
// Pieces that many printouts share: the header lines, titles, the total line,
// numbered column rows and sum columns.
#include "report_data.h"

namespace parts {

using namespace report;

// "[HdrLn1]" "[HdrLn2]" "[HdrLn3]" side by side, unframed, once.
Section HeaderLinesSection(double width);
// An unframed line over the whole width.
Band Title(double width, const QString &text, double points = 10, bool bold = true,
           Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// A framed line over the whole width.
Band FramedLine(double width, const QString &text, Style style);
QStringList Numbers(int from, int to);
// "Wysokość opłaty ogółem [zł]" over the columns before the last one, the value in the last.
Band TotalBand(const QList<double> &widths, const CellFunction &value);
CellFunction SumOf(const QString &field, Format format);
// A table over a dataset: its column titles (repeated on every page the table
// continues on), one row band per row, the footer.
Section Table(const QString &dataset, QList<Band> columnTitles, Band row, QList<Band> footer = {});
// The same with bands printed once before the column titles (a caption, a header block).
Section Table(const QString &dataset, QList<Band> header, QList<Band> columnTitles, Band row, QList<Band> footer = {});

} // namespace parts
