/*
 * Turns one cell's markup into a QTextLayout wrapped to the cell's width, records its height with
 * padding, and later draws it into whatever rectangle it is given. Parsing first strips <sup>
 * pairs into superscript format ranges and turns line breaks into line separators, and only then
 * does the layout run.
 */
#include "text_block.h"
#include <QPainter>
#include <QTextOption>
#include <cmath>

namespace report {

namespace {

// Horizontal and vertical padding inside a cell, about 22.7 and 14.2 units.
const double PadX = mmToUnits(0.8);
const double PadY = mmToUnits(0.5);
const QString SupOpen = QStringLiteral("<sup>");
const QString SupClose = QStringLiteral("</sup>");

// Strips the <sup> marks, returning the plain text and the raised ranges.
QString parseMarkup(const QString &markup, QList<QTextLayout::FormatRange> *ranges)
{
    QString text;
    text.reserve(markup.size());
    int from = 0;
    // Each pass copies the text before one <sup> mark, then the raised text, recording its range.
    // An opening mark with no closing one ends the loop and stays as plain text. Example:
    // "m<sup>3</sup>" gives "m3" with a range that starts at 1 and has length 1.
    while (true) {
        const int open = markup.indexOf(SupOpen, from);
        if (open < 0)
            break;
        const int close = markup.indexOf(SupClose, open);
        if (close < 0)
            break;
        text += markup.mid(from, open - from);
        QTextLayout::FormatRange range;
        range.start = int(text.size());
        text += markup.mid(open + SupOpen.size(), close - open - SupOpen.size());
        range.length = int(text.size()) - range.start;
        range.format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        ranges->append(range);
        from = close + SupClose.size();
    }
    text += markup.mid(from);
    // Line separators break lines inside one paragraph of the layout. "\r\n" is replaced first so
    // that it yields one break, not two.
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

} // namespace

QFont TextBlock::fontFor(const Style &style)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // A point is ten page units, so 8 pt becomes a pixel size of 80 in page-unit coordinates.
    font.setPixelSize(int(std::lround(style.points * 10)));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    // No hinting, together with design metrics below, stops glyph metrics from depending on the
    // device's resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

TextBlock::TextBlock(const QString &markup, const Style &style, double widthUnits)
    : m_align(style.align)
{
    QList<QTextLayout::FormatRange> ranges;
    m_layout.setText(parseMarkup(markup, &ranges));
    m_layout.setFont(fontFor(style));
    m_layout.setFormats(ranges);
    QTextOption option(style.align & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);

    // The width left after both paddings, kept at least 1 so a cell narrower than its padding
    // still lays out.
    const double lineWidth = std::max(1.0, widthUnits - 2 * PadX);
    m_layout.beginLayout();
    double y = 0;
    while (true) {
        QTextLine line = m_layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(PadX, y));
        y += line.height();
    }
    m_layout.endLayout();
    m_textHeight = y;
    m_height = y + 2 * PadY;
}

void TextBlock::draw(QPainter &painter, const QRectF &cell) const
{
    if (m_layout.text().isEmpty())
        return;
    double top = cell.top() + PadY;
    // Vertical centring uses the full cell height and ignores PadY; top and bottom alignment keep
    // the padding.
    if (m_align & Qt::AlignVCenter)
        top = cell.top() + (cell.height() - m_textHeight) / 2;
    else if (m_align & Qt::AlignBottom)
        top = cell.bottom() - PadY - m_textHeight;
    m_layout.draw(&painter, QPointF(cell.left(), top));
}

} // namespace report
