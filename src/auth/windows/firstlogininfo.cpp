/*
 * Shows the first-login HTML document in a stay-on-top window, with at most one open at a time. A
 * file-level QPointer remembers the open window. It becomes null when the window is deleted, which
 * WA_DeleteOnClose causes on close, so ShowFirstLoginInfo can open it again later. The document is
 * read each time the window is shown.
 */
#include "auth/windows/firstlogininfo.h"

#include "ui/framework/appwindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// QPointer clears itself when the window is destroyed, so FirstLoginInfoWindow never returns a
// dangling pointer.
QPointer<TFirstLoginInfo> openWindow;
}

TFirstLoginInfo::TFirstLoginInfo(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      reInfo(new QTextBrowser(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Informacje o pierwszym logowaniu się do aplikacji"));
  reInfo->setReadOnly(true);
  reInfo->setOpenExternalLinks(false);
  reInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette palette = reInfo->palette();
  // The text background takes the palette's tooltip colour.
  palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
  reInfo->setPalette(palette);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(reInfo);
  setFixedSize(460, 520);
}

void TFirstLoginInfo::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  QFile file(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromLatin1(kFirstLoginDocument));
  if (!file.open(QIODevice::ReadOnly)) {
    // Runs once control returns to the event loop after the show. The close then deletes the
    // window and clears openWindow.
    QTimer::singleShot(0, this, &QWidget::close);  // no document: the window goes silently
    return;
  }
  reInfo->setHtml(QString::fromUtf8(file.readAll()));
}

void ShowFirstLoginInfo(bool besideMainWindow) {
  if (openWindow)
    return;
  QWidget *main = AppMainWindow();
  openWindow = new TFirstLoginInfo(main);
  if (main) {
    const QRect frame = main->frameGeometry();
    // With the main frame at (200,100), beside gives (120,100) and otherwise (230,180).
    openWindow->move(besideMainWindow ? QPoint(frame.left() - 80, frame.top())
                                      : QPoint(frame.left() + 30, frame.top() + 80));
  }
  openWindow->show();
}

TFirstLoginInfo *FirstLoginInfoWindow() { return openWindow; }
