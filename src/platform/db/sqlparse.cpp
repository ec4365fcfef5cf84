/*
 * Rewrites SQL with ':name' parameters into positional '?' marks and records the lower-cased names
 * in order. One left-to-right scan copies quoted strings, quoted identifiers and comments
 * unchanged, so colons inside them are not taken as parameters. Statements that begin with DDL
 * keywords or EXECUTE BLOCK are returned whole, with no names.
 */
#include "fbinternal.h"

#include <QRegularExpression>

namespace {

bool isIdentStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// PSQL and DDL keep their ":variable" references; they take no parameters.
bool takesParameters(const QString &sql)
{
    static const QStringList noParams = {
        QStringLiteral("CREATE"), QStringLiteral("ALTER"), QStringLiteral("RECREATE"),
        QStringLiteral("DROP"), QStringLiteral("DECLARE"), QStringLiteral("GRANT"),
        QStringLiteral("REVOKE"), QStringLiteral("COMMENT"), QStringLiteral("SET"),
    };
    // Only the first two words are checked, upper-cased, so 'execute block' is matched like
    // 'EXECUTE BLOCK'.
    const QString head = sql.trimmed().section(QRegularExpression(QStringLiteral("\\s+")), 0, 1).toUpper();
    const QString first = head.section(QLatin1Char(' '), 0, 0);
    if (noParams.contains(first))
        return false;
    return !(first == QLatin1String("EXECUTE") && head.section(QLatin1Char(' '), 1, 1).startsWith(QLatin1String("BLOCK")));
}

} // namespace

ParsedSql ParseNamedParameters(const QString &sql)
{
    ParsedSql out;
    if (!takesParameters(sql)) {
        out.sql = sql;
        return out;
    }
    out.sql.reserve(sql.size());
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Quoted text or identifier; a doubled quote stays inside.
            qsizetype j = i + 1;
            // An unterminated quote runs to the end: j stops at n and mid copies the rest.
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out.sql += sql.mid(i, j - i + 1);
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            // A line comment is copied up to and including its newline, or to the end when there
            // is none.
            qsizetype j = sql.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = n - 1;
            out.sql += sql.mid(i, j - i + 1);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n - 1 : j + 1;
            out.sql += sql.mid(i, j - i + 1);
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n && isIdentStart(sql[i + 1])
                   && (i == 0 || !isIdentChar(sql[i - 1]))) {
            qsizetype j = i + 1;
            while (j < n && isIdentChar(sql[j]))
                ++j;
            // A name used twice is listed twice, once for each mark, so ':id OR :id' gives id, id.
            out.positional << sql.mid(i + 1, j - i - 1).toLower();
            out.sql += QLatin1Char('?');
            i = j - 1;
        } else {
            out.sql += c;
        }
    }
    return out;
}
