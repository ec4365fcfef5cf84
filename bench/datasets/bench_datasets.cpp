// Dataset layer against raw prepared statements of the same wrapper:
// reading and scrolling a large table, and posting edits one by one (each
// committed at once, as the program does). Prints rows/s and the ratios.
//   bench_datasets [rows] [edits]
#include "connection.h"
#include "dataset.h"
#include "decimal.h"
#include "errors.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The same query serves the raw read, the dataset read and the editing dataset, so all three see
// identical rows in b_id order; postDataset relies on that order to reach row i after first() and
// i-1 calls to next().
const QString selectSql = QStringLiteral("SELECT b_id, b_a, b_b, b_n1, b_n2, b_t1, b_t2 FROM bench ORDER BY b_id");

void fill(Connection &c, int rows)
{
    // The CREATE is committed in its own transaction before fillTr starts inserting into the
    // table.
    Transaction tr(c);
    tr.execute("CREATE TABLE bench (b_id INTEGER NOT NULL PRIMARY KEY, b_a INTEGER, b_b INTEGER,"
               " b_n1 NUMERIC(18,4), b_n2 NUMERIC(18,2), b_t1 VARCHAR(40), b_t2 VARCHAR(40))");
    tr.commit();
    Transaction fillTr(c);
    Statement ins = c.prepare("INSERT INTO bench VALUES (:id, :a, :b, :n1, :n2, :t1, :t2)");
    // Every row goes in under the single fillTr, committed once after the loop; for i = 3 the row
    // gets a = 3, b = 21, n1 = Decimal(37035, 4) and n2 = Decimal(297, 2).
    for (int i = 1; i <= rows; ++i)
        ins.execute({{"id", i}, {"a", i % 1000}, {"b", i * 7},
                     {"n1", QVariant::fromValue(Decimal(qint64(i) * 12345, 4))},
                     {"n2", QVariant::fromValue(Decimal(qint64(i) * 99, 2))},
                     {"t1", QStringLiteral("Zażółć gęślą jaźń %1").arg(i)}, {"t2", QStringLiteral("opis %1").arg(i)}},
                    &fillTr);
    fillTr.commit();
}

// Touches every value the way a grid or a calculation would.
qint64 consume(const QVariantList &row)
{
    // Folds every column into one sum of integers, decimal units and text lengths, so a raw read
    // and a dataset read of the same rows give the same number; readDataset adds the same seven
    // terms from its fields.
    return row[0].toInt() + row[1].toInt() + row[2].toInt() + row[3].value<Decimal>().units()
           + row[4].value<Decimal>().units() + row[5].toString().size() + row[6].toString().size();
}

// The timing covers the prepare, the query that fills r.rows and the walk over them; check is only
// added to, so it totals every run that best() makes.
double readRaw(Connection &c, qint64 *check)
{
    QElapsedTimer t;
    t.start();
    Statement s = c.prepare(selectSql);
    const QueryResult r = s.query();
    for (const QVariantList &row : r.rows)
        *check += consume(row);
    return t.nsecsElapsed() / 1e9;
}

double readDataset(Connection &c, qint64 *check)
{
    QElapsedTimer t;
    t.start();
    // The timing covers building, opening and walking the dataset; the Field pointers are taken
    // once after open() and read again on each row the loop moves to.
    Dataset ds(&c);
    ds.setSql(selectSql);
    ds.open();
    QList<Field *> f = ds.fields();
    for (ds.first(); !ds.eof(); ds.next())
        *check += f[0]->asInteger() + f[1]->asInteger() + f[2]->asInteger() + f[3]->asDecimal().units()
                  + f[4]->asDecimal().units() + f[5]->asString().size() + f[6]->asString().size();
    return t.nsecsElapsed() / 1e9;
}

// Each run writes values of its own, so every edit really changes the row.
double postRaw(Connection &c, int edits, int run)
{
    // No transaction is passed to execute here, unlike in fill(); for run 2 and i = 5 the row with
    // b_id 5 gets n1 = Decimal(10, 4) and t1 "raw 5 2".
    QElapsedTimer t;
    t.start();
    Statement upd = c.prepare("UPDATE bench SET b_n1 = :n1, b_t1 = :t1 WHERE b_id = :id");
    for (int i = 1; i <= edits; ++i)
        upd.execute({{"n1", QVariant::fromValue(Decimal(qint64(i) * run, 4))}, {"t1", QStringLiteral("raw %1 %2").arg(i).arg(run)}, {"id", i}});
    return t.nsecsElapsed() / 1e9;
}

double postDataset(Connection &c, int edits, int run)
{
    // The dataset is opened and its fields looked up before the timer starts, so only the edit,
    // post and next steps are timed; for run 2 and i = 3, n1 gets Decimal(13, 4).
    Dataset ds(&c);
    ds.setSql(selectSql);
    ds.setUpdateTable("bench", {"b_id"});
    ds.open();
    Field &n1 = ds.field("b_n1");
    Field &t1 = ds.field("b_t1");
    QElapsedTimer t;
    t.start();
    ds.first();
    for (int i = 1; i <= edits; ++i) {
        ds.edit();
        n1.setValue(QVariant::fromValue(Decimal(qint64(i) * run + 7, 4)));
        t1.setValue(QStringLiteral("dataset %1 %2").arg(i).arg(run));
        ds.post();
        ds.next();
    }
    return t.nsecsElapsed() / 1e9;
}

template <typename F> double best(int runs, F f)
{
    // The start value is so large that the first run always replaces it; with runs <= 0 it comes
    // back unchanged.
    double b = 1e30;
    for (int run = 1; run <= runs; ++run)
        b = qMin(b, f(run));
    return b;
}

void report(const char *what, int count, double raw, double dataset, double goal)
{
    // A ratio at or under the goal prints OK: raw 2.0 s against dataset 2.6 s gives 1.30, which
    // passes a goal of 1.3, while 2.62 s gives 1.31 and prints OVER.
    const double ratio = dataset / raw;
    std::printf("%-28s raw %8.3f s %10.0f rows/s | dataset %8.3f s %10.0f rows/s | ratio %.2f (goal <= %.1f) %s\n", what, raw,
                count / raw, dataset, count / dataset, ratio, goal, ratio <= goal ? "OK" : "OVER");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A non-numeric argument gives 0 through toInt().
    const int rows = argc > 1 ? QString(argv[1]).toInt() : 100000;
    const int edits = argc > 2 ? QString(argv[2]).toInt() : 10000;
    // The database file lives in this temporary folder; c is declared inside the try block, so it
    // is destroyed before dir removes the folder.
    QTemporaryDir dir;
    try {
        Connection c;
        ConnectParams p;
        p.database = dir.filePath("bench.fdb");
        c.create(p);
        QElapsedTimer t;
        t.start();
        fill(c, rows);
        std::printf("filled %d rows (3 integer, 2 decimal, 2 text columns) in %.2f s\n", rows, t.nsecsElapsed() / 1e9);
        qint64 rawCheck = 0, dsCheck = 0;
        // Both sides run three times into their own sum, so the totals are comparable only because
        // the run counts are equal.
        const double readR = best(3, [&](int) { return readRaw(c, &rawCheck); });
        const double readD = best(3, [&](int) { return readDataset(c, &dsCheck); });
        if (rawCheck != dsCheck) {
            std::fprintf(stderr, "read results differ\n");
            return 1;
        }
        report(qPrintable(QStringLiteral("read + scroll %1 rows").arg(rows)), rows, readR, readD, 1.5);
        const double postR = best(2, [&](int run) { return postRaw(c, edits, run); });
        const double postD = best(2, [&](int run) { return postDataset(c, edits, run); });
        report(qPrintable(QStringLiteral("post %1 edits").arg(edits)), edits, postR, postD, 1.3);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", ExceptionText(e).toUtf8().constData());
        return 1;
    }
    return 0;
}
