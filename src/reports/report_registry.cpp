/*
 * The registry maps each report class name to a factory that makes a new, default-built report of
 * that class. The map is built on the first call to factories() and kept for the rest of the run.
 * CreateReport looks a name up in it, and ReportClassNames lists its keys.
 */
#include "report_registry.h"
#include "air_reports.h"
#include "attachment_reports.h"
#include "per_commune_reports.h"
#include "sewage_reports.h"
#include "waste_reports.h"
#include "water_reports.h"
#include <functional>
#include <map>

namespace {

using Factory = std::function<std::unique_ptr<TbcReport>()>;

// T must be default-constructible, because the lambda calls make_unique<T>() with no arguments.
template <typename T>
std::pair<const QString, Factory> entry(const char *name)
{
    return {QString::fromLatin1(name), [] { return std::make_unique<T>(); }};
}

const std::map<QString, Factory> &factories()
{
    // The map is a function-local static, so it is built once, on first use. If a name were listed
    // twice, std::map would keep only the first of the entries.
    static const std::map<QString, Factory> all{
        entry<TprtGpTabelaANag>("TprtGpTabelaANag"), entry<TprtGpTabelaAChrPlw>("TprtGpTabelaAChrPlw"),
        entry<TprtGpTabelaAOplDlaZr>("TprtGpTabelaAOplDlaZr"), entry<TprtGpTabelaAGm>("TprtGpTabelaAGm"),
        entry<TprtTabelaB>("TprtTabelaB"), entry<TprtTabelaC>("TprtTabelaC"), entry<TprtTabelaD>("TprtTabelaD"),
        entry<TprtZal2>("TprtZal2"), entry<TprtZestZb>("TprtZestZb"),
        entry<TprtPoborWodyPodZ>("TprtPoborWodyPodZ"), entry<TprtPoborWodyPow>("TprtPoborWodyPow"),
        entry<TprtZal4Nag>("TprtZal4Nag"),
        entry<TprtScTabelaANag>("TprtScTabelaANag"), entry<TprtScTabelaA>("TprtScTabelaA"),
        entry<TprtScTabelaAGm>("TprtScTabelaAGm"), entry<TprtScTabelaBNag>("TprtScTabelaBNag"),
        entry<TprtScTabelaB>("TprtScTabelaB"), entry<TprtScTabelaBGm>("TprtScTabelaBGm"),
        entry<TprtScTabelaCNag>("TprtScTabelaCNag"), entry<TprtScTabelaC>("TprtScTabelaC"),
        entry<TprtScTabelaCGm>("TprtScTabelaCGm"), entry<TprtScTabelaDNag>("TprtScTabelaDNag"),
        entry<TprtScTabelaD>("TprtScTabelaD"), entry<TprtScTabelaDGm>("TprtScTabelaDGm"),
        entry<TprtZal5Nag>("TprtZal5Nag"), entry<TprtOdpdTabelaA>("TprtOdpdTabelaA"),
        entry<TprtOdpdTabelaAGm>("TprtOdpdTabelaAGm")};
    return all;
}

} // namespace

std::unique_ptr<TbcReport> CreateReport(const QString &className)
{
    const auto it = factories().find(className);
    // A name that is not in the map gives nullptr. Each call builds a new report, and the caller
    // owns it.
    return it == factories().end() ? nullptr : it->second();
}

QStringList ReportClassNames()
{
    QStringList names;
    // std::map keeps its keys ordered by QString comparison, so the names come back sorted and not
    // in the order they were registered.
    for (const auto &[name, factory] : factories())
        names << name;
    return names;
}
