// The dictionary window classes opened from "Ustawienia › Słowniki": caption,
// menu group, dataset, grid columns and what each hides or adds.
#include "dict/dmdict.h"
#include "dict/windows/dictwindow.h"

namespace {

// Builds all 25 definitions in one braced list, and the list order is the order DictWindowDefs
// hands them out. Each D takes the class name that RegisterDictWindows keys its factories by, the
// caption, the menu caption (empty for TStTblC, so its menu group is hidden), a pointer to the
// TdmfDict dataset member, the field prefix, and the grid columns in display order. Every entry
// that shows another table's rok_nazwa marks it read-only. All but TSoScTC also hide adding, and
// four of them hide deleting and setting active as well.
QList<TDictWindowDef> MakeDefs()
{
    using D = TDictWindowDef;
    // The chained setters return a reference to the temporary D. Each braced element is copied
    // from that reference into the QList while the temporary still lives, so every stored
    // definition keeps its chained settings. A memo field may also be a grid column
    // (sotg_rdz_gaz_pyl, krsc_opis, sotd_nazwa) or appear only under the grid (sotb_opis). For
    // example, TStSilnikPaliwo shows clc_f_zdef under the title Zdef., centred and read-only, next
    // to its read-only year, ordinal and both names.
    return {
        D("TRzgw", "RZGW", "&RZGW", &TdmfDict::qryRzgw, "rzgw",
          {"rzgw_nazwa", "rzgw_wsp_roznicujacy", "rzgw_lp", "clc_f_aktualny", "rzgw_id"}),
        D("TTypyUjWody", "Typy ujęć wody", "&Typy ujęć wody", &TdmfDict::qryTuw, "tuw",
          {"tuw_nazwa", "tuw_lp", "clc_f_aktualny", "tuw_id"}),
        D("TRdzUjeciaWodyPow", "Rodzaje ujęć wody powierzchniowej ", "&Rodzaje ujęć wody pow.",
          &TdmfDict::qryRdzUwPw, "rdzuwpw", {"rdzuwpw_nazwa", "rdzuwpw_lp", "clc_f_aktualny", "rdzuwpw_id"}),
        D("TStOplPobWody", "Stawki opłat za pobór wody", "&Stawki opłat za pobór wody", &TdmfDict::qryStPW, "spw",
          {"rok_nazwa", "spw_lp", "tuw_nazwa", "spw_nazwa", "spw_stawka", "spw_opis", "clc_f_aktualny",
           "spw_poz_wydr", "spw_id"})
            .ReadOnly({"rok_nazwa", "tuw_nazwa"})
            .HideAdd().HideDelete().HideSetActive(),
        D("TWspRoznPw", "Współczynniki różnicujące  dla poboru wody",
          "&Współczynniki różnicujące  dla poboru wody", &TdmfDict::qryWspRoznPw, "wrpw",
          {"wrpw_lp", "tuw_nazwa", "wrpw_nazwa", "wrpw_wartosc", "clc_f_aktualny", "wrpw_id"})
            .Title("wrpw_nazwa", "Współczynnik różnicujący")
            .ReadOnly({"tuw_nazwa", "wrpw_nazwa"})
            .HideAdd().HideDelete().HideSetActive(),
        D("TPaliwaKotlow", "Paliwa kotłów", "&Paliwa kotłów", &TdmfDict::qryPlwK, "plwk",
          {"plwk_nazwa", "plwk_nazwa_n", "plwk_opis_wydr", "plwk_lp", "clc_f_aktualny", "plwk_id"}),
        D("TRdzPlwSilnik", "Rodzaje pali silnikowych", "&Rodzaje paliw silnikowych", &TdmfDict::qryRdzPlwS, "rps",
          {"rps_nazwa", "rps_poz_wydruku", "rps_lp", "clc_f_aktualny", "rps_id"}),
        D("TRdzSilnikow", "Rodzaje silników", "&Rodzaje silników", &TdmfDict::qryRdzS, "rds",
          {"rds_poz_wydruku", "rds_nazwa", "rds_lp", "clc_f_aktualny", "rds_id"}),
        D("TStSilnikPaliwo", "Stawki silnik-paliwo", "&Stawki silnik-paliwo", &TdmfDict::qrySSP, "ssp",
          {"rok_nazwa", "ssp_lp", "rds_nazwa", "rps_nazwa", "ssp_stawka", "clc_f_zdef", "rds_poz_wydruku",
           "clc_f_aktualny", "ssp_id"})
            .Title("clc_f_zdef", "Zdef.")
            .ReadOnly({"rok_nazwa", "ssp_lp", "rds_nazwa", "rps_nazwa", "clc_f_zdef"})
            .Centred({"clc_f_zdef"})
            .HideAdd().HideDelete().HideSetActive(),
        D("TSoTG", "Tabela G - jednostkowe stawki opłat za gazy lub pyły wprowadzane do powietrza",
          "Tabela &G (gazy lub pyły)", &TdmfDict::qrySoTG, "sotg",
          {"rok_nazwa", "sotg_poz_wydr", "sotg_rdz_gaz_pyl", "sotg_jedn_st_opl", "sotg_lp", "clc_f_aktualny",
           "sotg_id"})
            .ReadOnly({"rok_nazwa"})
            .HideAdd()
            .Memo("Nazwa:", "sotg_rdz_gaz_pyl"),
        D("TStTblB", "Przeładunek paliw - stawki opłat", "&Przeładunek paliw - stawki opłat", &TdmfDict::qryStB,
          "stb", {"rok_nazwa", "stb_poz_wydruku", "stb_nazwa_oplaty", "stb_stawka", "stb_lp", "clc_f_aktualny",
                  "stb_id"})
            .Title("stb_nazwa_oplaty", "Nazwa opłaty")
            .ReadOnly({"rok_nazwa", "stb_nazwa_oplaty"})
            .HideAdd().HideDelete().HideSetActive(),
        D("TStTblC", "Gazy lub pyły z kotłów - stawki opłat", "", &TdmfDict::qryStC, "stc",
          {"rok_nazwa", "stc_lp", "plwk_nazwa", "stc_nazwa", "stc_stawka", "stc_poz_wydr", "clc_f_aktualny",
           "stc_id"})
            .ReadOnly({"rok_nazwa", "plwk_nazwa"})
            .HideAdd().HideDelete().HideSetActive(),
        D("TSoScTA", "Tabela A - stawki opłat za wprowadznie ścieków do wód lub do ziemi", "Tabela &A (ścieki)",
          &TdmfDict::qrySoTA, "sota",
          {"rok_nazwa", "sota_lp", "sota_wskaznik", "sota_kwota", "clc_f_aktualny", "sota_id"})
            .ReadOnly({"rok_nazwa"})
            .HideAdd(),
        D("TSoScTB", "Tabela B - stawki opłat za wprowadznie ścieków do wód lub do ziemi", "Tabela &B (ścieki)",
          &TdmfDict::qrySoTB, "sotb",
          {"rok_nazwa", "sotb_nazwa", "sotb_kwota", "sotb_lp", "clc_f_aktualny", "sotb_id"})
            .ReadOnly({"rok_nazwa"})
            .HideAdd()
            .Memo("Opis:", "sotb_opis"),
        D("TSoScTC", "Tabela C - stawki opłat za wprowadznie ścieków do wód lub do ziemi", "Tabela &C (ścieki)",
          &TdmfDict::qrySoTC, "sotc",
          {"rok_nazwa", "sotc_nazwa", "sotc_kwota", "sotc_lp", "clc_f_aktualny", "sotc_id"})
            .ReadOnly({"rok_nazwa"}),
        D("TSoScTD", "Tabela D - stawki opłat za wprowadznie ścieków do wód lub do ziemi", "Tabela &D (ścieki)",
          &TdmfDict::qrySoTD, "sotd",
          {"rok_nazwa", "sotd_lp", "sotd_nazwa", "sotd_kwota", "clc_f_aktualny", "sotd_id"})
            .ReadOnly({"rok_nazwa"})
            .HideAdd()
            .Memo("Nazwa:", "sotd_nazwa"),
        D("TRdzOdbSc", "Rodzaje odbiorników ścieków", "&Rodzaje odbiorników ścieków", &TdmfDict::qryRdzOdbSc, "ros",
          {"ros_nazwa", "ros_lp", "clc_f_aktualny", "ros_id"}),
        D("TStatPzwWpSc", "Statusy pozwoleń wodnoprawnych dla ścieków", "&Statusy pozwoleń (ścieki)",
          &TdmfDict::qryStatPzwWpSc, "spwsc", {"spwsc_nazwa", "spwsc_lp", "clc_f_aktualny", "spwsc_id"}),
        D("TKodyRdzSc", "Kody rodzajów ścieków", "&Kody rodzajów ścieków", &TdmfDict::qryKodyRdzSc, "krsc",
          {"krsc_kod", "krsc_opis", "krsc_lp", "clc_f_aktualny", "krsc_id"})
            .Memo("Opis:", "krsc_opis"),
        D("TWspRoznSc", "Współczynniki różnicujące dla ścieków", "&Wsp. różnicujące dla ścieków",
          &TdmfDict::qryWspRoznSc, "wrsc",
          {"wrsc_rdz_scieku", "wrsc_wskaznik", "wrsc_wspolczynnik", "wrsc_lp", "clc_f_aktualny", "wrsc_id"}),
        D("TWskTaSc", "Wskaźniki Tabeli A dla ścieków", "&Wsk. Tabeli A (ścieki)", &TdmfDict::qryWskTaSc, "wtasc",
          {"wtasc_grupa_0", "wtasc_grupa_1", "wtasc_nazwa", "wtasc_lp", "clc_f_aktualny", "wtasc_id"}),
        D("TWspRoznOdpd", "Współczynniki Różnicujące dla Sładowania Odpadów", "&Wsp. różnicujące (odpady)",
          &TdmfDict::qryOdpdWspRozn, "wrodpd",
          {"wrodpd_nazwa", "wrodpd_wartosc", "wrodpd_lp", "clc_f_aktualny", "wrodpd_id"}),
        D("TLataZest", "Lata zestawień", "&Lata zestawień", &TdmfDict::qryLata, "rok",
          {"rok_nazwa", "rok_lp", "clc_f_aktualny", "rok_id"}),
        D("TPolrocza", "Półrocza", "&Półrocza", &TdmfDict::qryPR, "pr",
          {"pr_nazwa", "pr_nr", "pr_lp", "clc_f_aktualny", "pr_id"}),
        D("TSzPozZestZb", "Szablony Pozycji Zestawienia Zbiorczego", "&Szablony poz. zestawienia zbiorczego",
          &TdmfDict::qrySpZzb, "spzzb",
          {"spzzb_poz_wydruku", "spzzb_lp_wydr", "spzzb_kod_tabeli", "spzzb_etykieta_frm", "spzzb_etykieta_prt",
           "spzzb_lp", "clc_f_aktualny", "spzzb_id"})
            .HideAdd().HideDelete().HideSetActive(),
    };
}

} // namespace

// Returns the one list for the whole program. TDictWindow keeps a reference to its definition, and
// each generic factory captures one, so these references depend on the const list never changing
// or moving.
const QList<TDictWindowDef> &DictWindowDefs()
{
    // A function-local static: MakeDefs builds it on the first call, C++ runs that initialisation
    // once even when first calls race, and the list lives until program exit.
    static const QList<TDictWindowDef> defs = MakeDefs();
    return defs;
}
