#pragma once
// What Ustawnik edits: the connection keys of the `database` section, shown
// and written exactly as typed (the placeholder "${APP_DIR}" kept); the
// password is stored encrypted. The key `embedded` is never read or written.
//
//   IniFile ini;
//   EditorSettings s;                        // starting values of the window
//   if (ini.load(path)) s = LoadEditorSettings(ini);
//   SaveEditorSettings(ini, s); ini.save(path);
#include <QString>

class IniFile;

struct EditorSettings {
    QString host = QStringLiteral("localhost");
    QString port = QStringLiteral("3050");
    QString database;
    QString user = QStringLiteral("SYSDBA");
    QString password;  // in clear, as typed
};

// Missing keys read as "localhost", "3050", "${APP_DIR}../db/Marvolen.fdb",
// "SYSDBA" and an empty password.
EditorSettings LoadEditorSettings(const IniFile &ini);

// UserError (nothing changed) when a field holds a character that the
// Windows-1250 file cannot keep.
void SaveEditorSettings(IniFile &ini, const EditorSettings &settings);
