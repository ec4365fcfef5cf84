/*
 * Registers the entity list window under its class name. The window is created with the connection
 * fetched at that moment, not at registration.
 */
#include "entities/windows/entitywindows.h"

#include "entities/windows/podmioty.h"
#include "ui/framework/windowregistry.h"

void RegisterEntityWindows(const std::function<Connection &()> &connection) {
  RegisterWindowClass(QStringLiteral("TPodmioty"), [connection] { return new TPodmioty(connection()); });
}
