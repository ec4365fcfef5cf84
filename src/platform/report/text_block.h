#pragma once
// One cell's text laid out to a width: wrapped lines, bold/italic, size,
// alignment and "<sup>…</sup>" raised pieces. Sizes are in page units of
// 1/720 inch (a tenth of a point), the same on screen, printer and PDF.
#include "report_template.h"
#include <QTextLayout>

class QPainter;

namespace report {

constexpr double UnitsPerMm = 720.0 / 25.4;
inline double mmToUnits(double mm) { return mm * UnitsPerMm; }

class TextBlock {
public:
    TextBlock(const QString &markup, const Style &style, double widthUnits);
    TextBlock(const TextBlock &) = delete;
    TextBlock &operator=(const TextBlock &) = delete;

    double height() const { return m_height; }   // the text with its padding
    QString plainText() const { return m_layout.text(); }
    // Draws into a cell whose rectangle is given (vertical alignment from the style).
    void draw(QPainter &painter, const QRectF &cell) const;

    static QFont fontFor(const Style &style);

private:
    QTextLayout m_layout;
    Qt::Alignment m_align;
    double m_textHeight = 0;
    double m_height = 0;
};

} // namespace report
