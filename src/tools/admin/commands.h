#pragma once
// The commands of marvolen-admin. Each command group has its own source file,
// listed by its own .cmake file next to this one (crypto.cmake, database.cmake,
// report.cmake), and registers its commands as the program starts:
//
//   namespace {
//   int RunDigest(const QStringList &arguments) { PrintOut(...); return 0; }
//   const bool registered = RegisterCommand(
//       {"digest", "TEKST|-", "skrót tekstu (SHA-1, 40 cyfr szesnastkowych)", RunDigest});
//   }
//
// The .cmake file appends its sources to MV_ADMIN_SOURCES and the libraries
// it needs to MV_ADMIN_LIBS. A command gets the arguments after its name and
// returns the exit code: 0 done, 1 failed, 2 wrong use (see UsageError).
#include <QString>
#include <QStringList>

struct AdminCommand {
    QString name;
    QString arguments;    // as shown by --help, e.g. "TEKST|-"
    QString description;  // one line
    int (*run)(const QStringList &arguments);
};

bool RegisterCommand(const AdminCommand &command);

// A line on stdout / stderr, in UTF-8.
void PrintOut(const QString &text);
void PrintErr(const QString &text);

// Prints the text and the hint to --help on stderr; returns 2.
int UsageError(const QString &text);
