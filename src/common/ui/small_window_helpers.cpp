/*
 * Helpers for one-window programs. RunOneWindowProgram creates the application, installs Qt's
 * Polish texts and the on-screen message boxes, then creates, centres and shows the window and
 * runs the event loop.
 */
#include "common/ui/small_window_helpers.h"

#include "common/ui/polish_translations.h"
#include "common/ui/screen_message_boxes.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget &window)
{
    // Sizes the window first, so the frame that gets centred has its final size.
    window.adjustSize();
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void MakeInfoField(QLineEdit &field)
{
    field.setReadOnly(true);
    QPalette palette = field.palette();
    // Borrows the tooltip colours of the field's own palette for its background and text.
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    field.setPalette(palette);
}

int RunOneWindowProgram(int &argc, char **argv, const QString &applicationTitle,
                        const std::function<std::unique_ptr<QWidget>()> &makeWindow)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle);
    InstallPolishTranslations(app);
    // Declared before the window, so the boxes stay installed until the window has been destroyed.
    ScreenMessageBoxes boxes;

    const std::unique_ptr<QWidget> window = makeWindow();
    CentreOnScreen(*window);
    window->show();
    return app.exec();
}
