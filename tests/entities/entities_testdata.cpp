/*
 * Helpers that write test rows straight into the database with SQL, beside the application's own
 * data modules. One finds a delivered county with two active communes; others insert an entity or
 * a permit and return its id, taken from the table's generator. The rest attach a statement with
 * one air installation, or switch a commune's active flag. Rows build on ids from earlier calls:
 * an entity needs a commune id, a permit needs the entity id, and the attachment needs both plus
 * the permit id.
 */
#include "entities_testdata.h"

#include "connection.h"
#include "recordhelpers.h"

// Returns a struct with all ids 0 when no active county has two active communes, so a zero
// secondGmId means nothing was found. Counties and communes are taken in pow_lp and gm_lp order.
// The inner join skips communes with no rodzaje_jednostek_teryt row.
CountyWithCommunes FindCountyWithTwoCommunes(Connection &connection)
{
    const QueryResult counties = connection.query(
        "SELECT FIRST 1 pow_id, pow_woj_id FROM powiaty"
        " WHERE pow_f_aktualny = 1 AND (SELECT COUNT(*) FROM gminy"
        "   WHERE gm_pow_id = pow_id AND gm_f_aktualny = 1) >= 2"
        " ORDER BY pow_lp");
    CountyWithCommunes county;
    if (counties.isEmpty())
        return county;
    county.powId = counties.value(0, "pow_id").toInt();
    county.wojId = counties.value(0, "pow_woj_id").toInt();
    const QueryResult communes = connection.query(
        "SELECT FIRST 2 gm_id FROM gminy INNER JOIN rodzaje_jednostek_teryt ON rjt_id = gm_rjt_id"
        " WHERE gm_pow_id = :pow AND gm_f_aktualny = 1 ORDER BY gm_lp",
        {{"pow", county.powId}});
    county.firstGmId = communes.value(0, "gm_id").toInt();
    county.secondGmId = communes.value(1, "gm_id").toInt();
    return county;
}

// The active flag is stored as 1 or 0.
int InsertEntity(Connection &connection, const QString &name, int gmId, bool active)
{
    const int id = int(GetNewId(connection, "g_podmioty"));
    connection.execute("INSERT INTO podmioty (pdm_id, pdm_gm_id, pdm_nazwa, pdm_f_aktualny)"
                       " VALUES (:id, :gm, :name, :active)",
                       {{"id", id}, {"gm", gmId}, {"name", name}, {"active", active ? 1 : 0}});
    return id;
}

int InsertPermit(Connection &connection, const QString &table, int pdmId, const QString &number,
                 int kind)
{
    // Any table other than the two pozwolenia tables gets the dcodpd prefix.
    const QString prefix = table == "pozwolenia_gp" ? "pwgp" : table == "pozwolenia_wp" ? "pwp" : "dcodpd";
    // CheckIdentifier guards the table name before it is joined into the generator name and,
    // below, into the SQL text.
    const int id = int(GetNewId(connection, "g_" + CheckIdentifier(table)));
    // Issue date, authority and validity dates are fixed, so every permit from here has all fields
    // that a post checks.
    QString columns = QString("%1_id, %1_pdm_id, %1_numer, %1_data_wyd, %1_organ_wyd, %1_term_obow_0, %1_term_obow_1").arg(prefix);
    QString values = ":id, :pdm, :nr, :wyd, :organ, :od, :do";
    QVariantMap params{{"id", id}, {"pdm", pdmId}, {"nr", number}, {"wyd", QDate(2011, 3, 14)},
                       {"organ", "Starosta"}, {"od", QDate(2011, 4, 1)}, {"do", QDate(2021, 3, 31)}};
    // A nonzero kind adds the dcodpd_rdodpd_id column, which only the decyzje_odpd prefix has.
    if (kind != 0) {
        columns += ", dcodpd_rdodpd_id";
        values += ", :kind";
        params.insert("kind", kind);
    }
    connection.execute("INSERT INTO " + CheckIdentifier(table) + " (" + columns + ") VALUES (" + values + ")",
                       params);
    return id;
}

// The statement takes the smallest year, half-year and status ids present. The installation links
// it to the permit with a fixed ild_spwgp_id of 100 and a fixed address and kind.
void AttachAirPermit(Connection &connection, int pdmId, int gmId, int pwgpId)
{
    const int zId = int(GetNewId(connection, "g_zestawienia"));
    connection.execute(
        "INSERT INTO zestawienia (z_id, z_rok_id, z_rok_st_opl_id, z_pr_id, z_pdm_id, z_stz_id, z_dt_utw)"
        " VALUES (:z, (SELECT MIN(rok_id) FROM lata), (SELECT MIN(rok_id) FROM lata),"
        " (SELECT MIN(pr_id) FROM polrocza), :pdm,"
        " (SELECT MIN(stz_id) FROM stan_zestawienia), CURRENT_TIMESTAMP)",
        {{"z", zId}, {"pdm", pdmId}});
    connection.execute(
        "INSERT INTO instalacje_dzialalnosci (ild_id, ild_z_id, ild_spwgp_id, ild_pwgp_id, ild_gm_id,"
        " ild_adres, ild_rodzaj) VALUES (:id, :z, 100, :pwgp, :gm, 'ul. Polna 1', 'kocioł')",
        {{"id", int(GetNewId(connection, "g_instalacje_dzialalnosci"))}, {"z", zId},
         {"pwgp", pwgpId}, {"gm", gmId}});
}

// Leaves the flag changed until called again; callers restore it themselves.
void SetCommuneActive(Connection &connection, int gmId, bool active)
{
    connection.execute("UPDATE gminy SET gm_f_aktualny = :f WHERE gm_id = :id",
                       {{"f", active ? 1 : 0}, {"id", gmId}});
}
