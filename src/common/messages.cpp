/*
 * Routes every message and question of the suite through one MessageBoxes pointer: messageBoxes()
 * returns the installed implementation, or the built-in stderr one while none is set. The free
 * functions only pick the kind and caption and forward. The general error display takes its
 * caption from ApplicationTitle, which falls back to the Qt application name until a title is set.
 */
#include "messages.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// Without a GUI: print, and answer every question "No" so nothing is
// deleted or overwritten by accident.
class StderrMessageBoxes : public MessageBoxes {
public:
    bool askYesNo(const QString &text, const QString &caption) override
    {
        // The question is echoed with the answer it got, so the output records the refusal.
        print(caption, text + QStringLiteral(" [Nie]"));
        return false;
    }
    void show(MessageKind, const QString &caption, const QString &text) override
    {
        print(caption, text);
    }

private:
    static void print(const QString &caption, const QString &text)
    {
        std::fprintf(stderr, "%s: %s\n", caption.toUtf8().constData(), text.toUtf8().constData());
    }
};

// A file-level instance, so the fallback is available before any implementation is installed and
// after it is removed.
StderrMessageBoxes defaultBoxes;
MessageBoxes *installed = nullptr;
QString applicationTitle;

} // namespace

void setMessageBoxes(MessageBoxes *boxes) { installed = boxes; }

MessageBoxes *messageBoxes() { return installed ? installed : &defaultBoxes; }

void SetApplicationTitle(const QString &title) { applicationTitle = title; }

QString ApplicationTitle()
{
    // An empty title counts as unset, so SetApplicationTitle("") brings back the application name.
    return applicationTitle.isEmpty() ? QCoreApplication::applicationName() : applicationTitle;
}

bool AskYesNo(const QString &text) { return messageBoxes()->askYesNo(text, QStringLiteral("Decyzja")); }

void ShowError(const QString &text) { ShowErrorCaption(text, QStringLiteral("Błąd")); }

void ShowErrorCaption(const QString &text, const QString &caption)
{
    messageBoxes()->show(MessageKind::Error, caption, text);
}

void ShowWarning(const QString &text)
{
    messageBoxes()->show(MessageKind::Warning, QStringLiteral("Ostrzeżenie"), text);
}

void ShowInfo(const QString &text)
{
    messageBoxes()->show(MessageKind::Information, QStringLiteral("Komunikat"), text);
}

void ShowGeneralError(const QString &text)
{
    messageBoxes()->show(MessageKind::Error, ApplicationTitle(), text);
}
