// Air: boiler fuels, engine fuels and kinds, air permit statuses and the rate
// tables of fuel transshipment (B), boilers (C), engines (D) and Tabela G.
#include "dict/dictsetup.h"
#include "dict/dmdict.h"

void TdmfDict::setupAir()
{
    // Each dictionary follows the same order: its SQL first, then SetupDictionary with the same
    // table name and prefix, then its column labels.
    qryPlwK.setSql(DictionarySql("paliwa_kotlow", "plwk", "plwk_nazwa, plwk_nazwa_n, plwk_opis_wydr"));
    SetupDictionary(qryPlwK, "paliwa_kotlow", "plwk", "Paliwa", "Paliwo");
    SetLabels(qryPlwK, {{"plwk_nazwa", "Nazwa"}, {"plwk_nazwa_n", "Narzędnik"}, {"plwk_opis_wydr", "Opis na wydr."}});

    qryRdzPlwS.setSql(DictionarySql("rodzaje_paliw_silnik", "rps", "rps_nazwa, rps_poz_wydruku"));
    SetupDictionary(qryRdzPlwS, "rodzaje_paliw_silnik", "rps", "Rodzaju paliwa silnikowego",
                    "Rodzaj paliwa silnikowego");
    SetLabels(qryRdzPlwS, {{"rps_nazwa", "Nazwa"}, {"rps_poz_wydruku", "Pozycja wydr."}});

    qryRdzS.setSql(DictionarySql("rodzaje_silnikow", "rds", "rds_nazwa, rds_poz_wydruku"));
    SetupDictionary(qryRdzS, "rodzaje_silnikow", "rds", "Rodzaju silnika", "Rodzaj silnika");
    SetLabels(qryRdzS, {{"rds_nazwa", "Nazwa"}, {"rds_poz_wydruku", "Poz. wydr."}});

    // Permit statuses get only a table and prefix here, with no SQL, captions or labels of their
    // own.
    SetupReadOnlyNameDictionary(qrySpwGp, "statusy_pozwolen_gp", "spwgp");

    // Rate rows come with the database and its upgrades: corrected, never
    // added (most never deleted either) from the program.
    qryStB.setSql(DictionarySql("stawki_tb", "stb",
                                "stb_poz_wydruku, stb_nazwa_oplaty, stb_stawka, stb_rok_id, rok_nazwa", YearJoin("stb")));
    // YearJoin supplies the year table, so rok_nazwa can be selected beside stb_rok_id.
    SetupRateTable(qryStB, "stawki_tb", "stb", "Stawki", "Stawki", true);
    SetLabels(qryStB, {{"stb_poz_wydruku", "Poz. wydr."}, {"stb_nazwa_oplaty", "Nazwa"}, {"stb_stawka", "Stawka"},
                       {"stb_rok_id", "Id roku"}});
    // In the notation NumberFormat reads, "0.00" means two decimals with no grouping.
    SetFormat(qryStB, "stb_stawka", "0.00");

    qryStC.setSql(DictionarySql("stawki_tc", "stc",
                                "stc_plwk_id, stc_poz_wydr, stc_stawka, stc_nazwa, stc_rok_id, plwk_nazwa, rok_nazwa",
                                " INNER JOIN paliwa_kotlow ON plwk_id = stc_plwk_id" + YearJoin("stc")));
    SetupRateTable(qryStC, "stawki_tc", "stc", "Stawki", "Stawka", true);
    SetLabels(qryStC, {{"stc_plwk_id", "Id paliwa"}, {"stc_poz_wydr", "Poz. wydr."}, {"stc_stawka", "Stawka"},
                       {"stc_nazwa", "Nazwa opłaty"}, {"stc_rok_id", "Id roku"}, {"plwk_nazwa", "Paliwo"}});
    // The trailing ',' also asks for thousands separators, so 1233.19 would read "1 233,19".
    SetFormat(qryStC, "stc_stawka", "0.00,");
    // The fuel name comes through the join rather than from stawki_tc, and is marked read-only in
    // this dataset.
    SetJoinedReadOnly(qryStC, {"plwk_nazwa"});

    qrySSP.setSql(DictionarySql("stawki_silnik_paliwo", "ssp",
                                "ssp_rds_id, ssp_rps_id, ssp_stawka, ssp_f_zdefiniowana, ssp_rok_id,"
                                " rds_nazwa, rds_poz_wydruku, rps_nazwa, rok_nazwa",
                                " INNER JOIN rodzaje_silnikow ON rds_id = ssp_rds_id"
                                " INNER JOIN rodzaje_paliw_silnik ON rps_id = ssp_rps_id"
                                    + YearJoin("ssp")));
    // A one-character calculated column shows ssp_f_zdefiniowana as a sign. The lambda given to
    // SetupRateTable sets it from the flag through FlagSign.
    qrySSP.addCalculated("clc_f_zdef", FieldType::Text, 1).setLabel(QStringLiteral("Zdefiniowana"));
    SetupRateTable(qrySSP, "stawki_silnik_paliwo", "ssp", "Stawki", "Stawki", true,
                   [](Dataset &ds) { ds.setValue("clc_f_zdef", FlagSign(ds, "ssp_f_zdefiniowana")); });
    SetLabels(qrySSP, {{"ssp_rds_id", "Id silnika"}, {"ssp_rps_id", "Id paliwa"}, {"ssp_stawka", "Stawka"},
                       {"ssp_f_zdefiniowana", "Zdef."}, {"ssp_rok_id", "Id roku"}, {"rds_nazwa", "Silnik"},
                       {"rds_poz_wydruku", "Poz. wydr."}, {"rps_nazwa", "Paliwo"}});
    // Engine and fuel columns come through two inner joins, so a rate whose engine or fuel row is
    // missing is not listed.
    SetJoinedReadOnly(qrySSP, {"rds_nazwa", "rds_poz_wydruku", "rps_nazwa"});

    // rok_id 0 (or unset) shows the substances of every year; the substance
    // chooser of the air windows narrows it to the statement's rate year.
    qrySoTG.setSql(DictionarySql("so_tabela_g", "sotg",
                                 "sotg_poz_wydr, sotg_rdz_gaz_pyl, sotg_jedn_st_opl, sotg_rok_id, rok_nazwa",
                                 YearJoin("sotg"), "(sotg_rok_id = :rok_id OR :rok_id = 0)"));
    SetupRateTable(qrySoTG, "so_tabela_g", "sotg", "Stawki opłat", "Stawka opłat", false);
    SetLabels(qrySoTG, {{"sotg_poz_wydr", "Pozycja"}, {"sotg_rdz_gaz_pyl", "Rodzaj gazu lub pyłu"},
                        {"sotg_jedn_st_opl", "Jedn. stawka opł."}, {"sotg_rok_id", "Id roku"}});
    SetFormat(qrySoTG, "sotg_jedn_st_opl", "0.00");
    // Sets rok_id to 0 when nothing has set it, so opening without UstawRokSoTG lists every year,
    // as the condition above allows.
    qrySoTG.beforeOpen = [](Dataset &ds) {
        if (!ds.param("rok_id").isValid())
            ds.setParam("rok_id", 0);
    };
}

// Closes, sets rok_id and reopens, so the list is read again for the new year; 0 lists every year
// again.
void TdmfDict::UstawRokSoTG(int rokId)
{
    qrySoTG.close();
    qrySoTG.setParam("rok_id", rokId);
    qrySoTG.open();
}
