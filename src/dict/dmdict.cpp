/*
 * Builds the one dictionary module. Every listed dataset gets the connection, then the group setup
 * functions run in turn, and only then is the global pointer published. The destructor clears the
 * pointer only while it still points at this instance.
 */
#include "dict/dmdict.h"

#include "connection.h"

TdmfDict *dmfDict = nullptr;

TdmfDict::TdmfDict(Connection &connection)
    : m_connection(connection)
{
    // A dataset added to the class must also be added to this list, or it has no connection.
    for (Dataset *ds : {&qryWoj, &qryPow, &qryGm, &qryLata, &qryLataStOpl, &qryPR, &qryStZest, &qrySpZzb,
                        &qryPlwK, &qryRdzPlwS, &qryRdzS, &qrySpwGp, &qryStB, &qryStC, &qrySSP, &qrySoTG,
                        &qryTuw, &qryRdzUwPw, &qryRzgw, &qrySpw, &qryStPW, &qryWspRoznPw,
                        &qryRdzOdbSc, &qryKodyRdzSc, &qryStatPzwWpSc, &qryWskTaSc,
                        &qrySoTA, &qrySoTB, &qrySoTC, &qrySoTD, &qryWspRoznSc,
                        &qrySoTlGrp, &qrySoTlPdgrp, &qrySoTlOdpd, &qryOdpdWspRozn,
                        &qryStsDcSklOdpd, &qryRdzDcSklOdpd, &qryRdzZezwSklOdpd, &qryTpSklOdpd})
        ds->setConnection(&connection);
    setupTeryt();
    setupYears();
    setupAir();
    setupWater();
    setupSewage();
    setupWaste();
    dmfDict = this;
}

TdmfDict::~TdmfDict()
{
    if (dmfDict == this)
        dmfDict = nullptr;
}
