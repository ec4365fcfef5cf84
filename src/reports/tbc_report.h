#pragma once
// The data side of every printout: its main query and keys, its linked
// lists, its variables and its template. The report window (TbcPrintDlg)
// and marvolen-admin drive it:
//   auto r = CreateReport("TprtTabelaB");
//   r->setParam("ltb_id", 1234);
//   r->setVariable("Gmina", "Gniezno");
//   report::ReportData data = r->openData(conn);
//   if (!TbcReport::hasRows(data)) ShowInfo(TbcReport::noDataText());
//   report::Document doc = r->prepare(data);
#include "records.h"
#include "report_layout.h"
#include <QStringList>
#include <QVariantMap>
#include <memory>

class Connection;

enum class ReportVariables { Gmina, Attachment, Source };

// The three lines printed side by side at the top of every report ("HdrLn1" to
// "HdrLn3"). Nothing in the system fills them, so they print empty.
struct TrNagWyd {
    QString HdrLn1, HdrLn2, HdrLn3;
};
// A new record: lines that are all blank become empty.
TrNagWyd NewNagWyd(const TrNagWyd &lines = {});

class TbcReport {
public:
    TbcReport(QString className, QString caption, QStringList keys, bool landscape,
              ReportVariables variables = ReportVariables::Gmina);
    virtual ~TbcReport() = default;

    const QString &className() const { return m_className; }
    const QString &caption() const { return m_caption; }
    const QStringList &keys() const { return m_keys; }
    QStringList variableNames() const;

    // Throws UserError for a key or variable the report does not have.
    void setParam(const QString &key, int value);
    void setVariable(const QString &name, const QString &value);
    void setPodmiot(const TrPodmiot &podmiot);                  // PdmNazwa, PdmAdres, PdmRegon, PdmTelFaks
    void setRokPolrocze(const QString &rok, const QString &polrocze);

    // Runs the main query (and the linked lists) with the keys set.
    report::ReportData openData(Connection &connection) const;
    report::Document prepare(const report::ReportData &data) const;
    static bool hasRows(const report::ReportData &data);
    static QString noDataText();

protected:
    struct Linked {
        QString dataset;
        QString sql;  // uses the report's keys
    };
    virtual QString mainSql() const = 0;
    virtual QList<Linked> linkedQueries() const { return {}; }
    // Fills calculated columns of the main rows (permit texts).
    virtual void calculate(QueryResult &) const {}
    // The sections after the header lines.
    virtual QList<report::Section> body(double width) const = 0;
    // A value of the program's own that the queries take as a parameter.
    void bindFixed(const QString &name, const QVariant &value) { m_fixed.insert(name, value); }

private:
    QString m_className;
    QString m_caption;
    QStringList m_keys;
    bool m_landscape;
    ReportVariables m_variableSet;
    QVariantMap m_params;
    QVariantMap m_fixed;
    TrNagWyd m_nagWyd = NewNagWyd();
    QHash<QString, QString> m_variables;
};

// Appends a calculated text column to query rows.
void AddColumn(QueryResult &rows, const QString &name, const std::function<QString(int row)> &value);
