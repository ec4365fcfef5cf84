#pragma once
// Fills the window-class registry with every window the main menu opens by name.
// Each window layer contributes its own registration function; a class whose layer is
// not built yet stays unregistered and its menu entry disabled.
#include <functional>

class Connection;

// `connection` gives the session's connection when a window is created.
void RegisterWindowClasses(const std::function<Connection &()> &connection);
