#pragma once
// The schema version stored in db_ver.
//   int v = ReadDatabaseVersion(conn);    // 0 when the row or the value is missing
#include <QString>

class Connection;

constexpr int kRequiredDatabaseVersion = 7;

int ReadDatabaseVersion(Connection &connection);
