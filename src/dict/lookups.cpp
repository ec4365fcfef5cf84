// Rate and coefficient lookups used by the sewage and waste fees. Each reads
// the current value from the database (no cache) and ignores the active flag:
// an inactive rate row is still found by its code. No row, or NULL, gives 0.
#include "dict/dmdict.h"

#include "connection.h"
#include "decimal.h"

namespace {

double AsDouble(const QVariant &value)
{
    if (!value.isValid())
        return 0.0;
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>().toDouble();
    return value.toDouble();
}

double QueryAmount(Connection &connection, const QString &sql, const QVariantMap &params)
{
    return AsDouble(connection.queryValue(sql, params));
}

} // namespace

double TdmfDict::GetKwotaSoTC(Connection &connection, int rokId, const QString &kod)
{
    return QueryAmount(connection,
                       QStringLiteral("SELECT sotc_kwota AS kwota\n"
                                      "FROM so_tabela_c\n"
                                      "WHERE sotc_rok_id = :rok_id\n"
                                      "AND sotc_kod = :kod"),
                       {{"rok_id", rokId}, {"kod", kod}});
}

double TdmfDict::GetKwotaTempSc(Connection &connection, int rokId, double temperatura)
{
    // The temperature bands close on their upper bound. Up to 26.0 the result is 0 with no query.
    // 26.5 and 32.0 give "TEMP_26_32", 32.1 and 35.0 give "TEMP_32_35", and 35.1 gives "TEMP_>35".
    if (temperatura <= 26.0)
        return 0.0;
    const char *kod = temperatura <= 32.0 ? "TEMP_26_32" : temperatura <= 35.0 ? "TEMP_32_35" : "TEMP_>35";
    return GetKwotaSoTC(connection, rokId, QString::fromLatin1(kod));
}

double TdmfDict::GetKwotaSoTaSoTb(Connection &connection, QChar tabela, const QString &kod, int rokId)
{
    // Both tables take the same parameters. Only lowercase 'a' and 'b' are recognised, so 'A'
    // gives 0.
    const QVariantMap params{{"rok_id", rokId}, {"kod", kod}};
    if (tabela == QLatin1Char('a'))
        return QueryAmount(connection,
                           QStringLiteral("SELECT sota_kwota AS kwota\n"
                                          "FROM so_tabela_a\n"
                                          "WHERE sota_rok_id = :rok_id\n"
                                          "AND sota_kod = :kod"),
                           params);
    if (tabela == QLatin1Char('b'))
        return QueryAmount(connection,
                           QStringLiteral("SELECT sotb_kwota AS kwota\n"
                                          "FROM so_tabela_b\n"
                                          "WHERE sotb_rok_id = :rok_id\n"
                                          "AND sotb_kod = :kod"),
                           params);
    return 0.0;
}

double TdmfDict::GetStawkaWskTaSc(Connection &connection, int wskId, int rzgwId, int rokId)
{
    // Indicator ids of wskazniki_ta_sc are fixed; 103 has its own rate in the
    // area of the water authority in Gdańsk (id 100).
    switch (wskId) {
    // Indicators 100 to 102 take their rates from Tabela A and 104 from Tabela B, each under a
    // fixed code for the requested year.
    case 100: return GetKwotaSoTaSoTb(connection, QLatin1Char('a'), QStringLiteral("BZT5"), rokId);
    case 101: return GetKwotaSoTaSoTb(connection, QLatin1Char('a'), QStringLiteral("ChZT-Cr"), rokId);
    case 102: return GetKwotaSoTaSoTb(connection, QLatin1Char('a'), QStringLiteral("ZO"), rokId);
    // In the Gdańsk area (rzgwId 100) the code "Cl+SO4-RZGW-Gd" is used, whose amounts have 4
    // decimals by PrecyzjaKwotySoTA; elsewhere "Cl+SO4" is used, with 3.
    case 103:
        return GetKwotaSoTaSoTb(connection, QLatin1Char('a'),
                                rzgwId == 100 ? QStringLiteral("Cl+SO4-RZGW-Gd") : QStringLiteral("Cl+SO4"), rokId);
    case 104: return GetKwotaSoTaSoTb(connection, QLatin1Char('b'), QStringLiteral("FENOLE-LOTNE"), rokId);
    default:
        // Ids 105 to 115 inclusive share one Tabela B rate; 110, for example, reads
        // "INNE-SUBSTANCJE". Any other id, including ids below 100, gives 0.
        if (wskId >= 105 && wskId <= 115)
            return GetKwotaSoTaSoTb(connection, QLatin1Char('b'), QStringLiteral("INNE-SUBSTANCJE"), rokId);
        return 0.0;
    }
}

// The coefficient is looked up by its row id alone, with no year.
double TdmfDict::GetWspRoznSc(Connection &connection, int wrscId)
{
    return QueryAmount(connection,
                       QStringLiteral("SELECT wrsc_wspolczynnik AS wsp\n"
                                      "FROM wsp_rozn_sc\n"
                                      "WHERE wrsc_id = :id"),
                       {{"id", wrscId}});
}

double TdmfDict::GetWspRoznScWskKod(Connection &connection, int wskId, const QString &kod)
{
    // wsp_rozn_sc ids are fixed: 100/101 domestic BZT5/ChZT, 102/103 municipal.
    // Codes compare exactly, letter case included.
    const bool bytowe = kod == QLatin1String("a");
    const bool komunalne = kod == QLatin1String("b");
    // For example, wskId 100 with kod "b" reads wrsc_id 102, and wskId 101 with kod "a" reads
    // wrsc_id 101.
    if (wskId == 100 && (bytowe || komunalne))
        return GetWspRoznSc(connection, bytowe ? 100 : 102);
    if (wskId == 101 && (bytowe || komunalne))
        return GetWspRoznSc(connection, bytowe ? 101 : 103);
    // Any other indicator or code, such as wskId 102 or kod "A", gives 1.0, which leaves a product
    // unchanged.
    return 1.0;
}

double TdmfDict::GetWspRoznOdpd(Connection &connection, int wrodpdId)
{
    return QueryAmount(connection,
                       QStringLiteral("SELECT wrodpd_wartosc AS wsp\n"
                                      "FROM wsp_rozn_odpd\n"
                                      "WHERE wrodpd_id = :id"),
                       {{"id", wrodpdId}});
}

QList<TScIdName> TdmfDict::LataSoTL(Connection &connection)
{
    // DISTINCT lists each year once, however many catalogue rows it has. The active flag of lata
    // is not applied, so every year that has catalogue rows is returned.
    const QueryResult result = connection.query(QStringLiteral("SELECT DISTINCT rok_id, rok_nazwa\n"
                                                               "FROM so_tabela_l\n"
                                                               "INNER JOIN lata ON rok_id = sotl_rok_id\n"
                                                               "ORDER BY rok_nazwa"));
    QList<TScIdName> lata;
    for (int row = 0; row < result.rows.size(); ++row)
        lata.append({result.value(row, QStringLiteral("rok_id")).toInt(),
                     result.value(row, QStringLiteral("rok_nazwa")).toString()});
    return lata;
}

QString TdmfDict::KodRodzajStr(const QString &kod, const QString &nazwa)
{
    // Only the code is trimmed, so ("K1  ", "Nazwa") gives "K1 - Nazwa".
    return kod.trimmed() + QStringLiteral(" - ") + nazwa;
}
