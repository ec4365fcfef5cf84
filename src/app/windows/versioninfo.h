#pragma once
// TFileVersionInfo: the program's version strings, filled once at start from the build
// (the version set in CMake and the program's internal name).
#include <QString>

struct TFileVersionInfo {
  QString companyName;
  QString fileDescription;
  QString fileVersion;
  QString internalName;
  QString legalCopyright;
  QString legalTrademarks;
  QString originalFilename;
  QString productName;
  QString productVersion;
  QString comments;
};

void LoadFileVersionInfo();
const TFileVersionInfo &FileVersionInfo();
