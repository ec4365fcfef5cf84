#pragma once
// The check run right after connecting: a database of the required version
// passes; an older one is upgraded when the user agrees; a newer one, a
// refusal or a failed upgrade ends the program (the function returns false
// after showing why).
//   if (!CheckDatabaseVersion(dmfDB.cnMain)) return quit();
#include "db_upgrade.h"

class Connection;

bool CheckDatabaseVersion(Connection &connection, const UpgradeProgress &progress = {});
