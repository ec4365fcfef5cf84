/*
 * Reads the SQL scripts and CSV data files that are compiled into the program as Qt resources
 * under :/schema and :/data. Every access first calls RegisterSchemaResources, which registers
 * both resource sets once per process. A missing script throws, while a missing data file comes
 * back as a null string for the caller to handle.
 */
#include "schema_resources.h"

#include "errors.h"

#include <QDir>
#include <QFile>

// Resources of a static library are registered by hand (their initialisers
// would otherwise be dropped by the linker).
static void RegisterSchemaResources()
{
    // A function-local static initialiser runs once, thread-safely since C++11, so later calls
    // cost only a check.
    static const bool registered = [] {
        Q_INIT_RESOURCE(schema_scripts);
        Q_INIT_RESOURCE(schema_data);
        return true;
    }();
    (void)registered;
}

namespace {

QString ReadResource(const QString &path)
{
    RegisterSchemaResources();
    QFile file(path);
    // A null QString, unlike an empty one, tells a missing resource apart from an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString SchemaScript(const QString &name)
{
    const QString text = ReadResource(QStringLiteral(":/schema/%1.sql").arg(name));
    if (text.isNull())
        throw UserError(QStringLiteral("Brak skryptu bazy danych: %1.sql").arg(name));
    return text;
}

QString DataFileText(const QString &table)
{
    return ReadResource(QStringLiteral(":/data/%1.csv").arg(table));
}

QStringList DataFileTables()
{
    RegisterSchemaResources();
    QStringList tables;
    const QStringList files = QDir(QStringLiteral(":/data")).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        tables << file.chopped(4);
    return tables;
}
