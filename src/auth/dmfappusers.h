#pragma once
// TdmfAppUsers: the users of the program (table app_users). Each users window creates
// its own instance. A new row gets its key from g_app_users, is active, not an
// administrator and has the digest of the empty text as its password (no password set).
#include "platform/db/dataset.h"

class Connection;

class TdmfAppUsers {
public:
  explicit TdmfAppUsers(Connection &connection);
  Dataset qryAU;
};

// A password counts as not set when the stored digest, trimmed, is empty or is the
// digest of the empty text.
bool IsPasswordSet(const QString &storedDigest);
