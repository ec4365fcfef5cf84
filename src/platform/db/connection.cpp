/*
 * Wraps the Firebird object API in Connection and Transaction. A Connection owns the master, util
 * and provider interfaces and at most one attachment, and each Transaction starts a snapshot
 * transaction on it. Engine exceptions are caught at each call and turned into FbError, carrying
 * the formatted message, SQLCODE, GDS codes and SQLSTATE. Connection's execute, query and prepare
 * each open a Transaction, do their work through PrepareStatement and commit. A Transaction left
 * unfinished rolls back when destroyed. Embedded opens first set up a private lock directory.
 */
#include "fbinternal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <ibase.h>
#include <stdexcept>
#include <unistd.h>

using namespace Firebird;

namespace {

// Snapshot (repeatable read), read-write, fail at once on a lock conflict.
const unsigned char snapshotTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_nowait};

} // namespace

void PrepareLockDirectory()
{
    // Root, or a user who has already chosen a lock directory, keeps the engine's default.
    if (geteuid() == 0 || qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return;
    const QString dir = QStringLiteral("/tmp/fb-lock-%1").arg(getuid());
    // The mkpath result is not checked; the ownership test below decides whether the folder can be
    // used.
    QDir().mkpath(dir);
    // Anyone may create a folder in /tmp first: the engine's lock files go only into our own.
    const QFileInfo info(dir);
    if (info.isSymLink() || !info.isDir() || info.ownerId() != getuid())
        throw FbError(QStringLiteral("Katalog blokad bazy danych %1 nie należy do bieżącego użytkownika.").arg(dir));
    // Owner and group get read, write and search rights, others none (0770).
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                   | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup);
    // Set in this process's environment, which later child processes also inherit.
    qputenv("FIREBIRD_LOCK", dir.toLocal8Bit());
}

namespace {

QList<qint64> gdsCodes(const ISC_STATUS *v)
{
    QList<qint64> codes;
    // Walks the status vector cluster by cluster. A gds cluster is tag plus code, a cstring
    // cluster is tag, length and pointer, and every other cluster is tag plus one value. Only the
    // gds codes are collected.
    for (int i = 0; v[i] != isc_arg_end;) {
        if (v[i] == isc_arg_gds) {
            codes << qint64(v[i + 1]);
            i += 2;
        } else if (v[i] == isc_arg_cstring) {
            i += 3;
        } else {
            i += 2;
        }
    }
    return codes;
}

} // namespace

FbStatus::FbStatus(IMaster *master) : raw(master->getStatus()), wrapper(raw) {}
FbStatus::~FbStatus() { raw->dispose(); }

FbError ToFbError(IUtil *util, const FbException &e)
{
    IStatus *status = e.getStatus();
    const ISC_STATUS *vector = status->getErrors();
    char text[2048];
    util->formatStatus(text, sizeof text, status);
    // The SQLSTATE buffer holds five characters plus the terminating zero.
    char state[6] = {};
    fb_sqlstate(state, vector);
    const QString message = QString::fromUtf8(text).trimmed();
    return FbError(message, int(isc_sqlcode(vector)), gdsCodes(vector), QString::fromLatin1(state, 5), message);
}

void RollbackQuietly(Connection::Impl &c, ITransaction *transaction)
{
    FbStatus st(c.master);
    try {
        // A failed rollback still releases the handle. Its error is dropped, since this runs on
        // error paths and from ~Transaction.
        transaction->rollback(&st);
    } catch (const FbException &) {
        transaction->release();
    }
}

void CommitOrRollback(Connection::Impl &c, ITransaction *transaction)
{
    FbStatus st(c.master);
    try {
        transaction->commit(&st);
    } catch (const FbException &e) {
        // The error is built from the commit's status before the rollback attempt, so the caller
        // learns why the commit failed.
        const FbError error = ToFbError(c.util, e);
        RollbackQuietly(c, transaction);
        throw error;
    }
}

IAttachment *Connection::Impl::attached() const
{
    // Engine calls reach the attachment through here, so work on a detached Connection fails with
    // FbError.
    if (!attachment)
        throw FbError(QStringLiteral("Brak połączenia z bazą danych."));
    return attachment;
}

ITransaction *Connection::Impl::startTransaction()
{
    FbStatus st(master);
    try {
        // Uses snapshotTpb: a conflicting lock fails at once instead of waiting.
        return attached()->startTransaction(&st, sizeof snapshotTpb, snapshotTpb);
    } catch (const FbException &e) {
        throw ToFbError(util, e);
    }
}

Connection::Connection() : d(std::make_unique<Impl>())
{
    d->master = fb_get_master_interface();
    d->util = d->master->getUtilInterface();
    d->provider = d->master->getDispatcher();
}

Connection::~Connection()
{
    try {
        // Detach errors are swallowed because a destructor must not throw; the provider is
        // released in every case.
        detach();
    } catch (const FbError &) {
        // The engine already reported the broken connection to its users.
    }
    d->provider->release();
}

Connection::Impl &Connection::impl() { return *d; }

namespace {

enum class Open { Attach, Create };

IAttachment *openDatabase(Connection::Impl &c, const ConnectParams &p, Open how, int pageSize)
{
    if (p.embedded)
        PrepareLockDirectory();
    FbStatus st(c.master);
    IXpbBuilder *dpb = nullptr;
    try {
        dpb = c.util->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_user_name, p.user.toUtf8().constData());
        // An empty password is not sent at all.
        if (!p.password.isEmpty())
            dpb->insertString(&st, isc_dpb_password, p.password.toUtf8().constData());
        dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
        if (p.embedded)
            dpb->insertString(&st, isc_dpb_config, "Providers=Engine12");
        // Options used only when creating: WIN1250 storage charset, the requested page size and
        // dialect 3. The client charset is UTF8 on both paths.
        if (how == Open::Create) {
            dpb->insertString(&st, isc_dpb_set_db_charset, "WIN1250");
            dpb->insertInt(&st, isc_dpb_page_size, pageSize);
            dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
        }
        const QByteArray where = p.connectionString().toUtf8();
        IAttachment *att = how == Open::Create
            ? c.provider->createDatabase(&st, where.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st))
            : c.provider->attachDatabase(&st, where.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        // The parameter buffer is disposed exactly once, here on success or in the catch block.
        dpb->dispose();
        return att;
    } catch (const FbException &e) {
        if (dpb)
            dpb->dispose();
        throw ToFbError(c.util, e);
    }
}

} // namespace

void Connection::attach(const ConnectParams &params)
{
    // Any current attachment is closed first; if that detach throws, no new database is opened.
    detach();
    d->attachment = openDatabase(*d, params, Open::Attach, 0);
    // Parameters are recorded only after the open succeeds.
    d->params = params;
}

void Connection::create(const ConnectParams &params, int pageSize)
{
    detach();
    d->attachment = openDatabase(*d, params, Open::Create, pageSize);
    d->params = params;
}

void Connection::detach()
{
    if (!d->attachment)
        return;
    IAttachment *att = d->attachment;
    // The pointer is cleared before detaching, so after a failure the Connection counts as
    // detached and the handle is released instead of kept.
    d->attachment = nullptr;
    FbStatus st(d->master);
    try {
        att->detach(&st);
    } catch (const FbException &e) {
        att->release();
        throw ToFbError(d->util, e);
    }
}

bool Connection::isAttached() const { return d->attachment != nullptr; }
const ConnectParams &Connection::params() const { return d->params; }

int Connection::execute(const QString &sql, const QVariantMap &params)
{
    // If execute throws, the Transaction's destructor rolls back; otherwise the work commits.
    Transaction tr(*this);
    const int n = tr.execute(sql, params);
    tr.commit();
    return n;
}

QueryResult Connection::query(const QString &sql, const QVariantMap &params)
{
    Transaction tr(*this);
    QueryResult r = tr.query(sql, params);
    tr.commit();
    return r;
}

QVariant Connection::queryValue(const QString &sql, const QVariantMap &params)
{
    const QueryResult r = query(sql, params);
    // An empty result gives an invalid QVariant, the same as a NULL in the first row.
    return r.rows.isEmpty() ? QVariant() : r.rows.first().value(0);
}

Statement Connection::prepare(const QString &sql)
{
    Transaction tr(*this);
    // Prepared inside a short transaction that commits at once; the Statement outlives it.
    Statement s = PrepareStatement(*d, sql, static_cast<ITransaction *>(tr.handle()));
    tr.commit();
    return s;
}

qint64 Connection::genId(const QString &generator, int step)
{
    // The name is checked before going into SQL text: genId("g_lata") runs SELECT GEN_ID(g_lata,
    // 1) FROM RDB$DATABASE.
    return queryValue(QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(CheckIdentifier(generator)).arg(step))
        .toLongLong();
}

const QString &CheckIdentifier(const QString &name)
{
    // Empty names and names starting with a digit fail, and every character must be ASCII. So
    // "rok$1" passes, while "1rok", "rok-id" and "żona" are refused.
    bool ok = !name.isEmpty() && !name[0].isDigit();
    for (QChar c : name)
        ok = ok && c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'));
    if (!ok)
        throw std::invalid_argument("not an SQL identifier: " + name.toStdString());
    return name;
}

Transaction::Transaction(Connection &connection)
    : m_connection(connection), m_handle(connection.impl().startTransaction())
{
}

Transaction::~Transaction()
{
    // Only a still-open transaction is rolled back, since commit and rollback clear the handle
    // first.
    if (m_handle)
        RollbackQuietly(m_connection.impl(), static_cast<ITransaction *>(m_handle));
}

void Transaction::commit()
{
    if (!m_handle)
        return;
    auto *t = static_cast<ITransaction *>(m_handle);
    // Cleared before committing, so a failed commit, which rolls back on its own, leaves the
    // destructor nothing to roll back again.
    m_handle = nullptr;
    CommitOrRollback(m_connection.impl(), t);
}

void Transaction::rollback()
{
    if (!m_handle)
        return;
    auto *t = static_cast<ITransaction *>(m_handle);
    m_handle = nullptr;
    RollbackQuietly(m_connection.impl(), t);
}

bool Transaction::isActive() const { return m_handle != nullptr; }

void *Transaction::handle() const
{
    if (!m_handle)
        throw FbError(QStringLiteral("Transakcja została już zakończona."));
    return m_handle;
}

int Transaction::execute(const QString &sql, const QVariantMap &params)
{
    Statement s = PrepareStatement(m_connection.impl(), sql, static_cast<ITransaction *>(handle()));
    return s.execute(params, this);
}

QueryResult Transaction::query(const QString &sql, const QVariantMap &params)
{
    Statement s = PrepareStatement(m_connection.impl(), sql, static_cast<ITransaction *>(handle()));
    return s.query(params, this);
}

QVariant Transaction::queryValue(const QString &sql, const QVariantMap &params)
{
    const QueryResult r = query(sql, params);
    return r.rows.isEmpty() ? QVariant() : r.rows.first().value(0);
}

void Transaction::executeScript(const QString &script)
{
    static const QRegularExpression commitStatement(QStringLiteral("^COMMIT(\\s+WORK)?$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression isqlSetting(QStringLiteral("^SET\\s+(SQL\\s+DIALECT|NAMES|AUTODDL)\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    for (const QString &statement : SplitSqlScript(script)) {
        // After a COMMIT a fresh transaction starts at once; otherwise handle() would refuse every
        // later statement.
        if (commitStatement.match(statement).hasMatch()) {
            commit();
            m_handle = m_connection.impl().startTransaction();
        } else if (!isqlSetting.match(statement).hasMatch()) {
            execute(statement);
        }
    }
}
