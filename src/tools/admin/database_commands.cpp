// create-db, upgrade, version: the database of the suite without a screen.
#include "app/schema/database_creator.h"
#include "app/schema/database_version.h"
#include "app/schema/db_upgrade.h"
#include "connection.h"
#include "errors.h"
#include "tools/admin/commands.h"

#include <QFileInfo>

namespace {

// PATH followed by options; every option takes one value.
struct DatabaseArguments {
    // Connection settings that Parse derives from PATH and the host, port, user and password
    // options.
    ConnectParams params;
    // Every option seen, keyed by its name without the leading dashes; a repeated option keeps its
    // last value.
    QMap<QString, QString> options;
};

// Splits the arguments into one path and "--name value" pairs, and accepts only names in allowed.
// Any argument not starting with -- is the path, so "db.fdb --user X" gives path db.fdb and user
// X, while a second bare word is an error. On failure problem holds the Polish message and out may
// be partly filled.
bool Parse(const QStringList &arguments, const QStringList &allowed, DatabaseArguments &out, QString &problem)
{
    QString path;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (!a.startsWith(QLatin1String("--"))) {
            if (!path.isEmpty()) {
                problem = QStringLiteral("Podaj jedną ścieżkę bazy danych.");
                return false;
            }
            path = a;
            continue;
        }
        const QString name = a.mid(2);
        // Catches both an unknown name and a last option with nothing after it, such as a trailing
        // --port.
        if (!allowed.contains(name) || i + 1 >= arguments.size()) {
            problem = QStringLiteral("Nieznana opcja albo brak jej wartości: %1").arg(a);
            return false;
        }
        out.options.insert(name, arguments[++i]);
    }
    if (path.isEmpty()) {
        problem = QStringLiteral("Podaj ścieżkę bazy danych.");
        return false;
    }
    ConnectParams &p = out.params;
    // Without --host the embedded engine is used; a --host that is present, even with an empty
    // value, selects a server connection.
    p.embedded = !out.options.contains(QStringLiteral("host"));
    p.host = out.options.value(QStringLiteral("host"));
    p.port = out.options.value(QStringLiteral("port"));
    // The user defaults to SYSDBA; the other options become empty strings when missing.
    p.user = out.options.value(QStringLiteral("user"), QStringLiteral("SYSDBA"));
    p.password = out.options.value(QStringLiteral("password"));
    // The embedded engine takes the path as given; make it independent of the current folder.
    p.database = p.embedded ? QFileInfo(path).absoluteFilePath() : path;
    return true;
}

const QStringList kConnectionOptions = {QStringLiteral("host"), QStringLiteral("port"),
                                        QStringLiteral("user"), QStringLiteral("password")};

// Runs the command body; database and input errors end it with their Polish text.
int Guarded(const std::function<int()> &body)
{
    // Only exceptions derived from std::exception are caught here, and they give exit code 1.
    try {
        return body();
    } catch (const std::exception &e) {
        PrintErr(ExceptionText(e));
        return 1;
    }
}

int RunCreate(const QStringList &arguments)
{
    DatabaseArguments args;
    QString problem;
    if (!Parse(arguments, kConnectionOptions + QStringList{QStringLiteral("schema-version"), QStringLiteral("admin-password")},
               args, problem))
        return UsageError(problem);
    bool ok = true;
    // Defaults to kRequiredDatabaseVersion. toInt clears ok for text that is not a number, so
    // "abc" fails the ok check, "0" fails the range check, and both end as usage errors.
    const int version = args.options.value(QStringLiteral("schema-version"), QString::number(kRequiredDatabaseVersion)).toInt(&ok);
    if (!ok || version < 1 || version > kRequiredDatabaseVersion)
        return UsageError(QStringLiteral("Wersja schematu musi być liczbą od 1 do %1.").arg(kRequiredDatabaseVersion));
    // Surrounding spaces are trimmed, so a password made only of spaces counts as absent and a
    // password is generated instead.
    QString password = args.options.value(QStringLiteral("admin-password")).trimmed();
    const bool generated = password.isEmpty();
    if (generated)
        password = GenerateAdminPassword();
    // The generated password is printed only after CreateDatabase returns; if creation throws,
    // Guarded prints the error and the password is never shown.
    return Guarded([&] {
        CreateDatabase(args.params, version, password, [](const QString &text) { PrintOut(text + QStringLiteral("...")); });
        PrintOut(QStringLiteral("Utworzono bazę danych w wersji %1: %2").arg(version).arg(args.params.database));
        if (generated)
            PrintOut(QStringLiteral("Hasło użytkownika ADMIN: %1\n(zapisz je teraz - nie zostanie pokazane ponownie)").arg(password));
        return 0;
    });
}

// Parses PATH and the connection options, attaches and runs the body.
int WithDatabase(const QStringList &arguments, const std::function<int(Connection &)> &body)
{
    DatabaseArguments args;
    QString problem;
    if (!Parse(arguments, kConnectionOptions, args, problem))
        return UsageError(problem);
    return Guarded([&] {
        Connection connection;
        // The connection lives only inside the guarded lambda, so body must not keep it; an
        // exception from attach also ends in Guarded.
        connection.attach(args.params);
        return body(connection);
    });
}

int RunUpgrade(const QStringList &arguments)
{
    return WithDatabase(arguments, [](Connection &connection) {
        // The version read here decides between three cases: already current, unsupported (below 1
        // or above kRequiredDatabaseVersion), or one that can be upgraded.
        const int version = ReadDatabaseVersion(connection);
        if (version == kRequiredDatabaseVersion) {
            PrintOut(QStringLiteral("Baza danych jest już w wersji %1.").arg(version));
            return 0;
        }
        if (version > kRequiredDatabaseVersion || version < 1) {
            PrintErr(QStringLiteral("Bazy danych w wersji %1 nie można zaktualizować (obsługiwane wersje: 1-%2).")
                         .arg(version).arg(kRequiredDatabaseVersion));
            return 1;
        }
        TdmfDbUpGrade upgrade(connection);
        // The two step counters are ignored; only the step text is printed, with a trailing
        // ellipsis.
        upgrade.setProgress([](int, int, const QString &text) { PrintOut(text + QStringLiteral("...")); });
        // A failed step prints its error (no message boxes here) and stops.
        if (!upgrade.Upgrade(version))
            return 1;
        // The version is read again, so the message reports what the database now holds rather
        // than the target version.
        PrintOut(QStringLiteral("Baza danych została zaktualizowana poprawnie. Aktualna wersja to %1.")
                     .arg(ReadDatabaseVersion(connection)));
        return 0;
    });
}

int RunVersion(const QStringList &arguments)
{
    return WithDatabase(arguments, [](Connection &connection) {
        // Prints only the number, so scripts can use the output directly.
        PrintOut(QString::number(ReadDatabaseVersion(connection)));
        return 0;
    });
}

const QString kConnectionUsage = QStringLiteral("[--host H --port N --user U --password P]");

// The three commands are registered while this file's statics are initialized, before main looks
// them up; this works in any file order because Registry creates its list on first use.
const bool registered =
    RegisterCommand({QStringLiteral("create-db"),
                     QStringLiteral("ŚCIEŻKA [--schema-version N] [--admin-password P] ") + kConnectionUsage,
                     QStringLiteral("tworzy bazę danych w wersji N (domyślnie 7) z danymi; bez hasła ADMIN losuje je i pokazuje raz"),
                     RunCreate})
    && RegisterCommand({QStringLiteral("upgrade"), QStringLiteral("ŚCIEŻKA ") + kConnectionUsage,
                        QStringLiteral("aktualizuje bazę danych do wersji 7 (bez pytań)"), RunUpgrade})
    && RegisterCommand({QStringLiteral("version"), QStringLiteral("ŚCIEŻKA ") + kConnectionUsage,
                        QStringLiteral("pokazuje wersję schematu zapisaną w bazie danych"), RunVersion});

}  // namespace
