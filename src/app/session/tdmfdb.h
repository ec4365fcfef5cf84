#pragma once
// TdmfDB, the database session of the main program: the one connection
// cnMain, opened at start and held until the program ends.
//
//   std::unique_ptr<TdmfDB> db = TdmfDB::Open(ConfigFileForExecutable(exe), ApplicationFolder());
//   if (!db) return 1;              // the reason has been shown; the program ends
//   dmfDB().cnMain().query(...);
//
// Opening checks that the configuration file exists, reads it, connects and
// runs the database version check (an older database is upgraded when the
// user agrees; progress reports each step); each failure shows its message.
#include "app/config/connection_properties.h"
#include "app/schema/db_upgrade.h"
#include "platform/db/connection.h"

#include <memory>

class TdmfDB {
public:
    static std::unique_ptr<TdmfDB> Open(const QString &configFile, const QString &appFolder,
                                        const UpgradeProgress &progress = {});
    ~TdmfDB();  // disconnects
    TdmfDB(const TdmfDB &) = delete;
    TdmfDB &operator=(const TdmfDB &) = delete;

    Connection &cnMain() { return m_cnMain; }

private:
    TdmfDB();
    bool connect(const TRConProp &prop);

    Connection m_cnMain;
};

// The open session; only valid between a successful Open and its end.
TdmfDB &dmfDB();
