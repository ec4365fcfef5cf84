#pragma once
// A fresh database at the current schema version with one statement whose
// every area has rows, inserted by SQL; reports render from it to PDF.
#include "connection.h"
#include "tbc_report.h"
#include <QTemporaryDir>
#include <memory>

class ReportFixture {
public:
    ReportFixture();
    bool isValid() const { return m_error.isEmpty(); }
    const QString &error() const { return m_error; }
    Connection &connection() { return *m_connection; }
    const ConnectParams &params() const { return m_params; }
    QString dir() const { return m_dir.path(); }

    // Keys of the fixture rows.
    static constexpr int StatementId = 5000;
    int voivodeship();
    // Adds n selectively stored wastes to the landfill.
    void addWastes(int count);

    // Renders the report to a PDF in the fixture's folder and returns its text
    // (blanks squeezed); empty when the report has no rows.
    QString render(TbcReport &report, QString *pdfPath = nullptr);

private:
    void insertRows();
    QTemporaryDir m_dir;
    ConnectParams m_params;
    std::unique_ptr<Connection> m_connection;
    QString m_error;
};
