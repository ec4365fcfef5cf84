// Territorial units: voivodeships, their counties and the counties' communes.
// Delivered with the database and never edited; kept in _lp order.
#include "dict/dictsetup.h"
#include "dict/dmdict.h"

void TdmfDict::setupTeryt()
{
    qryWoj.setSql(DictionarySql("wojewodztwa", "woj", "woj_nazwa, woj_identyfikator") + " ORDER BY woj_lp");
    SetupDictionary(qryWoj, "wojewodztwa", "woj", "Województwa", "Województwo");
    SetLabels(qryWoj, {{"woj_nazwa", "Województwo"}, {"woj_identyfikator", "Identyfikator"}});

    qryPow.setSql(DictionarySql("powiaty", "pow", "pow_woj_id, pow_nazwa, pow_identyfikator", {},
                                "pow_woj_id = :woj_id")
                  + " ORDER BY pow_lp");
    SetupDictionary(qryPow, "powiaty", "pow", "Powiatu", "Powiat");
    SetLabels(qryPow, {{"pow_nazwa", "Powiat"}, {"pow_identyfikator", "Identyfikator"}});
    qryPow.addMasterLink(&qryWoj, "woj_id", "woj_id");

    // A commune whose kind is missing is left out by the inner join.
    qryGm.setSql(DictionarySql("gminy", "gm", "gm_pow_id, gm_identyfikator, gm_nazwa, gm_rjt_id, rjt_nazwa, rjt_skrot",
                               " INNER JOIN rodzaje_jednostek_teryt ON rjt_id = gm_rjt_id", "gm_pow_id = :pow_id")
                 + " ORDER BY gm_lp");
    qryGm.addCalculated("clc_nazwa", FieldType::Text, 75).setLabel(QStringLiteral("Gmina"));
    SetupDictionary(qryGm, "gminy", "gm", "Gminy", "Gmina", {}, [](Dataset &ds) {
        ds.setValue("clc_nazwa", ds.field("gm_nazwa").asString().trimmed() + QStringLiteral(" (")
                                     + ds.field("rjt_skrot").asString().trimmed() + QLatin1Char(')'));
    });
    SetLabels(qryGm, {{"gm_nazwa", "Gmina"}, {"gm_identyfikator", "Identyfikator"}});
    SetJoinedReadOnly(qryGm, {"rjt_nazwa", "rjt_skrot"});
    qryGm.addMasterLink(&qryPow, "pow_id", "pow_id");
}
