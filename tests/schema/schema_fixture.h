#pragma once
// A database created by the program at a chosen schema version, in a
// temporary folder, attached for the test.
//   CreatedDatabase db;
//   QVERIFY2(db.create(5), qPrintable(db.error()));
//   db.connection().execute(...);
#include "connection.h"
#include <QTemporaryDir>
#include <memory>

class CreatedDatabase {
public:
    CreatedDatabase();
    ~CreatedDatabase();

    bool create(int version, const QString &adminPassword = QStringLiteral("tajne"));
    const QString &error() const { return m_error; }
    Connection &connection() { return *m_connection; }
    const ConnectParams &params() const { return m_params; }

    // Value of the first column of the first row (for counts and single values).
    QVariant value(const QString &sql, const QVariantMap &params = {});
    int count(const QString &sql, const QVariantMap &params = {});
    // Columns of a table, lower case ("" when it does not exist).
    QStringList columns(const QString &table);

private:
    QTemporaryDir m_dir;
    ConnectParams m_params;
    std::unique_ptr<Connection> m_connection;
    QString m_error;
};
