// Waste storage: the three levels of the waste catalogue with rates, the
// storage coefficients, decision statuses and kinds, storage types.
#include "dict/dictsetup.h"
#include "dict/dmdict.h"
#include "recordhelpers.h"

namespace {

// One level of the catalogue: read only, ordered by code, "code - name".
void SetupCatalogueLevel(Dataset &ds, const char *nameLabel)
{
    ds.addCalculated("clc_kod_rodzaj", FieldType::Text, 416);
    ds.onCalcFields = [](Dataset &d) {
        d.setValue("clc_kod_rodzaj", TdmfDict::KodRodzajStr(d.field("sotl_kod").asString(),
                                                             d.field("sotl_rodzaj").asString()));
    };
    ds.setReadOnly(true);
    SetLabels(ds, {{"sotl_id", "Nr sys."}, {"sotl_kod", "Kod"}, {"sotl_rodzaj", nameLabel},
                   {"sotl_h_grupa", "Grupa"}, {"sotl_rok_id", "Id roku"}, {"rok_nazwa", "Rok"}});
    SetActiveFilter(ds, 1);
}

QString CatalogueSql(const QString &columns, const QString &levelCondition)
{
    return QStringLiteral(
        "SELECT sotl_id, sotl_kod, sotl_rodzaj, sotl_h_grupa, sotl_rok_id, rok_nazwa%1"
        " FROM so_tabela_l"
        " INNER JOIN lata ON rok_id = sotl_rok_id"
        " WHERE sotl_rok_id = :rok_id AND %2 AND (%3)"
        " ORDER BY sotl_kod").arg(columns, levelCondition, ActiveFlagCondition("sotl"));
}

} // namespace

void TdmfDict::setupWaste()
{
    qrySoTlGrp.setSql(CatalogueSql(QString(), QStringLiteral("sotl_h_poziom = 1")));
    SetupCatalogueLevel(qrySoTlGrp, "Nazwa grupy");

    // Subgroups of the current group and kinds of the current subgroup, of
    // the same year as the group shown.
    qrySoTlPdgrp.setSql(CatalogueSql(QStringLiteral(", sotl_h_podgrupa"),
                                     QStringLiteral("sotl_h_poziom = 2 AND sotl_h_grupa = :sotl_h_grupa")));
    SetupCatalogueLevel(qrySoTlPdgrp, "Nazwa podgrupy");
    qrySoTlPdgrp.field("sotl_h_podgrupa").setLabel(QStringLiteral("Podgrupa"));
    qrySoTlPdgrp.addMasterLink(&qrySoTlGrp, "sotl_rok_id", "rok_id");
    qrySoTlPdgrp.addMasterLink(&qrySoTlGrp, "sotl_h_grupa", "sotl_h_grupa");

    qrySoTlOdpd.setSql(CatalogueSql(QStringLiteral(", sotl_h_podgrupa, sotl_jedn_st_opl, sotl_przypis, sotl_lp"),
                                    QStringLiteral("sotl_h_poziom = 3 AND sotl_h_podgrupa = :sotl_h_podgrupa")));
    SetupCatalogueLevel(qrySoTlOdpd, "Rodzaj odpadu");
    SetLabels(qrySoTlOdpd, {{"sotl_h_podgrupa", "Podgrupa"}, {"sotl_jedn_st_opl", "J. st. opł. [zł/Mg]"},
                            {"sotl_przypis", "Przypis"}, {"sotl_lp", "Lp."}});
    SetFormat(qrySoTlOdpd, "sotl_jedn_st_opl", "0.00");
    qrySoTlOdpd.addMasterLink(&qrySoTlPdgrp, "sotl_rok_id", "rok_id");
    qrySoTlOdpd.addMasterLink(&qrySoTlPdgrp, "sotl_h_podgrupa", "sotl_h_podgrupa");

    qryOdpdWspRozn.setSql(DictionarySql("wsp_rozn_odpd", "wrodpd", "wrodpd_nazwa, wrodpd_wartosc"));
    SetupDictionary(qryOdpdWspRozn, "wsp_rozn_odpd", "wrodpd", "Współczynnika różnicowego",
                    "Współczynnik różnicowy");
    SetLabels(qryOdpdWspRozn, {{"wrodpd_nazwa", "Nazwa"}, {"wrodpd_wartosc", "Wartość"}});

    SetupReadOnlyNameDictionary(qryStsDcSklOdpd, "statusy_dec_odpd", "sdcodpd");
    SetupReadOnlyNameDictionary(qryTpSklOdpd, "typy_skladow_odpd", "tsodpd");
    SetupReadOnlyNameDictionary(qryRdzDcSklOdpd, "rdz_decyzji_odpd", "rdodpd");
    // Kinds above 100 count as a permit rather than the landfill decision.
    SetupReadOnlyNameDictionary(qryRdzZezwSklOdpd, "rdz_decyzji_odpd", "rdodpd", "rdodpd_id > 100");
}
