#include "app/windows/windowclasses.h"

#include "auth/windows/appusers.h"
#include "dict/windows/dictwindows.h"

void RegisterWindowClasses(const std::function<Connection &()> &connection) {
  RegisterAuthWindows(connection);
  RegisterDictWindows();
}
