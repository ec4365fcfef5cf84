#pragma once
// What a printout is made of: sections of bands, each band a grid of framed
// cells. Report classes build a Template; ReportLayout turns it into pages.
//
//   Band head({10, 60, 30});                       // column widths in mm
//   head.label(0, 0, "Lp.").label(1, 0, "Gmina").label(2, 0, "Kwota [zł]");
//   Band row({10, 60, 30});
//   row.lineNumber(0).field(1, "gm_nazwa").field(2, "kwota", Format::Dec2Grouped);
//   Section s; s.header = {head}; s.row = row;
//
// Cell texts may hold "[Name]" for a declared variable, "[PAGE#]" and
// "[TOTALPAGES#]" (page footer), line breaks, and "<sup>…</sup>" for a
// raised small text.
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>
#include <optional>

namespace report {

class RowContext;

enum Frame { NoFrame = 0, FrameLeft = 1, FrameRight = 2, FrameTop = 4, FrameBottom = 8,
             FrameSides = FrameLeft | FrameRight, FrameAll = 15 };

// How a number prints. AsIs is the value's own text (no fixed decimals).
enum class Format { Text, AsIs, Integer, Dec1, Dec2, Dec3, Dec2Grouped, Dec3Grouped };

struct Style {
    double points = 8;
    bool bold = false;
    bool italic = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    int frames = FrameAll;

    Style &size(double pt) { points = pt; return *this; }
    Style &setBold(bool on = true) { bold = on; return *this; }
    Style &setItalic(bool on = true) { italic = on; return *this; }
    Style &aligned(Qt::Alignment a) { align = a; return *this; }
    Style &framed(int f) { frames = f; return *this; }
};

// Preset styles: column titles centred, texts left, numbers right.
Style TitleStyle();
Style TextStyle();
Style NumberStyle();
Style PlainStyle(); // no frame, left

using CellFunction = std::function<QString(const RowContext &)>;

struct Cell {
    int col = 0, span = 1, row = 0, rowSpan = 1;
    QString text;       // literal text (variables substituted)
    QString field;      // else: the value of this field of the current row
    Format format = Format::Text;
    CellFunction calc;  // else: a computed text
    bool lineNumber = false; // else: the running line number of the data band
    Style style;
};

// A grid of cells over fixed column widths; each grid row is as tall as its
// tallest cell (cells spanning rows share the extra height).
class Band {
public:
    Band() = default;
    explicit Band(QList<double> columnWidthsMm) : columns(std::move(columnWidthsMm)) {}

    Band &label(int col, int row, const QString &text, Style style = TitleStyle(), int span = 1, int rowSpan = 1);
    Band &field(int col, const QString &field, Format format = Format::Text, Style style = {});
    Band &calc(int col, CellFunction function, Style style = TextStyle(), int span = 1);
    Band &lineNumber(int col, Style style = NumberStyle());
    Band &add(Cell cell);
    // One row of column numbers: the texts given, one per column.
    static Band numbers(QList<double> columnWidthsMm, const QStringList &texts);
    // One cell over the whole width.
    static Band line(double widthMm, const QString &text, Style style);

    double width() const;
    int rowCount() const;

    QList<double> columns;
    QList<Cell> cells;
    double minRowHeightMm = 0;
    double spaceBeforeMm = 0;
    bool keepWithNext = false; // never ends a page: moves to the next page with the band after it
};

// Bands printed once (header), the column titles, then once per row of a
// dataset, then once (footer). The column titles print again at the top of
// every later page that the section's rows or footer continue on.
// A section without a dataset prints its bands over the first main row.
struct Section {
    QString dataset;            // "" = static section; "main" = the report's main rows
    QList<Band> header;
    QList<Band> columnTitles;
    QString groupField;         // a change of this field prints groupHeader before the row
    std::optional<Band> groupHeader;
    std::optional<Band> row;
    QList<Band> footer;
};

struct Template {
    bool landscape = false;
    double marginMm = 10;
    QStringList variables;      // names that "[Name]" may refer to
    QList<Section> sections;
    std::optional<Band> pageFooter;

    double contentWidthMm() const { return (landscape ? 297.0 : 210.0) - 2 * marginMm; }
};

// "Strona [PAGE#] z [TOTALPAGES#]" right-aligned over the content width.
Band StandardPageFooter(double widthMm);

} // namespace report
