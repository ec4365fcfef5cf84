// marvolen-admin: the command-line companion of the suite for administrators
// and scripts. The commands come from the command groups (see commands.h).
#include "build_settings.h"
#include "tools/admin/commands.h"

#include <QGuiApplication>
#include <QList>

#include <algorithm>
#include <cstdio>

namespace {

// The list is created on the first call, so RegisterCommand works from static initializers in
// other files, whatever their order.
QList<AdminCommand> &Registry()
{
    static QList<AdminCommand> commands;
    return commands;
}

// Linear search; if two commands share a name, the one registered first wins. The returned pointer
// points into the registry and stays valid only while the registry is not modified.
const AdminCommand *Find(const QString &name)
{
    for (const AdminCommand &command : Registry()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

void PrintHelp()
{
    PrintOut(QStringLiteral("Użycie: marvolen-admin POLECENIE [ARGUMENTY]\n"
                            "       marvolen-admin --help | --version\n\nPolecenia:"));
    // Sorting is done on a copy, so the registry that Find searches keeps its registration order.
    QList<AdminCommand> commands = Registry();
    std::sort(commands.begin(), commands.end(),
              [](const AdminCommand &a, const AdminCommand &b) { return a.name < b.name; });
    for (const AdminCommand &command : commands) {
        PrintOut(QStringLiteral("  %1 %2").arg(command.name, command.arguments));
        PrintOut(QStringLiteral("      %1").arg(command.description));
    }
}

// Each line is flushed at once, so stdout and stderr lines appear in the order they were printed.
void Print(FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

}  // namespace

// Always returns true so that its result can initialize a const bool; duplicate names are not
// checked.
bool RegisterCommand(const AdminCommand &command)
{
    Registry().append(command);
    return true;
}

void PrintOut(const QString &text)
{
    Print(stdout, text);
}

void PrintErr(const QString &text)
{
    Print(stderr, text);
}

int UsageError(const QString &text)
{
    PrintErr(text);
    PrintErr(QStringLiteral("Pomoc: marvolen-admin --help"));
    return 2;
}

int main(int argc, char *argv[])
{
    // No screen is needed: printouts are painted offscreen (fonts need a GUI application).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("marvolen-admin"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(buildsettings::version));

    // Drops the program name; the first remaining argument is the command and the rest go to its
    // run function.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return UsageError(QStringLiteral("Brak polecenia."));
    const QString name = arguments.takeFirst();
    if (name == u"--help" || name == u"-h") {
        PrintHelp();
        return 0;
    }
    if (name == u"--version") {
        PrintOut(QStringLiteral("marvolen-admin ") + QCoreApplication::applicationVersion());
        return 0;
    }
    const AdminCommand *command = Find(name);
    if (!command)
        return UsageError(QStringLiteral("Nieznane polecenie: %1").arg(name));
    // The command's return value becomes the exit code of the process.
    return command->run(arguments);
}
