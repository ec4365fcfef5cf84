/*
 * Builds a throwaway database file in a temporary folder, using the program's own creator at a
 * chosen schema version, and keeps one attached connection for queries. The constructor only sets
 * embedded access and the file path. create() builds the file and attaches, turning any exception
 * into false plus an error text, and the query helpers need a successful create first. The
 * destructor detaches before the folder is removed.
 */
#include "schema_fixture.h"

#include "app/schema/database_creator.h"
#include "errors.h"

CreatedDatabase::CreatedDatabase() : m_connection(std::make_unique<Connection>())
{
    m_params.embedded = true;
    m_params.database = m_dir.filePath(QStringLiteral("test.fdb"));
}

CreatedDatabase::~CreatedDatabase()
{
    try {
        m_connection->detach();
    } catch (const std::exception &) {
        // The folder goes anyway.
    }
}

bool CreatedDatabase::create(int version, const QString &adminPassword)
{
    try {
        CreateDatabase(m_params, version, adminPassword);
        m_connection->attach(m_params);
        return true;
    } catch (const std::exception &e) {
        m_error = ExceptionText(e);
        return false;
    }
}

QVariant CreatedDatabase::value(const QString &sql, const QVariantMap &params)
{
    return m_connection->queryValue(sql, params);
}

int CreatedDatabase::count(const QString &sql, const QVariantMap &params)
{
    return value(sql, params).toInt();
}

// Field names are stored upper case and padded with spaces, so the table name is upper-cased and
// each name is trimmed and lowered. An unknown table gives an empty list.
QStringList CreatedDatabase::columns(const QString &table)
{
    QStringList names;
    const QueryResult r = m_connection->query(
        QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :t"),
        {{QStringLiteral("t"), table.toUpper()}});
    for (const QVariantList &row : r.rows)
        names << row.first().toString().trimmed().toLower();
    return names;
}
