/*
 * Opens the program's single database session. TdmfDB::Open finds and reads the configuration
 * file, checks the port, attaches cnMain and runs the version check. On any failure it shows a
 * message and returns null. dmfDB() returns the file-level openSession pointer. It is set after
 * the attach and before the version check, so code called from the check can already use dmfDB(),
 * and the destructor clears it.
 */
#include "app/session/tdmfdb.h"

#include "app/config/ini_file.h"
#include "app/schema/version_check.h"
#include "common/errors.h"
#include "common/messages.h"

#include <QFileInfo>

namespace {

TdmfDB *openSession = nullptr;

}  // namespace

TdmfDB::TdmfDB() = default;

TdmfDB::~TdmfDB()
{
    // Only the registered session clears the pointer, so destroying another instance leaves it
    // alone.
    if (openSession == this)
        openSession = nullptr;
}

TdmfDB &dmfDB()
{
    Q_ASSERT(openSession);
    return *openSession;
}

std::unique_ptr<TdmfDB> TdmfDB::Open(const QString &configFile, const QString &appFolder,
                                     const UpgradeProgress &progress)
{
    const QString fullPath = QFileInfo(configFile).absoluteFilePath();
    IniFile ini;
    if (!QFileInfo(fullPath).isFile()) {
        ShowError(QStringLiteral("Nie odnaleziono pliku konfiguracyjnego aplikacji: ") + fullPath);
        return nullptr;
    }
    if (!ini.load(fullPath)) {
        ShowError(QStringLiteral("Nie można odczytać pliku konfiguracyjnego aplikacji: ") + fullPath);
        return nullptr;
    }
    const TRConProp prop = ReadConProp(ini, appFolder);
    if (!ParsePort(prop.port)) {  // a number even without a host ("3050" when embedded)
        ShowError(InvalidPortText(prop.port) + QStringLiteral("\nAplikacja zostanie zamknięta."));
        return nullptr;
    }

    std::unique_ptr<TdmfDB> session(new TdmfDB);
    if (!session->connect(prop))
        return nullptr;
    // If Open returns null after this point, the unique_ptr destroys the session and its
    // destructor resets openSession.
    openSession = session.get();
    try {
        if (!CheckDatabaseVersion(session->m_cnMain, progress))
            return nullptr;
    } catch (const std::exception &e) {  // e.g. a database that is not ours at all
        ShowError(ExceptionText(e));
        return nullptr;
    }
    return session;
}

bool TdmfDB::connect(const TRConProp &prop)
{
    ConnectParams params = prop;
    // An empty host forces embedded access even when the configuration does not set embedded.
    params.embedded = prop.embedded || prop.host.isEmpty();  // no host: the file is opened locally
    try {
        m_cnMain.attach(params);
        return true;
    } catch (const std::exception &e) {
        ShowError(ConnectionFailureText(ExceptionText(e)));
        return false;
    }
}
