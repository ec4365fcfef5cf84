#include "entities/windows/entitywindows.h"

#include "app/session/tdmfdb.h"
#include "entities/windows/podmioty.h"
#include "ui/framework/windowregistry.h"

void RegisterEntityWindows() {
  RegisterWindowClass(QStringLiteral("TPodmioty"), [] { return new TPodmioty(dmfDB().cnMain()); });
}
