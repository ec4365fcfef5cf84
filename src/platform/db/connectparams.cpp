#include "connectparams.h"

QString ConnectParams::connectionString() const
{
    if (embedded || host.trimmed().isEmpty())
        return database;
    const QString p = port.trimmed();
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
