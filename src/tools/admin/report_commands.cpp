// report: one printout rendered to a PDF file from its keys, for batch
// printing and checks; the same report classes as the report windows.
#include "connection.h"
#include "errors.h"
#include "report_registry.h"
#include "report_render.h"
#include "tools/admin/commands.h"

#include <QFileInfo>

namespace {

// Filled by Parse: the database path and report class from the two positional arguments, the
// output file, the --param and --var pairs in command-line order, and the server options.
struct ReportArguments {
    QString database;
    QString className;
    QString pdf;
    QList<QPair<QString, QString>> params;
    QList<QPair<QString, QString>> variables;
    QMap<QString, QString> server;  // host, port, user, password
};

const QStringList kServerOptions = {QStringLiteral("host"), QStringLiteral("port"), QStringLiteral("user"),
                                    QStringLiteral("password")};

// Splits at the first '=', so "a=b=c" gives "a" and "b=c". A missing '=' or an empty name (eq at
// 0) fails, while an empty value is allowed.
bool SplitPair(const QString &text, QPair<QString, QString> &pair)
{
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    pair = {text.left(eq), text.mid(eq + 1)};
    return true;
}

// Unlike the database commands, every option here must have a value, and positional arguments are
// collected freely and then checked for exactly two. The value of param and var is checked as a
// pair before the name is dispatched, so a malformed pair fails with its own message.
bool Parse(const QStringList &arguments, ReportArguments &out, QString &problem)
{
    QStringList positional;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (!a.startsWith(QLatin1String("--"))) {
            positional << a;
            continue;
        }
        const QString name = a.mid(2);
        if (i + 1 >= arguments.size()) {
            problem = QStringLiteral("Brak wartości opcji %1").arg(a);
            return false;
        }
        const QString value = arguments[++i];
        QPair<QString, QString> pair;
        if ((name == u"param" || name == u"var") && !SplitPair(value, pair)) {
            problem = QStringLiteral("Opcja %1 wymaga postaci NAZWA=WARTOŚĆ: %2").arg(a, value);
            return false;
        }
        // Repeated --param or --var options keep every occurrence; a repeated --pdf or server
        // option keeps the last value.
        if (name == u"param")
            out.params << pair;
        else if (name == u"var")
            out.variables << pair;
        else if (name == u"pdf")
            out.pdf = value;
        else if (kServerOptions.contains(name))
            out.server.insert(name, value);
        else {
            problem = QStringLiteral("Nieznana opcja: %1").arg(a);
            return false;
        }
    }
    // This is checked only after all options are read, so an unknown option is reported before a
    // wrong number of positional arguments.
    if (positional.size() != 2) {
        problem = QStringLiteral("Podaj ścieżkę bazy danych i klasę wydruku.");
        return false;
    }
    if (out.pdf.isEmpty()) {
        problem = QStringLiteral("Podaj plik wynikowy: --pdf PLIK");
        return false;
    }
    out.database = positional.at(0);
    out.className = positional.at(1);
    return true;
}

// Same mapping as in the database commands: embedded unless --host is present, SYSDBA as the
// default user, and an absolute path for the embedded engine.
ConnectParams ServerParams(const ReportArguments &args)
{
    ConnectParams p;
    p.embedded = !args.server.contains(QStringLiteral("host"));
    p.host = args.server.value(QStringLiteral("host"));
    p.port = args.server.value(QStringLiteral("port"));
    p.user = args.server.value(QStringLiteral("user"), QStringLiteral("SYSDBA"));
    p.password = args.server.value(QStringLiteral("password"));
    p.database = p.embedded ? QFileInfo(args.database).absoluteFilePath() : args.database;
    return p;
}

int RunReport(const QStringList &arguments)
{
    ReportArguments args;
    QString problem;
    if (!Parse(arguments, args, problem))
        return UsageError(problem);
    // A null result means the class name is unknown; the message then lists the known names.
    std::unique_ptr<TbcReport> report = CreateReport(args.className);
    if (!report)
        return UsageError(QStringLiteral("Nieznany wydruk: %1 (znane: %2)")
                              .arg(args.className, ReportClassNames().join(QStringLiteral(", "))));
    try {
        for (const auto &[name, text] : args.params) {
            bool ok = false;
            // Every --param value must be an integer; the first bad one ends the command with exit
            // code 2 before any connection is made.
            const int value = text.toInt(&ok);
            if (!ok)
                return UsageError(QStringLiteral("Parametr %1 wymaga liczby całkowitej: %2").arg(name, text));
            report->setParam(name, value);
        }
        for (const auto &[name, value] : args.variables)
            report->setVariable(name, value);

        // Any std::exception from attaching, opening, preparing or writing ends in the catch below
        // with exit code 1.
        Connection connection;
        connection.attach(ServerParams(args));
        const report::ReportData data = report->openData(connection);
        // No rows give exit code 1 and the no-data text instead of an empty PDF.
        if (!TbcReport::hasRows(data)) {
            PrintErr(TbcReport::noDataText());
            return 1;
        }
        const report::Document doc = report->prepare(data);
        QString error;
        if (!report::WritePdf(doc, args.pdf, report->caption(), &error)) {
            PrintErr(error);
            return 1;
        }
        // Reports the class, the output file and the page count on stdout.
        PrintOut(QStringLiteral("%1: %2 (stron: %3)").arg(report->className(), args.pdf).arg(doc.pageCount()));
        return 0;
    } catch (const std::exception &e) {
        PrintErr(ExceptionText(e));
        return 1;
    }
}

const bool registered = RegisterCommand(
    {QStringLiteral("report"),
     QStringLiteral("BAZA KLASA --param NAZWA=WARTOŚĆ … [--var NAZWA=WARTOŚĆ …] --pdf PLIK "
                    "[--host H --port N --user U --password P]"),
     QStringLiteral("wydruk do pliku PDF bez ekranu (np. TprtTabelaB --param ltb_id=1234 --var Gmina=Gniezno)"),
     RunReport});

} // namespace
