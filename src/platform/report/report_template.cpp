/*
 * Implements the chaining builders of Band and the preset styles they default to. Each builder
 * fills a fresh Cell and appends it through add, which returns the band so calls can chain. A
 * band's width and row count are worked out from its columns and cells on demand, not stored.
 */
#include "report_template.h"
#include <algorithm>
#include <numeric>

namespace report {

Style TitleStyle()
{
    return Style().aligned(Qt::AlignCenter);
}

Style TextStyle()
{
    return Style();
}

Style NumberStyle()
{
    return Style().aligned(Qt::AlignRight | Qt::AlignVCenter);
}

Style PlainStyle()
{
    return Style().framed(NoFrame);
}

Band &Band::label(int col, int row, const QString &text, Style style, int span, int rowSpan)
{
    Cell c;
    c.col = col; c.row = row; c.span = span; c.rowSpan = rowSpan;
    c.text = text;
    c.style = style;
    return add(c);
}

Band &Band::field(int col, const QString &name, Format format, Style style)
{
    Cell c;
    c.col = col;
    c.field = name;
    c.format = format;
    c.style = style;
    // A numeric format with the default left alignment is switched to right alignment; any other
    // alignment given explicitly stays. Only the alignment is replaced, so the size, bold and
    // frames of the given style remain.
    if (format != Format::Text && style.align == TextStyle().align)
        c.style.align = NumberStyle().align;
    return add(c);
}

Band &Band::calc(int col, CellFunction function, Style style, int span)
{
    Cell c;
    c.col = col;
    c.span = span;
    c.calc = std::move(function);
    c.style = style;
    return add(c);
}

Band &Band::lineNumber(int col, Style style)
{
    Cell c;
    c.col = col;
    c.lineNumber = true;
    c.style = style;
    return add(c);
}

Band &Band::add(Cell cell)
{
    cells.append(std::move(cell));
    return *this;
}

Band Band::numbers(QList<double> columnWidthsMm, const QStringList &texts)
{
    Band b(std::move(columnWidthsMm));
    for (int i = 0; i < texts.size(); ++i)
        b.label(i, 0, texts.at(i));
    return b;
}

Band Band::line(double widthMm, const QString &text, Style style)
{
    Band b({widthMm});
    b.label(0, 0, text, style);
    return b;
}

double Band::width() const
{
    return std::accumulate(columns.begin(), columns.end(), 0.0);
}

// The count is the lowest cell's bottom edge. A cell at row 0 with rowSpan 2 and a cell at row 1
// give 2; a band with no cells has 0 rows.
int Band::rowCount() const
{
    int rows = 0;
    for (const Cell &c : cells)
        rows = std::max(rows, c.row + c.rowSpan);
    return rows;
}

Band StandardPageFooter(double widthMm)
{
    return Band::line(widthMm, QStringLiteral("Strona [PAGE#] z [TOTALPAGES#]"),
                      PlainStyle().aligned(Qt::AlignRight | Qt::AlignVCenter));
}

} // namespace report
