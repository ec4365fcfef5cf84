#pragma once
// The dictionary data module: one shared dataset for every code list and rate
// table, and the rate and coefficient lookups. One instance (dmfDict) lives
// from program start to end; windows bind to its datasets by name, so the
// active-flag mode or the Tabela G year one window sets stays for the next.
// It opens nothing by itself.
//
//   TdmfDict dict(connection);              // sets dmfDict
//   SetActiveFilter(dmfDict->qryRzgw, 1);
//   dmfDict->qryRzgw.open();
//   double st = TdmfDict::GetStawkaWskTaSc(conn, 103, rzgwId, rokId);
#include "dataset.h"
#include "idname.h"
#include <QList>
#include <QString>

class Connection;

class TdmfDict {
public:
    explicit TdmfDict(Connection &connection);
    ~TdmfDict();
    TdmfDict(const TdmfDict &) = delete;
    TdmfDict &operator=(const TdmfDict &) = delete;

    Connection &connection() const { return m_connection; }

    // Territorial units (master-detail: voivodeship -> county -> commune).
    Dataset qryWoj, qryPow, qryGm;
    // Statement years, half-years, states, summary templates.
    Dataset qryLata, qryLataStOpl, qryPR, qryStZest, qrySpZzb;
    // Air: boiler fuels, engine fuels and kinds, permit statuses, rates.
    Dataset qryPlwK, qryRdzPlwS, qryRdzS, qrySpwGp, qryStB, qryStC, qrySSP, qrySoTG;
    // Water intake: types, surface kinds, authorities, permit statuses, rates, coefficients.
    Dataset qryTuw, qryRdzUwPw, qryRzgw, qrySpw, qryStPW, qryWspRoznPw;
    // Sewage: receivers, codes, permit statuses, Tabela A indicators, rates A-D, coefficients.
    Dataset qryRdzOdbSc, qryKodyRdzSc, qryStatPzwWpSc, qryWskTaSc;
    Dataset qrySoTA, qrySoTB, qrySoTC, qrySoTD, qryWspRoznSc;
    // Waste: catalogue levels, coefficients, decision statuses and kinds, storage types.
    Dataset qrySoTlGrp, qrySoTlPdgrp, qrySoTlOdpd, qryOdpdWspRozn;
    Dataset qryStsDcSklOdpd, qryRdzDcSklOdpd, qryRdzZezwSklOdpd, qryTpSklOdpd;

    // Sets the rate year of the Tabela G dataset (0 = every year) and re-reads it.
    void UstawRokSoTG(int rokId);

    // --- lookups; each runs one query on the connection, no cache, no active-flag filter ---
    static double GetKwotaSoTC(Connection &connection, int rokId, const QString &kod);
    static double GetKwotaTempSc(Connection &connection, int rokId, double temperatura);
    // tabela 'a' (so_tabela_a) or 'b' (so_tabela_b); any other letter gives 0.
    static double GetKwotaSoTaSoTb(Connection &connection, QChar tabela, const QString &kod, int rokId);
    static double GetStawkaWskTaSc(Connection &connection, int wskId, int rzgwId, int rokId);
    static double GetWspRoznSc(Connection &connection, int wrscId);
    static double GetWspRoznScWskKod(Connection &connection, int wskId, const QString &kod);
    static double GetWspRoznOdpd(Connection &connection, int wrodpdId);
    // Years that have waste-catalogue rows, ascending (the items of FillLataSoTL).
    static QList<TScIdName> LataSoTL(Connection &connection);
    // Trimmed code, " - ", name.
    static QString KodRodzajStr(const QString &kod, const QString &nazwa);

private:
    void setupTeryt();
    void setupYears();
    void setupAir();
    void setupWater();
    void setupSewage();
    void setupWaste();

    Connection &m_connection;
};

// The program's one instance (null before it is created and after it is gone).
extern TdmfDict *dmfDict;
