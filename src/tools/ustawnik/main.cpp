#include "app/config/app_paths.h"
#include "common/ui/small_window_helpers.h"
#include "tools/ustawnik/ustawnik_window.h"

#include <QCoreApplication>

// Edits "Marvolen.ini" beside the program, or the file named by the first argument.
int main(int argc, char *argv[])
{
    return RunOneWindowProgram(argc, argv, QStringLiteral("Konfigurator aplikacji Marvolen"), [] {
        const QString configFile = ustawnik::ConfigFileFromArguments(QCoreApplication::arguments(), ApplicationFolder());
        return std::make_unique<ustawnik::TMain>(configFile, ApplicationFolder());
    });
}
