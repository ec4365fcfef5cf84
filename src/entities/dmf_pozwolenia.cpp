/*
 * Sets up the air-permit and water-law-permit datasets of one entity with the shared permit
 * helpers. Each dataset selects its table's rows for :pdm_id, asks for today as a new permit's
 * issue date, and stays bound to entity 0 until SetPdmId is called.
 */
#include "dmf_pozwolenia.h"

#include "permit_dataset.h"

TdmfPozwoleniaGp::TdmfPozwoleniaGp(Connection &connection, QObject *owner)
    : QObject(owner), qryPozwGp(&connection)
{
    qryPozwGp.setSql("SELECT * FROM pozwolenia_gp WHERE pwgp_pdm_id = :pdm_id");
    SetupPermitDataset(qryPozwGp, {.table = "pozwolenia_gp", .prefix = "pwgp",
                                   .genitiveNoun = "Pozwolenia", .nominativeNoun = "Pozwolenie",
                                   .issueDateToday = true});
    SetPdmId(0);
}

void TdmfPozwoleniaGp::SetPdmId(int pdmId)
{
    // Each module holds one dataset, so rebinding it is the whole change.
    SetPermitEntity(qryPozwGp, pdmId);
}

TdmfPozwoleniaWP::TdmfPozwoleniaWP(Connection &connection, QObject *owner)
    : QObject(owner), qryPozWP(&connection)
{
    qryPozWP.setSql("SELECT * FROM pozwolenia_wp WHERE pwp_pdm_id = :pdm_id");
    SetupPermitDataset(qryPozWP, {.table = "pozwolenia_wp", .prefix = "pwp",
                                  .genitiveNoun = "Pozwolenia", .nominativeNoun = "Pozwolenie",
                                  .issueDateToday = true});
    SetPdmId(0);
}

void TdmfPozwoleniaWP::SetPdmId(int pdmId)
{
    SetPermitEntity(qryPozWP, pdmId);
}
