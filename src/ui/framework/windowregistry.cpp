/*
 * Keeps one process-wide map from class name to factory, in a function-local static so it exists
 * on first use. Registering a name again replaces its factory. The names come back in QMap key
 * order, which is sorted.
 */
#include "ui/framework/windowregistry.h"

#include <QMap>

namespace {
QMap<QString, TWindowFactory> &Registry() {
  static QMap<QString, TWindowFactory> registry;
  return registry;
}
}  // namespace

void RegisterWindowClass(const QString &className, TWindowFactory factory) {
  Registry().insert(className, std::move(factory));
}

bool IsWindowClassRegistered(const QString &className) { return Registry().contains(className); }

QStringList RegisteredWindowClasses() { return Registry().keys(); }

QWidget *CreateWindowOfClass(const QString &className) {
  const auto it = Registry().constFind(className);
  // The factory is called anew on each request, so every call yields a fresh instance.
  return it == Registry().constEnd() ? nullptr : (*it)();
}
