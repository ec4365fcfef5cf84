#pragma once
// Registers the entity windows that the main menu opens by class name
// ("Kartoteki › Podmioty" -> TPodmioty). Call once at program start;
// `connection` gives the session's connection when a window is created.
#include <functional>

class Connection;

void RegisterEntityWindows(const std::function<Connection &()> &connection);
