/*
 * Backs the two check buttons of the configuration editor. One reports whether the resolved
 * database path names an existing file. The other builds connection parameters from the typed
 * settings, tries to attach, and shows either success or the exception text in a message box.
 */
#include "tools/ustawnik/connection_test.h"

#include "app/config/app_paths.h"
#include "app/config/connection_properties.h"
#include "common/errors.h"
#include "common/messages.h"
#include "platform/db/connection.h"

#include <QFileInfo>

void CheckDatabaseFile(const QString &databaseText, const QString &appFolder)
{
    // The path is trimmed after resolving, so a field of only spaces counts as unset and gives the
    // first warning rather than a failed file lookup.
    const QString path = ResolveDatabasePath(databaseText, appFolder).trimmed();
    const QString subject = QStringLiteral("Plik bazy danych");
    if (path.isEmpty())
        ShowWarning(subject + QStringLiteral(" nie jest zadany."));
    else if (QFileInfo(path).isFile())
        ShowInfo(subject + QStringLiteral(" istnieje."));
    else
        ShowWarning(subject + QStringLiteral(" nie istnieje."));
}

void TestConnection(const EditorSettings &settings, const QString &appFolder)
{
    ConnectParams params;
    // The host is trimmed both for the embedded decision and for the value passed on, so a host of
    // blanks selects embedded mode.
    params.embedded = settings.host.trimmed().isEmpty();
    params.host = settings.host.trimmed();
    params.port = settings.port.trimmed();
    params.database = ResolveDatabasePath(settings.database, appFolder);
    params.user = settings.user;
    params.password = settings.password;
    if (!ParsePort(params.port)) {  // a number even without a host
        ShowGeneralError(InvalidPortText(settings.port));
        return;
    }

    Connection connection;
    try {
        connection.attach(params);
    } catch (const std::exception &e) {
        ShowError(QStringLiteral("Połączenie do bazy danych nie powiodło się. \nSzczegóły błędu: \n") + ExceptionText(e));
        return;
    }
    if (connection.isAttached())
        ShowInfo(QStringLiteral("Połączenie do bazy danych udało się."));
    else
        ShowError(QStringLiteral("Połączenie do bazy danych nie udało się."));
}  // the connection detaches as it goes
