#pragma once
// A database at the current schema version with every delivered row, in a
// temporary folder, attached; removed with the object.
#include "connection.h"
#include <QTemporaryDir>
#include <memory>

class DeliveredDatabase {
public:
    DeliveredDatabase();
    ~DeliveredDatabase();
    bool isValid() const { return m_error.isEmpty(); }
    const QString &error() const { return m_error; }
    Connection &connection() { return *m_connection; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Connection> m_connection;
    QString m_error;
};
