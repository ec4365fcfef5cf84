/*
 * Runs a schema script statement by statement, each in its own transaction. Plain SQL is executed
 * directly, while @load and @fill lines are parsed into directives and handed to the data loader
 * with the runner's version. Before anything runs, the script must @load every data file that has
 * rows for this version. In Resumable mode, a journal table records each finished statement number
 * in that statement's own transaction. A rerun skips the recorded numbers, and the version's
 * journal rows are deleted once the whole script has run.
 */
#include "script_runner.h"

#include "connection.h"
#include "data_file.h"
#include "data_loader.h"
#include "errors.h"
#include "schema_resources.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// The table is created unquoted, so RDB$RELATIONS holds its name in upper case; that is why the
// lookup uses toUpper.
const QString kJournal = QStringLiteral("db_ver_postep");

struct Directive {
    QString verb;        // "load" or "fill"; empty for SQL
    QString table;
    QStringList columns;
};

Directive ParseDirective(const QString &statement)
{
    // Group 1 is the verb, group 2 the table and group 3 the rest, which may span lines. For
    // example, "@fill lata a, B" gives verb fill, table lata and columns a and b.
    static const QRegularExpression form(
        QStringLiteral("^@(load|fill)\\s+([A-Za-z0-9_]+)\\s*(.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    Directive d;
    // A statement that does not start with "@" is SQL and gets an empty verb.
    if (!statement.startsWith(QLatin1Char('@')))
        return d;
    const auto m = form.match(statement);
    if (!m.hasMatch())
        throw UserError(QStringLiteral("Nieznane polecenie skryptu: %1").arg(statement));
    d.verb = m.captured(1);
    d.table = m.captured(2).toLower();
    for (const QString &column : m.captured(3).split(QLatin1Char(','), Qt::SkipEmptyParts))
        d.columns << column.trimmed().toLower();
    // load must have no columns and fill must have at least one, so both "@load lata x" and "@fill
    // lata" throw.
    if ((d.verb == QLatin1String("fill")) == d.columns.isEmpty())
        throw UserError(QStringLiteral("Błędne polecenie skryptu: %1").arg(statement));
    return d;
}

void EnsureJournal(Connection &connection)
{
    const QVariant found = connection.queryValue(
        QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :t"),
        {{QStringLiteral("t"), kJournal.toUpper()}});
    // The code takes an invalid result to mean no row, which means the journal table does not
    // exist yet.
    if (found.isValid())
        return;
    // The primary key on (version, number) keeps the numbers of different steps apart and rejects
    // recording one statement twice.
    connection.execute(QStringLiteral(
        "CREATE TABLE db_ver_postep (dvp_wersja INTEGER NOT NULL, dvp_nr INTEGER NOT NULL, "
        "CONSTRAINT PK_db_ver_postep PRIMARY KEY (dvp_wersja, dvp_nr))"));
}

// The numbers are indexes into the split statement list, so the script must split the same way
// between a failed run and its retry.
QSet<int> FinishedStatements(Connection &connection, int version)
{
    QSet<int> done;
    const QueryResult r = connection.query(
        QStringLiteral("SELECT dvp_nr FROM db_ver_postep WHERE dvp_wersja = :v"),
        {{QStringLiteral("v"), version}});
    for (const QVariantList &row : r.rows)
        done.insert(row.first().toInt());
    return done;
}

// Tables that the script loads with @load.
QStringList LoadedTables(const QStringList &statements)
{
    QStringList tables;
    for (const QString &statement : statements) {
        const Directive d = ParseDirective(statement);
        if (d.verb == QLatin1String("load"))
            tables << d.table;
    }
    return tables;
}

} // namespace

ScriptRunner::ScriptRunner(Connection &connection, int version)
    : m_connection(connection), m_version(version)
{
}

void ScriptRunner::checkDataFilesCovered(const QStringList &statements) const
{
    // A data file with rows for this version that the script does not @load throws before any
    // statement runs. For example, lata.csv with step-7 rows and a v6_v7 script without "@load
    // lata" fails here.
    const QStringList loaded = LoadedTables(statements);
    for (const QString &table : DataFileTables()) {
        // DataFile::load is reached only for tables the script does not load.
        if (!loaded.contains(table) && DataFile::load(table).hasStep(m_version))
            throw UserError(QStringLiteral("Plik danych data/%1.csv ma wiersze wersji %2, których skrypt tej wersji nie wczytuje.")
                                .arg(table).arg(m_version));
    }
}

void ScriptRunner::run(const QString &script, Mode mode)
{
    const QStringList statements = SplitSqlScript(script);
    checkDataFilesCovered(statements);
    QSet<int> done;
    // Once mode touches no journal: done stays empty and every statement runs.
    if (mode == Resumable) {
        EnsureJournal(m_connection);
        done = FinishedStatements(m_connection, m_version);
    }
    for (int i = 0; i < statements.size(); ++i) {
        if (!done.contains(i))
            runStatement(statements[i], i, mode);
    }
    // Clearing this version's rows after a full run leaves no stale numbers for a later run of the
    // same version.
    if (mode == Resumable)
        m_connection.execute(QStringLiteral("DELETE FROM db_ver_postep WHERE dvp_wersja = :v"),
                             {{QStringLiteral("v"), m_version}});
}

void ScriptRunner::runStatement(const QString &statement, int number, Mode mode)
{
    const Directive d = ParseDirective(statement);
    // The journal insert below shares this transaction, so the statement and its record commit
    // together or not at all.
    Transaction tr(m_connection);
    if (d.verb == QLatin1String("load"))
        LoadDataRows(tr, DataFile::load(d.table), m_version);
    else if (d.verb == QLatin1String("fill"))
        FillDataColumns(tr, DataFile::load(d.table), m_version, d.columns);
    else
        tr.execute(statement);
    if (mode == Resumable)
        tr.execute(QStringLiteral("INSERT INTO db_ver_postep (dvp_wersja, dvp_nr) VALUES (:v, :n)"),
                   {{QStringLiteral("v"), m_version}, {QStringLiteral("n"), number}});
    tr.commit();
}
