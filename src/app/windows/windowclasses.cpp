#include "app/windows/windowclasses.h"

#include "auth/windows/appusers.h"

void RegisterWindowClasses(const std::function<Connection &()> &connection) {
  RegisterAuthWindows(connection);
}
