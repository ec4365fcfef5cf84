// encrypt, decrypt, digest: the string cipher and digest of the suite, for
// preparing configuration files and password digests without a screen.
#include "common/security/string_cipher.h"
#include "common/security/string_digest.h"
#include "tools/admin/commands.h"

#include <cstdio>
#include <string>

namespace {

// The one text argument; "-" reads one line from stdin, so that a password
// need not stand on the command line.
bool TakeText(const QStringList &arguments, QString &text)
{
    if (arguments.size() != 1)
        return false;
    if (arguments[0] != u"-") {
        text = arguments[0];
        return true;
    }
    std::string line;
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
        line.push_back(static_cast<char>(c));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    text = QString::fromStdString(line);
    return true;
}

int Run(const QStringList &arguments, QString (*transform)(const QString &))
{
    QString text;
    if (!TakeText(arguments, text))
        return UsageError(QStringLiteral("Podaj dokładnie jeden tekst (albo „-”, by wczytać wiersz ze standardowego wejścia)."));
    PrintOut(transform(text));
    return 0;
}

const bool registered = RegisterCommand({QStringLiteral("encrypt"), QStringLiteral("TEKST|-"),
                                         QStringLiteral("szyfruje tekst jak Ustawnik i Szyfrant (hasło bazy do Marvolen.ini)"),
                                         [](const QStringList &a) { return Run(a, EncryptText); }})
                        && RegisterCommand({QStringLiteral("decrypt"), QStringLiteral("TEKST|-"),
                                            QStringLiteral("odszyfrowuje tekst zaszyfrowany poleceniem encrypt"),
                                            [](const QStringList &a) { return Run(a, DecryptText); }})
                        && RegisterCommand({QStringLiteral("digest"), QStringLiteral("TEKST|-"),
                                            QStringLiteral("skrót tekstu jak dla haseł użytkowników i klucza administratora (bez obcinania spacji)"),
                                            [](const QStringList &a) { return Run(a, DigestText); }});

}  // namespace
