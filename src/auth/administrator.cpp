/*
 * Holds the process-wide administrator flag and the expected key digest. CheckAdministratorKey
 * sets the flag from the first line of the key file.
 */
#include "auth/administrator.h"

#include "common/security/string_digest.h"
#include "common/win1250.h"

#include <build_settings.h>

#include <QCoreApplication>
#include <QFile>

namespace {
bool administratorMode = false;
QString expectedDigest = QString::fromLatin1(buildsettings::adminKeyDigest);
}  // namespace

void SetAdministratorKeyDigest(const QString &digest) { expectedDigest = digest; }

bool IsAdministratorMode() { return administratorMode; }

void SetAdministratorMode(bool on) { administratorMode = on; }

bool CheckAdministratorKey(const QString &folder) {
  // The flag is cleared first, so any early return leaves the mode off.
  administratorMode = false;
  const QString dir = folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
  QFile file(dir + QLatin1Char('/') + QString::fromLatin1(kAdministratorKeyFile));
  if (!file.open(QIODevice::ReadOnly))
    return false;  // missing or unreadable: not administrator
  QByteArray line = file.readLine();
  while (line.endsWith('\n') || line.endsWith('\r'))
    line.chop(1);
  // Only the first line is used: CR and LF are removed, the line is decoded from Windows-1250,
  // trimmed and then digested. An empty expected digest never matches.
  administratorMode = !expectedDigest.isEmpty() && DigestText(FromWin1250(line).trimmed()) == expectedDigest;
  return administratorMode;
}
