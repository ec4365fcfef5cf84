#pragma once
// Registers the entity windows that the main menu opens by class name
// ("Kartoteki › Podmioty" -> TPodmioty). Call once at program start.
void RegisterEntityWindows();
