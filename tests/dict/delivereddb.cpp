/*
 * Creates a database file in the object's temporary folder, attaches a connection and builds the
 * dictionary module over it. Any exception along the way is kept as error text instead of escaping
 * the constructor.
 */
#include "delivereddb.h"

#include "app/schema/database_creator.h"
#include "errors.h"

DeliveredDatabase::DeliveredDatabase()
    : m_connection(std::make_unique<Connection>())
{
    ConnectParams params;
    params.database = m_dir.filePath(QStringLiteral("dict.fdb"));
    try {
        CreateDatabase(params, 7, QStringLiteral("test-admin"));
        m_connection->attach(params);
        m_dict = std::make_unique<TdmfDict>(*m_connection);
    } catch (const std::exception &e) {
        m_error = ExceptionText(e);
    }
}

DeliveredDatabase::~DeliveredDatabase()
{
    // The module goes first, while its connection is still attached.
    m_dict.reset();
    try {
        m_connection->detach();
    } catch (const std::exception &) {
        // the folder goes anyway
    }
}
