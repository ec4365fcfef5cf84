/*
 * Runs pdftotext or pdfinfo as a child process and returns its standard output decoded as UTF-8;
 * Squeezed turns no-break spaces into plain ones and collapses runs of blanks.
 */
#include "pdf_text.h"
#include <QProcess>
#include <QRegularExpression>

namespace {
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // Waits at most 30 seconds, then returns whatever output was read; if the program cannot
    // start, that is an empty string.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

QString PdfText(const QString &pdfPath)
{
    // "-" sends the text to standard output.
    return run(QStringLiteral("pdftotext"), {"-layout", "-enc", "UTF-8", pdfPath, "-"});
}

QString PdfInfo(const QString &pdfPath)
{
    return run(QStringLiteral("pdfinfo"), {pdfPath});
}

QString Squeezed(const QString &text)
{
    QString s = text;
    // No-break spaces are replaced first, so the pattern collapses them as well.
    s.replace(QChar(0x00A0), QLatin1Char(' '));
    return s.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}
