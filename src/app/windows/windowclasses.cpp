/*
 * Registers the auth, dictionary and entity window classes in turn. The dictionary layer receives
 * no connection factory.
 */
#include "app/windows/windowclasses.h"

#include "auth/windows/appusers.h"
#include "dict/windows/dictwindows.h"
#include "entities/windows/entitywindows.h"

void RegisterWindowClasses(const std::function<Connection &()> &connection) {
  RegisterAuthWindows(connection);
  RegisterDictWindows();
  RegisterEntityWindows(connection);
}
