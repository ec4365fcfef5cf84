/*
 * Loads Qt's Polish base translation from Qt's translations folder and installs it. The
 * application is the translator's parent and owns it.
 */
#include "common/ui/polish_translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void InstallPolishTranslations(QApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
    else
        delete translator;  // without the Polish package the texts stay English
}
