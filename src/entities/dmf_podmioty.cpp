/*
 * Sets up the entities dataset: podmioty joined to its commune, county and voivodeship, with
 * standard table handling, labels, a save check that requires a commune, and an initial active
 * filter. The location moves through the shared helpers under prefix pdm, without the address,
 * since pdm_adres is typed directly.
 */
#include "dmf_podmioty.h"

#include "errors.h"
#include "messages.h"
#include "recordhelpers.h"
#include "standardhandling.h"

namespace {
const QString Prefix = QStringLiteral("pdm");
}

TdmfPodmioty::TdmfPodmioty(Connection &connection, QObject *owner)
    : QObject(owner), qryPodmioty(&connection)
{
    // The WHERE takes two active-flag parameters, so one filter setting can admit active rows,
    // inactive rows or both. SetActiveFilter below starts the dataset in mode 3.
    qryPodmioty.setSql(
        "SELECT pdm_id, pdm_gm_id, pdm_nazwa, pdm_adres, pdm_regon, pdm_telefon_faks, pdm_f_aktualny, "
        + LocationColumnsSql + " FROM podmioty" + LocationJoinSql(Prefix)
        + "WHERE (pdm_f_aktualny = :f_aktualny_1) OR (pdm_f_aktualny = :f_aktualny_2)");
    TableHandling handling;
    handling.table = "podmioty";
    handling.prefix = Prefix;
    handling.genitiveNoun = "Podmiotu";
    handling.nominativeNoun = "Podmiot";
    SetupStandardHandling(qryPodmioty, handling);
    SetupLocationFields(qryPodmioty);
    qryPodmioty.field("pdm_nazwa").setLabel("Nazwa");
    qryPodmioty.field("pdm_nazwa").setRequired(true);
    qryPodmioty.field("pdm_adres").setLabel("Adres");
    qryPodmioty.field("pdm_regon").setLabel("REGON");
    qryPodmioty.field("pdm_telefon_faks").setLabel("Telefon/faks");
    qryPodmioty.field("pdm_gm_id").setVisible(false);
    qryPodmioty.field("pdm_f_aktualny").setVisible(false);
    // Shows the message and throws AbortOperation, so a row whose pdm_gm_id is 0 (no commune
    // chosen) is not posted.
    qryPodmioty.beforePost = [](Dataset &ds) {
        if (ds.field("pdm_gm_id").asInteger() == 0) {
            ShowError(NoEntityLocationMessage);
            throw AbortOperation();
        }
    };
    SetActiveFilter(qryPodmioty, 3);
}

TrLokalizacja TdmfPodmioty::GetLokalizacja()
{
    // NotIncluded leaves pdm_adres out of the move in both directions.
    return ::GetLokalizacja(qryPodmioty, Prefix, LocationAddress::NotIncluded);
}

void TdmfPodmioty::SetLokalizacja(const TrLokalizacja &location)
{
    ::SetLokalizacja(qryPodmioty, Prefix, location, LocationAddress::NotIncluded);
}
