#pragma once
// Lays a template out over its data into pages, before anything is painted,
// so that every page knows the total number of pages.
//   Document doc = LayoutReport(tmpl, data);
//   doc.pageCount();
#include "report_data.h"
#include "text_block.h"
#include <QRectF>
#include <QSizeF>
#include <memory>

namespace report {

struct PlacedCell {
    QRectF rect;                                // page units
    int frames = FrameAll;
    std::shared_ptr<const TextBlock> text;
};

struct Page {
    QList<PlacedCell> cells;
};

struct Document {
    bool landscape = false;
    double marginMm = 10;
    QList<Page> pages;
    std::optional<Band> pageFooter;
    QHash<QString, QString> variables;           // for "[Name]" in the footer
    QStringList variableNames;

    int pageCount() const { return int(pages.size()); }
    QSizeF pageSizeUnits() const;
    // Every text of a page, in order of placement (for checks).
    QStringList pageTexts(int page) const;
};

Document LayoutReport(const Template &tmpl, const ReportData &data);

// Replaces "[Name]" for each name given with its value.
QString SubstituteVariables(QString text, const QStringList &names, const QHash<QString, QString> &values);

// Lays a band out at (x, y) for one row; returns its height.
double PlaceBand(const Band &band, const RowContext &context, const QStringList &variableNames,
                 QPointF origin, QList<PlacedCell> *out);

} // namespace report
