/*
 * Builds paths around the running executable: its folder with a trailing slash, the .ini beside an
 * executable, and a database path with ${APP_DIR} substituted and backslashes turned into slashes.
 */
#include "app/config/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ApplicationFolder()
{
    return QCoreApplication::applicationDirPath() + u'/';
}

QString ConfigFileForExecutable(const QString &executablePath)
{
    const QFileInfo executable(executablePath);
    // completeBaseName keeps all but the last suffix, so "/opt/a/tool.x.exe" gives
    // "/opt/a/tool.x.ini".
    return executable.absolutePath() + u'/' + executable.completeBaseName() + QStringLiteral(".ini");
}

QString ResolveDatabasePath(const QString &text, const QString &appFolder)
{
    QString path = text;
    path.replace(QStringLiteral("${APP_DIR}"), appFolder, Qt::CaseInsensitive);
    path.replace(u'\\', u'/');
    return path;
}

QString TrimControl(const QString &text)
{
    // Every character with a code up to the space counts, so tabs, CR, LF and NUL are cut too.
    qsizetype from = 0, to = text.size();
    while (from < to && text[from].unicode() <= u' ') ++from;
    while (to > from && text[to - 1].unicode() <= u' ') --to;
    return text.mid(from, to - from);
}
