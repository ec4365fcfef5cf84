#pragma once
// A private Firebird server for one test: its own root folder, security
// database (SYSDBA with a test-only password), lock folder and a loopback
// port; stopped and removed with the object.
//   FirebirdTestServer server;
//   if (!server.start()) QSKIP(qPrintable(server.error()));
//   ConnectParams p = server.connectParams(server.dir() + "/remote.fdb");
#include "connectparams.h"
#include <QProcess>
#include <QTemporaryDir>

class FirebirdTestServer {
public:
    explicit FirebirdTestServer(int port = 0); // 0 = a free port from 3051 up
    ~FirebirdTestServer();

    bool start();
    void stop();
    bool isRunning() const;
    const QString &error() const { return m_error; }
    int port() const { return m_port; }
    QString dir() const { return m_dir.path(); }
    ConnectParams connectParams(const QString &databasePath) const;
    static QString password() { return QStringLiteral("test-only"); }

private:
    bool runIsql(const QStringList &args, const QByteArray &input);
    bool waitForPort(int milliseconds);

    QTemporaryDir m_dir;
    QProcess m_server;
    int m_port;
    QString m_error;
};
