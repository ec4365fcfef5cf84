// Statement years, half-years, statement states and the position templates
// of the collective summary.
#include "dict/dictsetup.h"
#include "dict/dmdict.h"

void TdmfDict::setupYears()
{
    const FieldLabels lataLabels = {{"rok_nazwa", "Rok"}, {"rok_f_st_op", "Są st. opl."}};

    qryLata.setSql(DictionarySql("lata", "rok", "rok_nazwa, rok_f_st_op"));
    // A year added by hand has no rates until rates for it are loaded.
    SetupDictionary(qryLata, "lata", "rok", "Roku zestawienia", "Rok zestawienia",
                    [](Dataset &ds) { ds.setValue("rok_f_st_op", 0); });
    SetLabels(qryLata, lataLabels);

    // The years a statement may take its rates from.
    qryLataStOpl.setSql(DictionarySql("lata", "rok", "rok_nazwa, rok_f_st_op", {}, "rok_f_st_op = 1"));
    SetupReadOnlyDictionary(qryLataStOpl, "rok");
    SetLabels(qryLataStOpl, lataLabels);

    qryPR.setSql(DictionarySql("polrocza", "pr", "pr_nazwa, pr_nr"));
    SetupDictionary(qryPR, "polrocza", "pr", "Półrocza", "Półrocze");
    SetLabels(qryPR, {{"pr_nazwa", "Nazwa"}, {"pr_nr", "Nr"}});

    SetupReadOnlyNameDictionary(qryStZest, "stan_zestawienia", "stz");

    // Templates come with the database: edited, never added or deleted.
    qrySpZzb.setSql(DictionarySql("szablony_poz_zzb", "spzzb",
                                  "spzzb_lp_wydr, spzzb_etykieta_frm, spzzb_etykieta_prt, spzzb_kod_tabeli,"
                                  " spzzb_poz_wydruku"));
    SetupDictionary(qrySpZzb, "szablony_poz_zzb", "spzzb", "Szablonu", "Szablon");
    SetLabels(qrySpZzb, {{"spzzb_lp_wydr", "Lp. na wydr."}, {"spzzb_etykieta_frm", "Nazwa na form. ekr."},
                         {"spzzb_etykieta_prt", "Nazwa na wydr."}, {"spzzb_kod_tabeli", "Kod tabeli"},
                         {"spzzb_poz_wydruku", "Poz. wydr."}});
    RefuseInsert(qrySpZzb);
    RefuseDelete(qrySpZzb);
}
