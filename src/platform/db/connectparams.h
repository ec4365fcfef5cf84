#pragma once
// Where the database is and how to log in. The connection string follows the
// Firebird syntax: embedded -> the path alone; a server on port 3050 (or no
// port) -> "host:path"; any other port -> "host/port:path".
#include <QString>

struct ConnectParams {
    bool embedded = true;
    QString host;
    QString port;          // decimal text, as the configuration file holds it
    QString database;      // file path as the engine (or the server) sees it
    QString user = QStringLiteral("SYSDBA");
    QString password;

    QString connectionString() const;
};

// The four-line Polish message shown when connecting fails, ending with the
// engine's own text.
QString ConnectionFailureText(const QString &engineText);
