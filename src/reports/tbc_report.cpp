/*
 * Runs every printout the same way: keys and variables are checked against the report's own lists
 * as they are set, openData runs the main and linked statements each with only the parameters it
 * names, lets the subclass add calculated columns and gathers the variables, and prepare puts the
 * header lines and the subclass's body into a template with the standard footer. Set keys and
 * variables before openData and hand its result to prepare.
 */
#include "tbc_report.h"
#include "connection.h"
#include "errors.h"
#include "report_parts.h"
#include <QRegularExpression>

namespace {
const QStringList HeaderLines{QStringLiteral("HdrLn1"), QStringLiteral("HdrLn2"), QStringLiteral("HdrLn3")};

// The parameters that one statement names.
QVariantMap paramsOf(const QString &sql, const QVariantMap &all)
{
    QVariantMap used;
    // Matches ":key" as a whole word, so the key "skod" is not taken for the placeholder
    // ":skod_id"; keys a statement does not name are left out.
    for (auto it = all.begin(); it != all.end(); ++it)
        if (sql.contains(QRegularExpression(QStringLiteral(":%1\\b").arg(it.key()))))
            used.insert(it.key(), it.value());
    return used;
}
}

TbcReport::TbcReport(QString className, QString caption, QStringList keys, bool landscape, ReportVariables variables)
    : m_className(std::move(className)), m_caption(std::move(caption)), m_keys(std::move(keys)),
      m_landscape(landscape), m_variableSet(variables)
{
}

QStringList TbcReport::variableNames() const
{
    switch (m_variableSet) {
    case ReportVariables::Gmina:
        return QStringList{QStringLiteral("Gmina")} + HeaderLines;
    case ReportVariables::Source:
        return QStringList{QStringLiteral("IldRodzaj"), QStringLiteral("ZwsNazwa")} + HeaderLines;
    case ReportVariables::Attachment:
        return QStringList{QStringLiteral("Rok"), QStringLiteral("Polrocze"), QStringLiteral("PdmNazwa"),
                           QStringLiteral("PdmRegon"), QStringLiteral("PdmAdres"), QStringLiteral("PdmTelFaks")}
               + HeaderLines;
    }
    return HeaderLines;
}

void TbcReport::setParam(const QString &key, int value)
{
    // Only keys given to the constructor are accepted, so a misspelt key fails here instead of
    // binding nothing.
    if (!m_keys.contains(key))
        throw UserError(QStringLiteral("Wydruk %1 nie ma parametru %2.").arg(m_className, key));
    m_params.insert(key, value);
}

void TbcReport::setVariable(const QString &name, const QString &value)
{
    if (!variableNames().contains(name))
        throw UserError(QStringLiteral("Wydruk %1 nie ma zmiennej %2.").arg(m_className, name));
    m_variables.insert(name, value);
}

void TbcReport::setPodmiot(const TrPodmiot &podmiot)
{
    // Only reports built with ReportVariables::Attachment list these names; on any other report
    // the first call throws and nothing is stored.
    setVariable(QStringLiteral("PdmNazwa"), podmiot.Nazwa);
    setVariable(QStringLiteral("PdmAdres"), podmiot.Adres);
    setVariable(QStringLiteral("PdmRegon"), podmiot.Regon);
    setVariable(QStringLiteral("PdmTelFaks"), podmiot.TelefonFaks);
}

void TbcReport::setRokPolrocze(const QString &rok, const QString &polrocze)
{
    setVariable(QStringLiteral("Rok"), rok);
    setVariable(QStringLiteral("Polrocze"), polrocze);
}

report::ReportData TbcReport::openData(Connection &connection) const
{
    // Fixed values go in first, so a key of the same name replaces them.
    QVariantMap params = m_fixed;
    for (const QString &key : m_keys)
        params.insert(key, m_params.value(key));  // a key never set is null: no rows
    report::ReportData data;
    data.datasets.insert(QStringLiteral("main"), connection.query(mainSql(), paramsOf(mainSql(), params)));
    for (const Linked &linked : linkedQueries())
        data.datasets.insert(linked.dataset, connection.query(linked.sql, paramsOf(linked.sql, params)));
    // Runs after all queries, on the main rows only; the linked datasets get no calculated
    // columns.
    calculate(data.datasets[QStringLiteral("main")]);
    // Copied before the header lines, so a HdrLn value given to setVariable is replaced by the
    // header record's.
    for (auto it = m_variables.begin(); it != m_variables.end(); ++it)
        data.variables.insert(it.key(), it.value());
    // the header lines come from the header record only
    data.variables.insert(QStringLiteral("HdrLn1"), m_nagWyd.HdrLn1);
    data.variables.insert(QStringLiteral("HdrLn2"), m_nagWyd.HdrLn2);
    data.variables.insert(QStringLiteral("HdrLn3"), m_nagWyd.HdrLn3);
    return data;
}

report::Document TbcReport::prepare(const report::ReportData &data) const
{
    report::Template t;
    t.landscape = m_landscape;
    t.variables = variableNames();
    t.pageFooter = report::StandardPageFooter(t.contentWidthMm());
    t.sections.append(parts::HeaderLinesSection(t.contentWidthMm()));
    t.sections.append(body(t.contentWidthMm()));
    return report::LayoutReport(t, data);
}

bool TbcReport::hasRows(const report::ReportData &data)
{
    const QueryResult *main = data.dataset(QStringLiteral("main"));
    // Only the main dataset counts; empty linked lists beside a main row still count as having
    // rows.
    return main && !main->rows.isEmpty();
}

QString TbcReport::noDataText()
{
    return QStringLiteral("Nie znaleziono danych dla zadanych parametrów wydruku.");
}

TrNagWyd NewNagWyd(const TrNagWyd &lines)
{
    // Trimming makes lines of spaces count as blank: {" ", "", ""} becomes three empty strings,
    // while {" a", "", ""} is returned unchanged, spaces included.
    const bool blank = lines.HdrLn1.trimmed().isEmpty() && lines.HdrLn2.trimmed().isEmpty()
                       && lines.HdrLn3.trimmed().isEmpty();
    return blank ? TrNagWyd{} : lines;
}

void AddColumn(QueryResult &rows, const QString &name, const std::function<QString(int row)> &value)
{
    ColumnInfo column;
    column.name = name;
    rows.columns.append(column);
    // Calls value once per row with its index and appends the cell at the row's end, so each row
    // must already hold one cell per existing column for it to line up.
    for (int i = 0; i < rows.rows.size(); ++i)
        rows.rows[i].append(value(i));
}
