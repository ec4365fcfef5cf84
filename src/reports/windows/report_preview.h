#pragma once
// The preview of a laid-out report: pages at a chosen zoom (100 % at first),
// page navigation, printing and PDF export.
#include "report_layout.h"
#include <QDialog>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

class TReportPreview : public QDialog {
    Q_OBJECT
public:
    TReportPreview(const report::Document &doc, const QString &title, QWidget *parent = nullptr);

    int page() const { return m_page; }
    double zoom() const { return m_zoom; }
    QString pageText() const;  // "Strona N z M"

public slots:
    void setPage(int page);    // 0-based, clamped
    void setZoom(double zoom); // 1.0 = 100 %

private:
    void render();

    const report::Document &m_doc;
    QString m_title;
    int m_page = 0;
    double m_zoom = 1.0;
    QLabel *m_image = nullptr;
    QLabel *m_pageLabel = nullptr;
    QScrollArea *m_scroll = nullptr;
    QComboBox *m_zoomBox = nullptr;
};
