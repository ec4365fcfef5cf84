#pragma once
// The program's main window as seen from the window layers below it: dialogs centre
// on it, the first-login window is owned by it. The main window registers itself.
#include <QList>

class QWidget;

void SetAppMainWindow(QWidget *window);
QWidget *AppMainWindow();  // nullptr before the main window exists (and in most tests)
// Centres a top-level window on the main window (on the screen without one).
void CenterOnMainWindow(QWidget *window);
// A row of buttons aligned to the right, as at the bottom of every dialog.
class QHBoxLayout;
QHBoxLayout *ButtonRow(const QList<QWidget *> &buttons);
