#pragma once
// The registry of window classes that the main menu opens by name. Each window layer
// registers its classes once at program start (before the main window exists);
// only registered classes can be opened by name.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

using TWindowFactory = std::function<QWidget *()>;

void RegisterWindowClass(const QString &className, TWindowFactory factory);
bool IsWindowClassRegistered(const QString &className);
QStringList RegisteredWindowClasses();
// Creates a new, parentless instance; nullptr for an unknown name.
QWidget *CreateWindowOfClass(const QString &className);
