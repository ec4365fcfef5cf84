#pragma once
// A database at the current schema version with every delivered row, in a
// temporary folder, attached, with the program's dictionary module over it;
// removed with the object.
#include "connection.h"
#include "dict/dmdict.h"
#include <QTemporaryDir>
#include <memory>

class DeliveredDatabase {
public:
    DeliveredDatabase();
    ~DeliveredDatabase();
    bool isValid() const { return m_error.isEmpty(); }
    const QString &error() const { return m_error; }
    Connection &connection() { return *m_connection; }
    TdmfDict &dict() { return *m_dict; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<TdmfDict> m_dict;
    QString m_error;
};
