#pragma once
// Services that hand a document or an address to the desktop.
#include <QString>

// Starts the desktop's web browser with the address; false when none could be started.
bool BrowseUrl(const QString &url);
// Opens "Pomoc.doc" from the executable's folder; a missing file fails silently.
void OpenUserManual();
