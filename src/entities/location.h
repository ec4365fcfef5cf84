#pragma once
// A located row stores <prefix>_gm_id and <prefix>_adres and shows the joined
// territorial columns gm_nazwa, pow_id, pow_nazwa, woj_id, woj_nazwa. These
// helpers build that join and move a location between such a row and a
// TrLokalizacja, by the row's column prefix:
//
//   qry.setSql("SELECT ltb.*, " + LocationColumnsSql + " FROM lokalizacje_tb ltb "
//              + LocationJoinSql("ltb") + " WHERE ...");
//   SetupLocationFields(qry);
//   TrLokalizacja loc = GetLokalizacja(qry, "ltb");
//   if (WybierzLokalizacjeIAdres(loc)) SetLokalizacja(qry, "ltb", loc);
#include "records.h"
#include <QString>

class Dataset;

// Whether the row has its own <prefix>_adres taken from the chooser (the
// entity's address is typed directly, so it does not).
enum class LocationAddress { Included, NotIncluded };

inline const QString LocationColumnsSql =
    QStringLiteral("gm_nazwa, pow_id, pow_nazwa, woj_id, woj_nazwa");
// INNER JOIN of gminy, powiaty and wojewodztwa on <prefix>_gm_id.
QString LocationJoinSql(const QString &prefix);
// Labels "Gmina", "Powiat", "Województwo"; the two ids hidden.
void SetupLocationFields(Dataset &dataset);

TrLokalizacja GetLokalizacja(Dataset &row, const QString &prefix,
                             LocationAddress address = LocationAddress::Included);
// Writes the ids and names back into the row, which must be in edit or insert
// state; only <prefix>_gm_id and <prefix>_adres belong to the row's table.
void SetLokalizacja(Dataset &row, const QString &prefix, const TrLokalizacja &location,
                    LocationAddress address = LocationAddress::Included);
