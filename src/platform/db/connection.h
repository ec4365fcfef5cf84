#pragma once
// The one connection to the database, over the Firebird 3 object API.
//
//   Connection conn;
//   conn.attach(params);                         // FbError on failure
//   conn.execute("UPDATE lata SET rok_lp = :lp WHERE rok_id = :id",
//                {{"lp", 20}, {"id", 1001}});
//   QueryResult r = conn.query("SELECT rok_id, rok_nazwa FROM lata");
//   qint64 id = conn.genId("g_lata");
//
// Auto-commit: every execute/query/queryValue runs in its own short snapshot
// transaction that commits at once. Bulk work, database creation and upgrade
// scripts use an explicit Transaction (below).
//
// Parameters are written ":name" in the SQL text (never inside quotes or
// comments) and given in a QVariantMap (case-insensitive names); each value is
// converted to the type the engine declares for the parameter. Only identifiers
// that the program owns may be placed in SQL text.
//
// Text travels as UTF-8; the database stores it in WIN1250 (see create()).
#include "columninfo.h"
#include "connectparams.h"
#include <QStringList>
#include <QVariantMap>
#include <memory>

class Connection;
class Transaction;

// A prepared statement, kept for repeated execution (bulk inserts, dataset
// posting). Not copyable; must not outlive its Connection. While it exists the
// engine keeps the tables it names in use, so free it before DDL on them.
class Statement {
public:
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    ~Statement();

    const QString &sql() const;
    const QStringList &parameterNames() const; // lower case, in order of first use
    const QList<ColumnInfo> &columns() const;
    bool returnsRows() const;                  // SELECT (cursor) or RETURNING/procedure (one row)

    // Runs in the transaction given, or in a short transaction committed at once.
    // Returns the number of rows changed.
    int execute(const QVariantMap &params = {}, Transaction *transaction = nullptr);
    QueryResult query(const QVariantMap &params = {}, Transaction *transaction = nullptr);

    struct Impl;
    explicit Statement(std::unique_ptr<Impl> impl); // made by Connection::prepare

private:
    std::unique_ptr<Impl> d;
};

class Connection {
public:
    Connection();
    ~Connection(); // detaches
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Embedded: opens the file in this process (Engine12 only) as params.user.
    void attach(const ConnectParams &params);
    // Creates a new database (charset WIN1250, dialect 3) and stays attached.
    void create(const ConnectParams &params, int pageSize = 8192);
    void detach();
    bool isAttached() const;
    const ConnectParams &params() const;

    int execute(const QString &sql, const QVariantMap &params = {});
    QueryResult query(const QString &sql, const QVariantMap &params = {});
    // First column of the first row; QVariant() when there is no row.
    QVariant queryValue(const QString &sql, const QVariantMap &params = {});
    Statement prepare(const QString &sql);
    // Next value of a generator (program-owned name), GEN_ID(name, step).
    qint64 genId(const QString &generator, int step = 1);

    struct Impl;
    Impl &impl();

private:
    std::unique_ptr<Impl> d;
};

// An explicit transaction (snapshot, read-write, no wait). Rolls back in the
// destructor unless committed.
//   Transaction tr(conn);
//   Statement ins = conn.prepare("INSERT INTO t (a) VALUES (:a)");
//   for (...) ins.execute({{"a", v}}, &tr);
//   tr.commit();
class Transaction {
public:
    explicit Transaction(Connection &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();
    bool isActive() const;
    Connection &connection() const { return m_connection; }

    int execute(const QString &sql, const QVariantMap &params = {});
    QueryResult query(const QString &sql, const QVariantMap &params = {});
    QVariant queryValue(const QString &sql, const QVariantMap &params = {});
    // Runs an SQL script: statements end with ';' (or the terminator set by
    // "SET TERM"), comments are dropped, "COMMIT;" commits and goes on.
    void executeScript(const QString &script);

    void *handle() const; // Firebird::ITransaction*, for the wrapper's own use

private:
    Connection &m_connection;
    void *m_handle = nullptr;
};

// For a non-root user without FIREBIRD_LOCK: a private lock folder
// /tmp/fb-lock-<uid> (0770), since the shared one belongs to the server's
// group. attach() and create() call it for embedded databases; call it
// yourself before running isql-fb or gbak embedded. FbError when that folder
// is not the user's own (a symbolic link, or made by someone else).
void PrepareLockDirectory();

// Refuses (std::invalid_argument) a name that is not a plain SQL identifier
// (letters, digits, '_', '$'); used where the program puts its own table,
// column or generator names into SQL text.
const QString &CheckIdentifier(const QString &name);

// Statements of a script, split as Transaction::executeScript runs them.
QStringList SplitSqlScript(const QString &script);
