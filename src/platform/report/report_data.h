#pragma once
// The rows and values a printout is made from, and what a cell sees of them.
// Datasets are query results held in memory ("main" and any linked lists);
// tests build them by hand.
//   RowContext ctx(data, data.dataset("main"), 0, 1);
//   ctx.text("kwota", Format::Dec2Grouped)  -> "1 233,19"
//   ctx.sum("kwota")                        -> sum over every row of the dataset
#include "report_template.h"
#include "columninfo.h"
#include <QHash>

namespace report {

struct ReportData {
    QHash<QString, QueryResult> datasets;   // by name, "main" for the main query
    QHash<QString, QString> variables;      // answered by name; unset = empty

    const QueryResult *dataset(const QString &name) const;
    QString variable(const QString &name) const { return variables.value(name); }
};

class RowContext {
public:
    RowContext(const ReportData &data, const QueryResult *rows, int row, int line)
        : m_data(data), m_rows(rows), m_row(row), m_line(line) {}

    QVariant value(const QString &field) const;
    double number(const QString &field) const;
    QString text(const QString &field, Format format = Format::Text) const;
    double sum(const QString &field) const;  // over every row of this dataset
    QString variable(const QString &name) const { return m_data.variable(name); }
    int line() const { return m_line; }
    const ReportData &data() const { return m_data; }

private:
    const ReportData &m_data;
    const QueryResult *m_rows;
    int m_row;
    int m_line;
};

double ToDouble(const QVariant &value);
// The printed text of a value; null prints empty.
QString FormatValue(const QVariant &value, Format format);
QString FormatAmount(double value, Format format);

} // namespace report
