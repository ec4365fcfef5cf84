/*
 * Builds the Firebird connection string from ConnectParams, and the Polish message shown when
 * connecting fails.
 */
#include "connectparams.h"

QString ConnectParams::connectionString() const
{
    if (embedded || host.trimmed().isEmpty())
        return database;
    // "03050" is port 3050; a text that is no number goes to the engine as written.
    bool ok = false;
    // With host "srv", port " 3051 " gives "srv/3051:path", and an empty port gives "srv:path".
    const int number = port.trimmed().toInt(&ok);
    const QString p = ok ? QString::number(number) : port.trimmed();
    if (p.isEmpty() || p == QLatin1String("3050"))
        return host + QLatin1Char(':') + database;
    return host + QLatin1Char('/') + p + QLatin1Char(':') + database;
}

QString ConnectionFailureText(const QString &engineText)
{
    return QStringLiteral("Połączenie do bazy danych nie powiodło się. \n"
                          "Aplikacja zostanie zamknięta. \n"
                          "Szczegóły błędu: \n")
           + engineText;
}
