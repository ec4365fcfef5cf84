#pragma once
// Paths of the configuration file and of the database it names.
#include <QString>

// The folder of the running executable, ending in "/"; it replaces "${APP_DIR}".
QString ApplicationFolder();

// The main program's configuration file: its executable's path with ".ini"
// in place of the extension (Marvolen -> Marvolen.ini).
QString ConfigFileForExecutable(const QString &executablePath);

// Every "${APP_DIR}" (any letter case) replaced by the folder; "\" accepted
// as a path separator and turned into "/".
QString ResolveDatabasePath(const QString &text, const QString &appFolder);

// Removes leading and trailing blanks and control characters.
QString TrimControl(const QString &text);
