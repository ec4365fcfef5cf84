/*
 * Creates an embedded database in its own temporary folder at construction. An FbError is kept as
 * text for isValid() instead of being thrown. The destructor detaches and ignores FbError.
 * runScript commits the whole script in one transaction and returns the error text, or an empty
 * string on success.
 */
#include "tempdatabase.h"

#include "errors.h"
#include "fberror.h"

TempDatabase::TempDatabase(const QString &fileName) : m_connection(std::make_unique<Connection>())
{
    PrepareLockDirectory();
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    m_params.embedded = true;
    m_params.database = m_dir.filePath(fileName);
    try {
        m_connection->create(m_params);
    } catch (const FbError &e) {
        m_error = e.message();
    }
}

TempDatabase::~TempDatabase()
{
    try {
        m_connection->detach();
    } catch (const FbError &) {
        // The folder goes anyway.
    }
}

QString TempDatabase::runScript(const QString &script)
{
    try {
        Transaction tr(*m_connection);
        tr.executeScript(script);
        tr.commit();
        return QString();
    } catch (const std::exception &e) {
        return ExceptionText(e);
    }
}
