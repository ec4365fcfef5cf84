#pragma once
// A fresh embedded database in a temporary folder, removed with the object.
//   TempDatabase db;                       // QVERIFY(db.isValid()) in the test
//   db.connection().execute("CREATE TABLE t (a INTEGER)");
//   QCOMPARE(db.runScript("CREATE TABLE ...; INSERT ...;"), QString());
//   db.params();                           // to attach a second Connection
#include "connection.h"
#include <QTemporaryDir>
#include <memory>

class TempDatabase {
public:
    explicit TempDatabase(const QString &fileName = QStringLiteral("test.fdb"));
    ~TempDatabase();

    bool isValid() const { return m_error.isEmpty(); }
    const QString &error() const { return m_error; } // why creating failed
    Connection &connection() { return *m_connection; }
    // Runs an SQL script in one transaction (see Transaction::executeScript);
    // returns the error text, empty on success.
    QString runScript(const QString &script);
    const ConnectParams &params() const { return m_params; }
    QString path() const { return m_params.database; }
    QString dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    ConnectParams m_params;
    std::unique_ptr<Connection> m_connection;
    QString m_error;
};
