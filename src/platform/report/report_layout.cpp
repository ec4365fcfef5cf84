/*
 * Lays out a report template over its data as pages of positioned text cells. LayoutReport hands
 * each section to layoutSection, which places header, column-title, group-header, row and footer
 * bands through a Paginator; PlaceBand measures one band on its column grid and returns its
 * height. The Paginator keeps bands pending while they must stay with the next one, then on flush
 * puts them on the current page or starts a new one, reprinting the active column titles at its
 * top. Room for the page footer is reserved at the bottom of each page, and the Document only
 * carries the footer band.
 */
#include "report_layout.h"
#include <algorithm>

namespace report {

QSizeF Document::pageSizeUnits() const
{
    const QSizeF a4(mmToUnits(210), mmToUnits(297));
    // A4 in millimetres converted to units; landscape swaps width and height.
    return landscape ? a4.transposed() : a4;
}

QStringList Document::pageTexts(int page) const
{
    QStringList texts;
    for (const PlacedCell &cell : pages.at(page).cells)
        texts << cell.text->plainText();
    return texts;
}

QString SubstituteVariables(QString text, const QStringList &names, const QHash<QString, QString> &values)
{
    // Text without '[' skips the replacements. Each listed name replaces every "[name]"
    // occurrence, and a name absent from values is replaced by empty text.
    if (!text.contains(QLatin1Char('[')))
        return text;
    for (const QString &name : names)
        text.replace(QLatin1Char('[') + name + QLatin1Char(']'), values.value(name));
    return text;
}

namespace {

QString cellText(const Cell &cell, const RowContext &context, const QStringList &names)
{
    // Order of precedence: line number, then calculated text, then a field value, then literal
    // text with variables substituted.
    if (cell.lineNumber)
        return QString::number(context.line());
    if (cell.calc)
        return cell.calc(context);
    if (!cell.field.isEmpty())
        return context.text(cell.field, cell.format);
    return SubstituteVariables(cell.text, names, context.data().variables);
}

} // namespace

double PlaceBand(const Band &band, const RowContext &context, const QStringList &variableNames,
                 QPointF origin, QList<PlacedCell> *out)
{
    // Column edges: widths of 20 and 30 mm give edges at 0, 20 and 50 mm, converted to units.
    QList<double> x{0};
    for (double w : band.columns)
        x.append(x.last() + mmToUnits(w));
    const int rowCount = band.rowCount();
    QList<double> heights(rowCount, mmToUnits(band.minRowHeightMm));

    struct Pending { const Cell *cell; std::shared_ptr<const TextBlock> text; };
    QList<Pending> blocks;
    for (const Cell &cell : band.cells) {
        // A span running past the last column is cut at the band's right edge.
        const int last = std::min(int(band.columns.size()), cell.col + cell.span);
        const double width = x.at(last) - x.at(cell.col);
        blocks.append({&cell, std::make_shared<TextBlock>(cellText(cell, context, variableNames), cell.style, width)});
    }
    // Single-row cells first, then spanning cells give their extra height to their last row.
    QList<Pending> bySpan = blocks;
    std::stable_sort(bySpan.begin(), bySpan.end(),
                     [](const Pending &a, const Pending &b) { return a.cell->rowSpan < b.cell->rowSpan; });
    for (const Pending &p : bySpan) {
        double have = 0;
        for (int r = p.cell->row; r < p.cell->row + p.cell->rowSpan; ++r)
            have += heights.at(r);
        const double need = p.text->height();
        if (need > have)
            heights[p.cell->row + p.cell->rowSpan - 1] += need - have;
    }
    // Row edges, built from the final heights; y.last() is the band's total height.
    QList<double> y{0};
    for (double h : heights)
        y.append(y.last() + h);

    for (const Pending &p : blocks) {
        const Cell &c = *p.cell;
        const int last = std::min(int(band.columns.size()), c.col + c.span);
        const QRectF rect(origin.x() + x.at(c.col), origin.y() + y.at(c.row),
                          x.at(last) - x.at(c.col), y.at(c.row + c.rowSpan) - y.at(c.row));
        // Each cell covers its whole column and row span, offset by origin.
        out->append({rect, c.style.frames, p.text});
    }
    return y.last();
}

namespace {

// Column titles printed again at the top of each page a section continues on.
struct Repeat {
    const QList<Band> &bands;
    RowContext context;
    double height = 0;
};

// Places bands one under another, starting a new page when a band (with the
// bands that must stay with it) does not fit.
class Paginator {
public:
    Paginator(const Template &tmpl, const ReportData &data, Document *doc)
        : m_tmpl(tmpl), m_doc(doc)
    {
        const QSizeF page = doc->pageSizeUnits();
        m_left = mmToUnits(tmpl.marginMm);
        m_top = mmToUnits(tmpl.marginMm);
        m_bottom = page.height() - mmToUnits(tmpl.marginMm);
        // The footer is measured once, with a context that has no dataset, to learn how much
        // height to reserve above the bottom margin.
        if (tmpl.pageFooter) {
            QList<PlacedCell> probe;
            const RowContext none(data, nullptr, -1, 0);
            m_bottom -= PlaceBand(*tmpl.pageFooter, none, {}, QPointF(), &probe);
        }
        newPage(nullptr);
    }

    // The bands placed from now on repeat these titles on a new page.
    void repeatTitles(const QList<Band> &bands, const RowContext &context)
    {
        // The titles' height is measured now into a throwaway list, so flush can tell whether a
        // block fits below them on a fresh page.
        auto repeat = std::make_shared<Repeat>(Repeat{bands, context});
        QList<PlacedCell> probe;
        repeat->height = placeRepeat(repeat.get(), &probe);
        m_repeat = std::move(repeat);
    }
    void stopRepeating() { m_repeat.reset(); }

    void place(const Band &band, const RowContext &context, bool keepWithNext)
    {
        Built b;
        b.space = mmToUnits(band.spaceBeforeMm);
        b.height = PlaceBand(band, context, m_tmpl.variables, QPointF(), &b.cells);
        // Each band remembers the titles active when it was placed, so a break inside a pending
        // group repeats the right titles.
        b.repeat = m_repeat;
        m_pending.append(std::move(b));
        if (!keepWithNext)
            flush();
    }

    void flush()
    {
        if (m_pending.isEmpty())
            return;
        double total = 0;
        for (const Built &b : m_pending)
            total += b.space + b.height;
        const Repeat *first = m_pending.first().repeat.get();
        // A group that fits on a fresh page below the titles moves there whole when it overflows
        // the current page; a taller group is split band by band. With 700 usable units, 50 for
        // titles and 600 pending, the group fits on a fresh page, and it starts one if the current
        // page has less than 600 left.
        const bool fitsOnNewPage = total <= m_bottom - m_top - (first ? first->height : 0);
        // A page holding only titles never breaks again, which prevents an endless run of new
        // pages.
        if (fitsOnNewPage && m_y + total > m_bottom && !pageEmpty())
            newPage(first);
        for (Built &b : m_pending) {
            if (!fitsOnNewPage && m_y + b.space + b.height > m_bottom && !pageEmpty())
                newPage(b.repeat.get());
            // Space before a band is dropped at the top of a page.
            if (!pageEmpty())
                m_y += b.space;
            for (PlacedCell &c : b.cells) {
                c.rect.translate(m_left, m_y);
                m_doc->pages.last().cells.append(std::move(c));
            }
            m_y += b.height;
            m_bodyOnPage = true;
        }
        m_pending.clear();
    }

private:
    struct Built {
        double space = 0;
        double height = 0;
        QList<PlacedCell> cells;
        std::shared_ptr<const Repeat> repeat;
    };

    // A page holding only repeated titles counts as empty.
    bool pageEmpty() const { return !m_bodyOnPage; }

    double placeRepeat(const Repeat *repeat, QList<PlacedCell> *out) const
    {
        double height = 0;
        if (repeat)
            for (const Band &band : repeat->bands)
                height += PlaceBand(band, repeat->context, m_tmpl.variables, QPointF(m_left, m_y + height), out);
        return height;
    }

    void newPage(const Repeat *repeat)
    {
        m_doc->pages.append(Page());
        m_y = m_top;
        m_bodyOnPage = false;
        // Titles go at the top margin, and the body continues below them.
        m_y += placeRepeat(repeat, &m_doc->pages.last().cells);
    }

    const Template &m_tmpl;
    Document *m_doc;
    QList<Built> m_pending;
    std::shared_ptr<const Repeat> m_repeat;
    bool m_bodyOnPage = false;
    double m_left = 0, m_top = 0, m_bottom = 0, m_y = 0;
};

void layoutSection(const Section &section, const ReportData &data, Paginator &pages)
{
    // An empty dataset name means the "main" dataset.
    const QueryResult *rows = data.dataset(section.dataset.isEmpty() ? QStringLiteral("main") : section.dataset);
    // Rows repeat only when the section names its own dataset and has a row band; a section on
    // "main" prints its header, titles and footer once.
    const int count = (rows && !section.dataset.isEmpty() && section.row) ? int(rows->rows.size()) : 0;
    const RowContext sectionContext(data, rows, 0, 1);
    for (const QList<Band> *bands : {&section.header, &section.columnTitles})
        for (const Band &band : *bands)
            pages.place(band, sectionContext, band.keepWithNext || count > 0);
    if (!section.columnTitles.isEmpty())
        pages.repeatTitles(section.columnTitles, sectionContext);

    QVariant group;
    for (int i = 0; i < count; ++i) {
        const RowContext context(data, rows, i, i + 1);
        if (section.groupHeader) {
            const QVariant value = context.value(section.groupField);
            // A group header is placed for the first row and whenever the group field's value
            // changes, and it is kept with that row.
            if (i == 0 || value != group)
                pages.place(*section.groupHeader, context, true);
            group = value;
        }
        pages.place(*section.row, context, section.row->keepWithNext);
    }
    for (const Band &band : section.footer)
        pages.place(band, sectionContext, band.keepWithNext);
    // Stops the titles here so the next section does not inherit them.
    pages.stopRepeating();
}

} // namespace

Document LayoutReport(const Template &tmpl, const ReportData &data)
{
    Document doc;
    doc.landscape = tmpl.landscape;
    doc.marginMm = tmpl.marginMm;
    doc.pageFooter = tmpl.pageFooter;
    doc.variables = data.variables;
    doc.variableNames = tmpl.variables;
    Paginator pages(tmpl, data, &doc);
    for (const Section &section : tmpl.sections)
        layoutSection(section, data, pages);
    // Places any bands still pending because the last band asked to stay with a next one.
    pages.flush();
    return doc;
}

} // namespace report
