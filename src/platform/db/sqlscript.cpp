/*
 * Splits a script into statements at the current terminator, follows SET TERM statements that
 * change it, and drops comments. Quoted text is copied whole, so a terminator inside quotes does
 * not split.
 */
#include "connection.h"

#include <QRegularExpression>

QStringList SplitSqlScript(const QString &script)
{
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList statements;
    QString terminator = QStringLiteral(";");
    QString current;
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = script[i];
        qsizetype end = i + 1;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            end = script.indexOf(c, i + 1);
            // A doubled quote continues the string, and with no closing quote the rest of the
            // script is taken.
            while (end >= 0 && end + 1 < n && script[end + 1] == c)
                end = script.indexOf(c, end + 2);
            end = end < 0 ? n : end + 1;
        } else if (script.mid(i, 2) == QLatin1String("--")) {
            // Comments are left out of the statements.
            end = script.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? n : end;
            continue;
        } else if (script.mid(i, 2) == QLatin1String("/*")) {
            end = script.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            // A block comment leaves a space, so the words on either side stay apart.
            current += QLatin1Char(' ');
            continue;
        } else if (script.mid(i, terminator.size()) == terminator) {
            const QString statement = current.trimmed();
            current.clear();
            i += terminator.size();
            // A 'SET TERM ^' statement ended by the old terminator is not returned; from then on,
            // statements end at '^'.
            const auto term = setTerm.match(statement);
            if (term.hasMatch())
                terminator = term.captured(1);
            else if (!statement.isEmpty())
                statements << statement;
            continue;
        }
        current += script.mid(i, end - i);
        i = end;
    }
    // Text after the last terminator still counts as a statement.
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}
