// Sewage: receiver kinds, sewage kind codes, water-law permit statuses,
// Tabela A indicators, the rate tables A-D and the differentiating coefficients.
#include "dict/dictsetup.h"
#include "dict/dmdict.h"
#include "dict/kwoty.h"

void TdmfDict::setupSewage()
{
    // Receiver kinds and permit statuses go through SetupNameDictionary, which is given no SQL
    // here, only a table, prefix and two captions.
    SetupNameDictionary(qryRdzOdbSc, "rdz_odbiornikow_sc", "ros", "Rodzaju odbiornika ścieków",
                        "Rodzaj odbiornika scieków");
    SetupNameDictionary(qryStatPzwWpSc, "statusy_pozwolen_wp_sc", "spwsc", "Statusu pozwolenia wodnoprawnego",
                        "Status pozwolenia wodnoprawnego");

    qryKodyRdzSc.setSql(DictionarySql("kody_rdz_sc", "krsc", "krsc_kod, krsc_opis"));
    SetupDictionary(qryKodyRdzSc, "kody_rdz_sc", "krsc", "Kodu rodzaju ścieku", "Kod rodzaju ścieku");
    SetLabels(qryKodyRdzSc, {{"krsc_kod", "Kod"}, {"krsc_opis", "Opis"}});

    // Indicators carry a name and two grouping columns, labelled level 0 and level 1.
    qryWskTaSc.setSql(DictionarySql("wskazniki_ta_sc", "wtasc", "wtasc_nazwa, wtasc_grupa_0, wtasc_grupa_1"));
    SetupDictionary(qryWskTaSc, "wskazniki_ta_sc", "wtasc", "Wskaźnika", "Wskaźnik");
    SetLabels(qryWskTaSc, {{"wtasc_nazwa", "Nazwa"}, {"wtasc_grupa_0", "Grupa poziom 0"},
                           {"wtasc_grupa_1", "Grupa poziom 1"}});

    // Rate tables A-D: each row has a code unique within its year.
    qrySoTA.setSql(DictionarySql("so_tabela_a", "sota",
                                 "sota_wskaznik, sota_kwota, sota_rok_id, sota_kod, rok_nazwa", YearJoin("sota")));
    // All four sewage tables pass false to SetupRateTable, as Tabela G does, whereas the air
    // tables B to D pass true.
    SetupRateTable(qrySoTA, "so_tabela_a", "sota", "Stawki opłaty", "Stawka opłaty", false);
    SetLabels(qrySoTA, {{"sota_wskaznik", "Nazwa"}, {"sota_kwota", "Kwota [zł/kg]"}, {"sota_rok_id", "Id roku"},
                        {"sota_kod", "Kod"}});
    // The Tabela A amount gets no display format. Instead, RoundToRowPrecision receives the field
    // and PrecyzjaKwotySoTA from kwoty.h.
    RoundToRowPrecision(qrySoTA.field("sota_kwota"), PrecyzjaKwotySoTA);

    qrySoTB.setSql(DictionarySql("so_tabela_b", "sotb",
                                 "sotb_nazwa, sotb_kwota, sotb_opis, sotb_rok_id, sotb_kod, rok_nazwa", YearJoin("sotb")));
    SetupRateTable(qrySoTB, "so_tabela_b", "sotb", "Stawki opłaty", "Stawka opłaty", false);
    SetLabels(qrySoTB, {{"sotb_nazwa", "Nazwa"}, {"sotb_kwota", "Kwota [zł/kg]"}, {"sotb_opis", "Opis"},
                        {"sotb_rok_id", "Id roku"}, {"sotb_kod", "Kod"}});
    // Tables B and C show their amounts with the fixed format "0.00": two decimals, no grouping.
    SetFormat(qrySoTB, "sotb_kwota", "0.00");

    qrySoTC.setSql(DictionarySql("so_tabela_c", "sotc", "sotc_nazwa, sotc_kwota, sotc_rok_id, sotc_kod, rok_nazwa",
                                 YearJoin("sotc")));
    SetupRateTable(qrySoTC, "so_tabela_c", "sotc", "Stawki opłaty", "Stawka opłaty", false);
    // Each table labels its amount with its unit: per kg for A and B, per dam3 for C, per m2 for
    // D.
    SetLabels(qrySoTC, {{"sotc_nazwa", "Nazwa"}, {"sotc_kwota", "Kwota [zł/dam3]"}, {"sotc_rok_id", "Id roku"},
                        {"sotc_kod", "Kod"}});
    SetFormat(qrySoTC, "sotc_kwota", "0.00");

    qrySoTD.setSql(DictionarySql("so_tabela_d", "sotd",
                                 "sotd_nazwa, sotd_kwota, sotd_rok_id, sotd_poz_wydr, sotd_kod, rok_nazwa",
                                 YearJoin("sotd")));
    SetupRateTable(qrySoTD, "so_tabela_d", "sotd", "Stawki opłaty", "Stawka opłaty", false);
    SetLabels(qrySoTD, {{"sotd_nazwa", "Nazwa"}, {"sotd_kwota", "Kwota [zł/m2]"}, {"sotd_rok_id", "Id rok"},
                        {"sotd_poz_wydr", "Poz. wydr."}, {"sotd_kod", "Kod"}});
    // Tabela D rounds in the same way as Tabela A, with its own precision PrecyzjaKwotySoTD.
    RoundToRowPrecision(qrySoTD.field("sotd_kwota"), PrecyzjaKwotySoTD);

    // The differentiating coefficients list a sewage kind and an indicator per row; unlike the
    // rate tables, they get no year join.
    qryWspRoznSc.setSql(DictionarySql("wsp_rozn_sc", "wrsc", "wrsc_rdz_scieku, wrsc_wskaznik, wrsc_wspolczynnik"));
    SetupDictionary(qryWspRoznSc, "wsp_rozn_sc", "wrsc", "Współczynnika", "Współczynnik");
    SetLabels(qryWspRoznSc, {{"wrsc_rdz_scieku", "Rodzaj ścieku"}, {"wrsc_wskaznik", "Wskaźnik"},
                             {"wrsc_wspolczynnik", "Współczynnik"}});
    SetFormat(qryWspRoznSc, "wrsc_wspolczynnik", "0.00");
}
