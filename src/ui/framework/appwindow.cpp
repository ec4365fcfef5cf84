/*
 * Keeps a weak pointer to the registered main window, which dialogs use as their default parent
 * and as the reference for centring. Also offers a right-aligned button row.
 */
#include "ui/framework/appwindow.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {
// QPointer becomes null when the window is destroyed, so AppMainWindow never hands out a dangling
// pointer.
QPointer<QWidget> mainWindow;
}

QHBoxLayout *ButtonRow(const QList<QWidget *> &buttons) {
  auto *row = new QHBoxLayout;
  row->addStretch(1);
  for (QWidget *button : buttons)
    row->addWidget(button);
  return row;
}

void SetAppMainWindow(QWidget *window) { mainWindow = window; }

QWidget *AppMainWindow() { return mainWindow; }

void CenterOnMainWindow(QWidget *window) {
  // adjustSize runs first, so the width and height used for centring are the final ones.
  window->adjustSize();
  QRect area;
  if (mainWindow && mainWindow->isVisible())
    area = mainWindow->frameGeometry();
  else if (QScreen *screen = QGuiApplication::primaryScreen())
    area = screen->availableGeometry();
  if (area.isValid())
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}
