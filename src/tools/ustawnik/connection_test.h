#pragma once
// Ustawnik's checks of the typed values: the database file and a trial
// connection. Each shows its result in a message box.
#include "app/config/editor_settings.h"

// "${APP_DIR}" in the path is replaced by appFolder.
void CheckDatabaseFile(const QString &databaseText, const QString &appFolder);

// Embedded when the host is empty, through the server otherwise; the password
// as typed. A port that is not a number stops the test before connecting.
void TestConnection(const EditorSettings &settings, const QString &appFolder);
