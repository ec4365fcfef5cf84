#pragma once
// TRConProp, the connection properties read from the `database` section of
// the main program's configuration file.
//
//   IniFile ini; ini.load(path);
//   TRConProp prop = ReadConProp(ini, ApplicationFolder());
//   std::optional<int> port = ParsePort(prop.port);
#include "platform/db/connectparams.h"

#include <optional>

class IniFile;

// The record has the fields of the connection parameters: embedded, host,
// port, database, user, password (decrypted).
using TRConProp = ConnectParams;

// Missing keys: not embedded, empty host and port, database "orvan.fdb", user
// "sysdba", and the built-in default password. Embedded ("YES" in any case,
// blanks around it ignored) empties the host and sets the port to "3050".
TRConProp ReadConProp(const IniFile &ini, const QString &appFolder);

// A TCP port from 1 to 65535 written in decimal digits, or nothing.
std::optional<int> ParsePort(const QString &text);
QString InvalidPortText(const QString &text);
