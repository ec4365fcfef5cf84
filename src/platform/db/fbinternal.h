#pragma once
// Private to the wrapper: the Firebird interfaces behind Connection,
// Transaction and Statement, and the translation of engine errors.
#include "connection.h"
#include "fberror.h"
#include <firebird/Interface.h>

struct Connection::Impl {
    Firebird::IMaster *master = nullptr;
    Firebird::IUtil *util = nullptr;
    Firebird::IProvider *provider = nullptr;
    Firebird::IAttachment *attachment = nullptr;
    ConnectParams params;

    Firebird::IAttachment *attached() const; // throws when not attached
    Firebird::ITransaction *startTransaction();
};

// Status for one call sequence; errors arrive as Firebird::FbException.
struct FbStatus {
    explicit FbStatus(Firebird::IMaster *master);
    ~FbStatus();
    Firebird::IStatus *raw;
    Firebird::ThrowStatusWrapper wrapper;
    Firebird::ThrowStatusWrapper *operator&() { return &wrapper; }
};

FbError ToFbError(Firebird::IUtil *util, const Firebird::FbException &e);

// Commits the transaction, or rolls it back when the commit fails.
void CommitOrRollback(Connection::Impl &c, Firebird::ITransaction *transaction);
void RollbackQuietly(Connection::Impl &c, Firebird::ITransaction *transaction);

// SQL with ":name" parameters turned into '?'; names in order of the marks.
struct ParsedSql {
    QString sql;
    QStringList positional;
};
ParsedSql ParseNamedParameters(const QString &sql);

// Prepares within the given transaction.
Statement PrepareStatement(Connection::Impl &c, const QString &sql, Firebird::ITransaction *transaction);
