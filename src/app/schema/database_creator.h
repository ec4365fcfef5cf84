#pragma once
// A new database at a chosen schema version: the base database (version 1)
// with its delivered rows and the ADMIN account, then the upgrade steps.
//   CreateDatabase(params, 7, password, [](const QString &t) { out << t; });
// The password is trimmed (as the login trims it) and must not be empty.
// Throws (UserError, FbError) on failure; an embedded file that failed half
// way is removed again, so creating can simply be repeated.
#include <QString>
#include <functional>

struct ConnectParams;

using CreationProgress = std::function<void(const QString &text)>;

void CreateDatabase(const ConnectParams &params, int version, const QString &adminPassword,
                    const CreationProgress &progress = {});

// A random password for ADMIN when none is given: 12 letters and digits,
// without the easily confused ones (0/O, 1/l/I).
QString GenerateAdminPassword();
