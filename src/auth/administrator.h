#pragma once
// Administrator mode: switched on by a key file beside the executable whose first
// line, trimmed, has the digest fixed by the build (buildsettings::adminKeyDigest).
// It only marks the main window's caption.
#include <QString>

inline constexpr const char *kAdministratorKeyFile = "orvan-administrator.key";

bool IsAdministratorMode();
void SetAdministratorMode(bool on);
// Sets the flag from the key file in the folder given (the executable's folder by
// default) and returns it. A missing or unreadable file leaves the mode off.
bool CheckAdministratorKey(const QString &folder = QString());
// The expected digest: the build's value unless replaced (tests use their own key).
void SetAdministratorKeyDigest(const QString &digest);
