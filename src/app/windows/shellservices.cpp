/*
 * Passes a web address, or the manual file next to the executable, to the desktop's default
 * handler. The manual is opened only if the file exists.
 */
#include "app/windows/shellservices.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool BrowseUrl(const QString &url) { return QDesktopServices::openUrl(QUrl(url)); }

void OpenUserManual() {
  const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/Pomoc.doc");
  if (QFileInfo::exists(path))
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
