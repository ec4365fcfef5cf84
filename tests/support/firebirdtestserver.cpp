/*
 * Runs a private Firebird server process for one test on Linux. The constructor fixes the port.
 * start() builds a root folder inside the temporary directory by linking and copying installed
 * files, writes firebird.conf and databases.conf, creates the security database and the SYSDBA
 * password through three isql-fb runs, and then launches /usr/sbin/firebird and polls its port.
 * isql-fb and the server share one environment that points FIREBIRD and FIREBIRD_LOCK into that
 * folder. Each failure stores its text in m_error and makes start() return false. stop() ends the
 * process, and the destructor calls it.
 */
#include "firebirdtestserver.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString libDir = QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0");

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    // True only when the file opens and every byte of content is written.
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// Asks the system for a free loopback port.
int freePort()
{
    // Binding to port 0 (sin_port is zeroed by a{}) lets the kernel pick a loopback port, which
    // getsockname reads back. 0 is returned if bind or getsockname fails.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

bool portAnswers(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

} // namespace

// With port 0 the kernel chooses the port. If that fails, m_port stays 0 and start() refuses to
// run.
FirebirdTestServer::FirebirdTestServer(int port) : m_port(port ? port : freePort()) {}

FirebirdTestServer::~FirebirdTestServer() { stop(); }

namespace {
QProcessEnvironment serverEnvironment(const QString &dir)
{
    // Copies the system environment and points the Firebird root and lock folders into the test
    // folder. isql-fb and the server therefore read the same configuration and security database.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), dir + QStringLiteral("/root"));
    env.insert(QStringLiteral("FIREBIRD_LOCK"), dir + QStringLiteral("/lock"));
    return env;
}

} // namespace

bool FirebirdTestServer::runIsql(const QStringList &args, const QByteArray &input)
{
    QProcess isql;
    isql.setProcessEnvironment(serverEnvironment(dir()));
    // -q is always passed first, and the SQL goes to stdin. Closing the write channel ends isql's
    // input. The run waits up to 60 s and fails on a crash or a nonzero exit, with stderr kept as
    // the error.
    isql.start(QStringLiteral("isql-fb"), QStringList{QStringLiteral("-q")} + args);
    if (!isql.waitForStarted()) {
        m_error = QStringLiteral("isql-fb does not start");
        return false;
    }
    isql.write(input);
    isql.closeWriteChannel();
    isql.waitForFinished(60000);
    if (isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0) {
        m_error = QStringLiteral("isql-fb: ") + QString::fromLocal8Bit(isql.readAllStandardError());
        return false;
    }
    return true;
}

bool FirebirdTestServer::start()
{
    // A failed temporary folder or a port of 0 stops the start before anything is written.
    if (!m_dir.isValid() || m_port == 0) {
        m_error = QStringLiteral("no temporary folder or free port");
        return false;
    }
    if (!QFile::exists(QStringLiteral("/usr/sbin/firebird"))) {
        m_error = QStringLiteral("/usr/sbin/firebird is not installed");
        return false;
    }
    const QString d = dir();
    QDir().mkpath(d + QStringLiteral("/root/intl"));
    QDir().mkpath(d + QStringLiteral("/lock"));
    // Plugins, libraries and messages are symlinked from the installed folder, and link failures
    // are not checked.
    for (const char *name : {"plugins", "UDF", "lib", "firebird.msg", "plugins.conf"})
        QFile::link(libDir + QLatin1Char('/') + QLatin1String(name), d + QStringLiteral("/root/") + QLatin1String(name));
    // The charset library must be a real copy: a symlinked intl/ leaves the
    // server without WIN1250.
    for (const char *name : {"libfbintl.so", "fbintl.conf"})
        QFile::copy(libDir + QStringLiteral("/intl/") + QLatin1String(name), d + QStringLiteral("/root/intl/") + QLatin1String(name));
    const QString security = d + QStringLiteral("/security3.fdb");
    const bool written =
        writeFile(d + QStringLiteral("/root/firebird.conf"),
                  QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\nSecurityDatabase = %2\nServerMode = Super\n")
                      .arg(m_port)
                      .arg(security)
                      .toUtf8())
        && writeFile(d + QStringLiteral("/root/databases.conf"),
                     QStringLiteral("security.db = %1\n{\n RemoteAccess = false\n}\n").arg(security).toUtf8());
    if (!written) {
        m_error = QStringLiteral("cannot write the server configuration");
        return false;
    }
    // The three runs must go in this order: create the security database, load the security.sql
    // schema into it, then create SYSDBA with the test password through the Srp plugin and commit.
    // The first failure returns false with runIsql's error.
    if (!runIsql({}, "create database '" + security.toUtf8() + "';\n")
        || !runIsql({QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-i"),
                     QStringLiteral("/usr/share/firebird/3.0/security.sql"), security},
                    {})
        || !runIsql({QStringLiteral("-user"), QStringLiteral("SYSDBA"), security},
                    "create or alter user SYSDBA password '" + password().toUtf8() + "' using plugin Srp;\ncommit;\n"))
        return false;
    m_server.setProcessEnvironment(serverEnvironment(d));
    // Server stdout and stderr both go to server.out in the test folder.
    m_server.setStandardOutputFile(d + QStringLiteral("/server.out"));
    m_server.setStandardErrorFile(d + QStringLiteral("/server.out"));
    m_server.start(QStringLiteral("/usr/sbin/firebird"), {});
    // The port is polled for up to 10 s. On failure the process is stopped so that it does not
    // outlive the object.
    if (!m_server.waitForStarted() || !waitForPort(10000)) {
        m_error = QStringLiteral("the server does not answer on port %1").arg(m_port);
        stop();
        return false;
    }
    return true;
}

bool FirebirdTestServer::waitForPort(int milliseconds)
{
    // Polls every 50 ms. It returns false at once if the server process has exited, without
    // waiting out the time.
    for (int waited = 0; waited < milliseconds; waited += 50) {
        if (portAnswers(m_port))
            return true;
        if (m_server.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(50);
    }
    return false;
}

void FirebirdTestServer::stop()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    // terminate() is tried first with a 10 s wait, then kill() with 3 s more.
    m_server.terminate();
    if (!m_server.waitForFinished(10000)) {
        m_server.kill();
        m_server.waitForFinished(3000);
    }
}

bool FirebirdTestServer::isRunning() const { return m_server.state() == QProcess::Running; }

// A TCP connection through localhost on the chosen port as SYSDBA with the test password.
// databasePath is a path on the server side.
ConnectParams FirebirdTestServer::connectParams(const QString &databasePath) const
{
    ConnectParams p;
    p.embedded = false;
    p.host = QStringLiteral("localhost");
    p.port = QString::number(m_port);
    p.database = databasePath;
    p.user = QStringLiteral("SYSDBA");
    p.password = password();
    return p;
}
