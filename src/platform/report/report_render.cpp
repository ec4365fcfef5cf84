/*
 * Paints a laid-out Document onto any painter whose coordinates are page units of 1/720 inch.
 * PaintPage draws one page's placed cells, each frame before its text, and then that page's
 * footer. RenderPageImage and RenderDocument only set up a device and a scale from page units to
 * device pixels, then call PaintPage for each page. WritePdf renders into memory at 720 dpi and
 * patches the creator entry of the finished bytes before writing the file.
 */
#include "report_render.h"
#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace report {

namespace {

const QString Marvolen = QStringLiteral("MARVOLEN");

// Each frame bit draws one edge on its own, so FrameAll (15) draws a full box and FrameSides (3)
// draws only the two verticals.
void drawFrames(QPainter &painter, const PlacedCell &cell)
{
    const QRectF &r = cell.rect;
    if (cell.frames & FrameLeft) painter.drawLine(r.topLeft(), r.bottomLeft());
    if (cell.frames & FrameRight) painter.drawLine(r.topRight(), r.bottomRight());
    if (cell.frames & FrameTop) painter.drawLine(r.topLeft(), r.topRight());
    if (cell.frames & FrameBottom) painter.drawLine(r.bottomLeft(), r.bottomRight());
}

// The footer is laid out again for every page because its page number differs. PAGE# and
// TOTALPAGES# are substituted into a copy of the band first, and the remaining [Name] variables
// are left to PlaceBand through the data it receives. The band is placed at the origin to learn
// its height, then moved so its bottom sits on the bottom margin.
void paintFooter(QPainter &painter, const Document &doc, int page)
{
    if (!doc.pageFooter)
        return;
    QHash<QString, QString> values = doc.variables;
    // Page numbers print 1-based, so the first page (index 0) shows 1.
    values.insert(QStringLiteral("PAGE#"), QString::number(page + 1));
    values.insert(QStringLiteral("TOTALPAGES#"), QString::number(doc.pageCount()));
    Band footer = *doc.pageFooter;
    for (Cell &c : footer.cells)
        c.text = SubstituteVariables(c.text, {QStringLiteral("PAGE#"), QStringLiteral("TOTALPAGES#")}, values);

    ReportData data;
    data.variables = doc.variables;
    QList<PlacedCell> cells;
    const double margin = mmToUnits(doc.marginMm);
    const double height = PlaceBand(footer, RowContext(data, nullptr, -1, 0), doc.variableNames, QPointF(), &cells);
    const QPointF origin(margin, doc.pageSizeUnits().height() - margin - height);
    for (PlacedCell &c : cells) {
        c.rect.translate(origin);
        drawFrames(painter, c);
        c.text->draw(painter, c.rect);
    }
}

// QPdfWriter of this Qt writes only title and creator; the creator is written
// as a placeholder of fixed length and replaced by creator, author and subject
// padded to the same length, so no offset of the file moves.
const int PlaceholderLength = 40;

// Returns the input unchanged if the placeholder isn't found; otherwise it overwrites the
// placeholder in place with the same number of bytes.
QByteArray withAuthorAndSubject(QByteArray pdf)
{
    // The search pattern is the creator entry as the writer stores the 40-character placeholder,
    // two bytes per character.
    QByteArray placeholder = "/Creator (\xFE\xFF";
    for (int i = 0; i < PlaceholderLength; ++i)
        placeholder += QByteArray("\0x", 2);
    placeholder += ')';
    const qsizetype at = pdf.indexOf(placeholder);
    if (at < 0)
        return pdf;
    QByteArray info = "/Creator (" + Marvolen.toLatin1() + ")\n/Author (" + Marvolen.toLatin1()
                      + ")\n/Subject (" + Marvolen.toLatin1() + ")";
    // Pads with spaces to the placeholder's length. The pattern is 12 + 80 + 1 = 93 bytes and the
    // three entries take 58, so 35 spaces follow. Equal length keeps every later byte offset of
    // the file valid.
    info += QByteArray(placeholder.size() - info.size(), ' ');
    pdf.replace(at, placeholder.size(), info);
    return pdf;
}

} // namespace

void PaintPage(QPainter &painter, const Document &doc, int page)
{
    // Saving and restoring keeps the pen and hints set here from leaking to the caller. A 0.2 mm
    // pen is about 5.7 units wide.
    painter.save();
    QPen pen(Qt::black);
    pen.setWidthF(mmToUnits(0.2));
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const PlacedCell &cell : doc.pages.at(page).cells) {
        drawFrames(painter, cell);
        cell.text->draw(painter, cell.rect);
    }
    paintFooter(painter, doc, page);
    painter.restore();
}

QImage RenderPageImage(const Document &doc, int page, double dpi)
{
    const QSizeF units = doc.pageSizeUnits();
    // There are 720 units to an inch, so at 96 dpi the scale is 0.1333 and a width of 7200 units
    // becomes 960 pixels.
    const double scale = dpi / 720.0;
    QImage image((units * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    PaintPage(painter, doc, page);
    return image;
}

void RenderDocument(const Document &doc, QPagedPaintDevice &device, int from, int to)
{
    // A negative or too large end means the last page. For an empty document it becomes -1 and no
    // page is painted.
    if (to < 0 || to >= doc.pageCount())
        to = doc.pageCount() - 1;
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     doc.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    QPainter painter(&device);
    // At the 720 dpi that WritePdf sets, the scale is 1 and units map directly to device units.
    const double scale = device.logicalDpiX() / 720.0;
    painter.scale(scale, scale);
    for (int page = from; page <= to; ++page) {
        // A new page is started only between pages, because the painter already starts on the
        // first one.
        if (page > from)
            device.newPage();
        PaintPage(painter, doc, page);
    }
}

bool WritePdf(const Document &doc, const QString &path, const QString &title, QString *error)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(720);
        writer.setTitle(title);
        // Sets the placeholder that withAuthorAndSubject searches for; both use PlaceholderLength.
        writer.setCreator(QString(PlaceholderLength, QLatin1Char('x')));
        RenderDocument(doc, writer);
    }
    QFile file(path);
    // A failed open, write or flush all count as failure and report the file's error string.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(withAuthorAndSubject(buffer.data())) < 0 || !file.flush()) {
        if (error)
            *error = QStringLiteral("Nie można zapisać pliku %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace report
