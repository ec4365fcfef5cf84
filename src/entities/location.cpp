/*
 * Builds the territorial join on a row's commune column, and copies a location between a dataset
 * row and a TrLokalizacja. Prefixed names are made from a prefix checked by CheckIdentifier plus a
 * suffix. The joined territorial columns carry no prefix, so the same names serve every located
 * table.
 */
#include "location.h"

#include "dataset.h"
#include "recordhelpers.h"

namespace {
QString column(const QString &prefix, const char *suffix)
{
    // The prefix is checked because the result is pasted into SQL text.
    return CheckIdentifier(prefix) + QLatin1String(suffix);
}
}

QString LocationJoinSql(const QString &prefix)
{
    // For example, prefix "pdm" gives "ON gm_id = pdm_gm_id". The leading and trailing spaces let
    // the text sit directly between the FROM table and a following WHERE.
    return QStringLiteral(" INNER JOIN gminy ON gm_id = %1"
                          " INNER JOIN powiaty ON pow_id = gm_pow_id"
                          " INNER JOIN wojewodztwa ON woj_id = pow_woj_id ")
        .arg(column(prefix, "_gm_id"));
}

void SetupLocationFields(Dataset &dataset)
{
    dataset.field("gm_nazwa").setLabel(QStringLiteral("Gmina"));
    dataset.field("pow_nazwa").setLabel(QStringLiteral("Powiat"));
    dataset.field("woj_nazwa").setLabel(QStringLiteral("Województwo"));
    dataset.field("pow_id").setVisible(false);
    dataset.field("woj_id").setVisible(false);
}

TrLokalizacja GetLokalizacja(Dataset &row, const QString &prefix, LocationAddress address)
{
    TrLokalizacja location;
    location.Woj = {row.field("woj_id").asInteger(), row.field("woj_nazwa").asString()};
    location.Pow = {row.field("pow_id").asInteger(), row.field("pow_nazwa").asString()};
    // The commune id comes from the row's own prefixed column, because the join exposes gm_nazwa
    // but no gm_id.
    location.Gm = {row.field(column(prefix, "_gm_id")).asInteger(), row.field("gm_nazwa").asString()};
    if (address == LocationAddress::Included)
        location.Adres = row.field(column(prefix, "_adres")).asString();
    return location;
}

void SetLokalizacja(Dataset &row, const QString &prefix, const TrLokalizacja &location,
                    LocationAddress address)
{
    // The joined ids and names are set as well, so the row shows the chosen voivodeship, county
    // and commune at once.
    row.field("woj_id").setValue(location.Woj.id);
    row.field("woj_nazwa").setValue(location.Woj.name);
    row.field("pow_id").setValue(location.Pow.id);
    row.field("pow_nazwa").setValue(location.Pow.name);
    row.field(column(prefix, "_gm_id")).setValue(location.Gm.id);
    row.field("gm_nazwa").setValue(location.Gm.name);
    if (address == LocationAddress::Included)
        row.field(column(prefix, "_adres")).setValue(location.Adres);
}
