#pragma once
// Runs one schema script: the base database (version 1) or one upgrade step.
// Statements are split as the platform's SplitSqlScript does ("--" comments,
// ";" and SET TERM); each runs in its own transaction and is committed at
// once (DDL has to be committed before later statements can use it).
//
// Two lines that are not SQL bring in the delivered data files:
//   @load <table>;                 rows of data/<table>.csv whose _step is this version
//   @fill <table> <col>, <col>;    columns just added, for the file's rows up to this version
//
// Resumable runs record every finished statement in db_ver_postep in the same
// transaction as the statement itself, so a step that failed half-way goes
// on from the failed statement when it is run again.
//   ScriptRunner(conn, 7).run(SchemaScript("v6_v7"), ScriptRunner::Resumable);
#include <QString>
#include <QStringList>

class Connection;

class ScriptRunner {
public:
    enum Mode { Once, Resumable };

    ScriptRunner(Connection &connection, int version);

    void run(const QString &script, Mode mode);

private:
    void checkDataFilesCovered(const QStringList &statements) const;
    void runStatement(const QString &statement, int number, Mode mode);

    Connection &m_connection;
    int m_version;
};
