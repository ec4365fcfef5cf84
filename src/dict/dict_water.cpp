// Water intake: intake types, surface intake kinds, water authorities (RZGW),
// water-law permit statuses, intake rates and the differentiating coefficients.
#include "dict/dictsetup.h"
#include "dict/dmdict.h"

// Called from the TdmfDict constructor once every dataset has its connection. Each dataset gets
// its SQL before the helpers that look up its columns by name; the name dictionaries build their
// own SQL.
void TdmfDict::setupWater()
{
    SetupNameDictionary(qryTuw, "typ_ujecia_wody", "tuw", "Typu ujęcia wody", "Typ ujęcia wody");
    SetupNameDictionary(qryRdzUwPw, "rodzaj_uw_pow", "rdzuwpw", "Rodzaju ujęcia wody", "Rodzaj ujęcia wody");
    // This dataset is read-only with active rows by default, so no nouns are passed: there is no
    // editing for them to name.
    SetupReadOnlyNameDictionary(qrySpw, "statusy_pozwolen_wp", "spw");

    qryRzgw.setSql(DictionarySql("rzgw", "rzgw", "rzgw_nazwa, rzgw_wsp_roznicujacy"));
    SetupDictionary(qryRzgw, "rzgw", "rzgw", "Regionalnego zarządu", "RZGW");
    SetLabels(qryRzgw, {{"rzgw_nazwa", "Nazwa"}, {"rzgw_wsp_roznicujacy", "Wsp. różnicujący"}});

    // Both joins are INNER, so a rate row whose intake type or year row is missing is not listed.
    // The columns tuw_nazwa and rok_nazwa come from the joins and are made read-only: rok_nazwa by
    // SetupRateTable and tuw_nazwa by SetJoinedReadOnly below.
    qryStPW.setSql(DictionarySql("stawki_pw", "spw",
                                 "spw_tuw_id, spw_nazwa, spw_stawka, spw_poz_wydr, spw_opis, spw_rok_id,"
                                 " tuw_nazwa, rok_nazwa",
                                 " INNER JOIN typ_ujecia_wody ON tuw_id = spw_tuw_id" + YearJoin("spw")));
    // Passing true refuses deletions as well as inserts, so the existing rate rows can only be
    // edited.
    SetupRateTable(qryStPW, "stawki_pw", "spw", "Stawki opłat za pobór wody", "Stawka opłat za pobór wody", true);
    SetLabels(qryStPW, {{"spw_tuw_id", "Id typu ujęcia"}, {"spw_nazwa", "Nazwa"}, {"spw_stawka", "Stawka"},
                        {"spw_poz_wydr", "Poz. wydr."}, {"spw_opis", "Opis"}, {"spw_rok_id", "Id roku stawki"},
                        {"tuw_nazwa", "Typ ujęcia"}});
    SetFormat(qryStPW, "spw_stawka", "0.000");
    SetJoinedReadOnly(qryStPW, {"tuw_nazwa"});

    // There is no YearJoin here, so the SELECT has no rok_nazwa column and SetupRateTable's
    // year-label step finds no field and does nothing.
    qryWspRoznPw.setSql(DictionarySql("wsp_rozn_pw", "wrpw", "wrpw_tuw_id, wrpw_nazwa, wrpw_wartosc, tuw_nazwa",
                                      " INNER JOIN typ_ujecia_wody ON tuw_id = wrpw_tuw_id"));
    SetupRateTable(qryWspRoznPw, "wsp_rozn_pw", "wrpw", "Współczynnika", "Współczynnik", true);
    SetLabels(qryWspRoznPw, {{"wrpw_tuw_id", "Id typu ujęcia"}, {"wrpw_nazwa", "Nazwa współczynnika"},
                             {"wrpw_wartosc", "Wartość"}, {"tuw_nazwa", "Typ ujęcia wody"}});
    SetJoinedReadOnly(qryWspRoznPw, {"tuw_nazwa"});
}
