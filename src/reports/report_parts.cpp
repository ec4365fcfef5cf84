/*
 * These are shared builders for report layout. They return Bands (one printed line of cells over
 * given column widths) and Sections (a dataset with its header, column-title, row and footer
 * bands). The reports build their body sections from these instead of setting Section fields one
 * by one.
 */
#include "report_parts.h"

namespace parts {

Section HeaderLinesSection(double width)
{
    // The three placeholders split the width into equal thirds.
    Band b({width / 3, width / 3, width / 3});
    for (int i = 0; i < 3; ++i)
        b.label(i, 0, QStringLiteral("[HdrLn%1]").arg(i + 1), PlainStyle());
    Section s;
    s.header.append(b);
    return s;
}

Band Title(double width, const QString &text, double points, bool bold, Qt::Alignment align)
{
    Band b = Band::line(width, text, PlainStyle().size(points).setBold(bold).aligned(align));
    b.keepWithNext = true;  // a title stays with what follows it
    return b;
}

Band FramedLine(double width, const QString &text, Style style)
{
    return Band::line(width, text, style);
}

QStringList Numbers(int from, int to)
{
    QStringList n;
    // The range is inclusive at both ends, so Numbers(1, 3) gives "1", "2", "3". When from is
    // greater than to the list is empty.
    for (int i = from; i <= to; ++i)
        n << QString::number(i);
    return n;
}

Band TotalBand(const QList<double> &widths, const CellFunction &value)
{
    double labelWidth = 0;
    // All widths except the last add up to the label cell. For {12, 108, 70} that gives a 120-wide
    // label and a 70-wide value cell.
    for (int i = 0; i + 1 < widths.size(); ++i)
        labelWidth += widths.at(i);
    Band b({labelWidth, widths.last()});
    b.label(0, 0, QStringLiteral("Wysokość opłaty ogółem [zł]"), TextStyle().setBold().aligned(Qt::AlignRight | Qt::AlignVCenter));
    b.calc(1, value, NumberStyle().setBold());
    return b;
}

CellFunction SumOf(const QString &field, Format format)
{
    // The field and the format are captured by value, so the function still works after the
    // caller's arguments are gone.
    return [field, format](const RowContext &c) { return FormatAmount(c.sum(field), format); };
}

Section Table(const QString &dataset, QList<Band> columnTitles, Band row, QList<Band> footer)
{
    // This overload is the same as the full one with an empty list of once-only header bands.
    return Table(dataset, {}, std::move(columnTitles), std::move(row), std::move(footer));
}

Section Table(const QString &dataset, QList<Band> header, QList<Band> columnTitles, Band row, QList<Band> footer)
{
    Section s;
    s.dataset = dataset;
    s.header = std::move(header);
    s.columnTitles = std::move(columnTitles);
    s.row = std::move(row);
    s.footer = std::move(footer);
    return s;
}

} // namespace parts
