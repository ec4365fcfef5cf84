/*
 * Shows a laid-out report one page at a time as an image, with buttons for page moves, a zoom
 * list, printing, PDF export and closing. The page and zoom setters store their value and call
 * render, which redraws the page label and the page image; the constructor builds all widgets
 * before its one call to render.
 */
#include "report_preview.h"
#include "print_document.h"
#include "report_render.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QToolButton *button(QWidget *parent, const QString &text, const QString &hint)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(hint);
    return b;
}
const int ZoomPercents[] = {50, 75, 100, 150, 200};
} // namespace

TReportPreview::TReportPreview(const report::Document &doc, const QString &title, QWidget *parent)
    : QDialog(parent), m_doc(doc), m_title(title)
{
    setWindowTitle(QStringLiteral("Podgląd wydruku - ") + title);
    auto *first = button(this, QStringLiteral("|<"), QStringLiteral("Pierwsza strona"));
    auto *prev = button(this, QStringLiteral("<"), QStringLiteral("Poprzednia strona"));
    auto *next = button(this, QStringLiteral(">"), QStringLiteral("Następna strona"));
    auto *last = button(this, QStringLiteral(">|"), QStringLiteral("Ostatnia strona"));
    auto *print = button(this, QStringLiteral("&Drukuj"), QStringLiteral("Drukuj"));
    auto *pdf = button(this, QStringLiteral("&Eksport do PDF"), QStringLiteral("Zapisz wydruk w pliku PDF"));
    auto *close = button(this, QStringLiteral("&Zamknij"), QStringLiteral("Zamknij podgląd"));
    m_zoomBox = new QComboBox(this);
    // Each percent is stored as the item's data as a factor, e.g. 150 as 1.5, which setZoom
    // receives.
    for (int percent : ZoomPercents)
        m_zoomBox->addItem(QStringLiteral("%1 %").arg(percent), percent / 100.0);
    m_zoomBox->setCurrentIndex(m_zoomBox->findData(1.0));
    m_pageLabel = new QLabel(this);

    connect(first, &QToolButton::clicked, this, [this] { setPage(0); });
    connect(prev, &QToolButton::clicked, this, [this] { setPage(m_page - 1); });
    connect(next, &QToolButton::clicked, this, [this] { setPage(m_page + 1); });
    connect(last, &QToolButton::clicked, this, [this] { setPage(m_doc.pageCount() - 1); });
    connect(print, &QToolButton::clicked, this, [this] { PrintDocument(m_doc, m_title, this); });
    connect(pdf, &QToolButton::clicked, this, [this] { ExportPdf(m_doc, m_title, this); });
    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    // Connected after the initial choice, so selecting 100 % does not trigger a render before the
    // page label exists.
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { setZoom(m_zoomBox->itemData(index).toDouble()); });

    auto *tools = new QHBoxLayout;
    for (QWidget *w : QList<QWidget *>{first, prev, m_pageLabel, next, last, m_zoomBox, print, pdf})
        tools->addWidget(w);
    tools->addStretch();
    tools->addWidget(close);
    m_image = new QLabel;
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_image);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(m_scroll);
    resize(900, 700);
    render();
}

QString TReportPreview::pageText() const
{
    return QStringLiteral("Strona %1 z %2").arg(m_page + 1).arg(m_doc.pageCount());
}

void TReportPreview::setPage(int page)
{
    // The upper bound is kept at least 0 so std::clamp gets lo ≤ hi for an empty document; with
    // three pages, -1 becomes 0 and 3 becomes 2.
    m_page = std::clamp(page, 0, std::max(0, m_doc.pageCount() - 1));
    render();
}

void TReportPreview::setZoom(double zoom)
{
    m_zoom = zoom;
    render();
}

void TReportPreview::render()
{
    m_pageLabel->setText(pageText());
    // With no pages only the label is updated and no page is rendered.
    if (m_doc.pageCount() == 0)
        return;
    // The page is rendered at the screen's logical DPI times the zoom, e.g. 96 × 1.5 = 144; 96 is
    // used when the dialog has no screen.
    const double dpi = (screen() ? screen()->logicalDotsPerInch() : 96.0) * m_zoom;
    m_image->setPixmap(QPixmap::fromImage(report::RenderPageImage(m_doc, m_page, dpi)));
    // Resizes the label to the new pixmap so the scroll area's range follows page and zoom.
    m_image->adjustSize();
}
