/*
 * Runs the program's start. Window classes are registered before the application object exists.
 * The splash is shown, then the session is opened. The main window and the dictionary are created,
 * and the splash is held for a pause. Control then passes to the event loop, where the login waits
 * for the first activation. Any failure before the event loop returns 1.
 */
#include "app/windows/startup.h"

#include "app/config/app_paths.h"
#include "app/session/tdmfdb.h"
#include "app/windows/mainwindow.h"
#include "app/windows/splashscreen.h"
#include "app/windows/versioninfo.h"
#include "app/windows/windowclasses.h"
#include "auth/administrator.h"
#include "common/errors.h"
#include "common/messages.h"
#include "common/ui/polish_translations.h"
#include "common/ui/screen_message_boxes.h"
#include "dict/dmdict.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

namespace {
const QString kApplicationTitle = QStringLiteral("System Wyliczania Opłat za Korzystanie ze Środowiska");

// Keeps the splash on screen for the given time while the window system is served.
void Pause(int milliseconds) {
  // A local loop that the timer quits, so the splash keeps painting during the pause.
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}
}  // namespace

int RunMarvolen(int &argc, char **argv) {
  // The factory calls dmfDB() only when a window is created, so the session opened later is the
  // one it finds.
  RegisterWindowClasses([]() -> Connection & { return dmfDB().cnMain(); });
  LoadFileVersionInfo();
  SetAdministratorMode(false);

  QApplication app(argc, argv);
  InstallPolishTranslations(app);
  ScreenMessageBoxes messageBoxes;
  return RunStartSequence(ConfigFileForExecutable(QCoreApplication::applicationFilePath()), ApplicationFolder(),
                          kSplashMilliseconds);
}

int RunStartSequence(const QString &configFile, const QString &appFolder, int splashMilliseconds) {
  TSplashScreen splash;
  splash.show();
  splash.repaint();
  QCoreApplication::processEvents();
  SetApplicationTitle(kApplicationTitle);

  std::unique_ptr<TdmfDB> session = TdmfDB::Open(configFile, appFolder);
  // With no session, no main window is created and the exit code is 1.
  if (!session)
    return 1;

  // This stays 1 unless the guarded body reaches exec and returns.
  int exitCode = 1;
  RunGuarded([&] {
    // main and dict are locals of the lambda, so they are destroyed before `session`, whose
    // connection they hold.
    TMain main(session->cnMain());
    TdmfDict dict(session->cnMain());
    Pause(splashMilliseconds);
    splash.close();
    main.show();
    main.activateWindow();  // the login waits for the first activation
    exitCode = QApplication::exec();
  });
  return exitCode;
}
