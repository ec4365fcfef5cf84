#include "app/windows/versioninfo.h"

#include <build_settings.h>

namespace {
TFileVersionInfo info;
}

void LoadFileVersionInfo() {
  const QString version = QString::fromLatin1(buildsettings::version);
  info.companyName = QStringLiteral("Orvan");
  info.fileDescription = QStringLiteral("System Wyliczania Opłat za Korzystanie ze Środowiska");
  info.fileVersion = version;
  info.internalName = QStringLiteral("Marvolen");
  info.originalFilename = QStringLiteral("Marvolen");
  info.productName = QStringLiteral("Marvolen");
  info.productVersion = version;
}

const TFileVersionInfo &FileVersionInfo() { return info; }
