/*
 * Builds an embedded database file inside a temporary folder with CreateDatabase, attaches to it
 * and inserts the fixture rows. Any exception during setup is caught and kept as text in m_error,
 * so callers must check isValid before using the connection. render turns a report's data into a
 * PDF in the same folder and returns its squeezed text, and addWastes adds further wastes to
 * landfill 5000. The folder and everything in it go away with the fixture.
 */
#include "report_fixture.h"
#include "app/schema/database_creator.h"
#include "errors.h"
#include "pdf_text.h"
#include "report_render.h"

namespace {

// Statement 5000 of year 2011 using the rates of 2012 (rate year 1002).
const char *const Rows[] = {
    "INSERT INTO podmioty (pdm_id, pdm_gm_id, pdm_nazwa, pdm_adres, pdm_regon, pdm_telefon_faks, pdm_f_aktualny)"
    " VALUES (5000, 2253, 'Zakład Żółć Sp. z o.o.', 'ul. Łąkowa 1', '630303030', '61 426 00 00', 1)",
    "INSERT INTO zestawienia (z_id, z_rok_id, z_pr_id, z_pdm_id, z_stz_id, z_dt_utw, z_rok_st_opl_id)"
    " VALUES (5000, 1001, 100, 5000, 100, CURRENT_TIMESTAMP, 1002)",
    // air
    "INSERT INTO pozwolenia_gp VALUES (5000, 5000, 'A/1', '2011-03-14', 'Starosta', '2011-04-01', '2021-03-31')",
    "INSERT INTO instalacje_dzialalnosci (ild_id, ild_z_id, ild_spwgp_id, ild_pwgp_id, ild_gm_id, ild_adres, ild_rodzaj,"
    " ild_nom_moc_cieplna, ild_rdz_urz_ochr, ild_zuzycie, ild_kwota)"
    " VALUES (5000, 5000, 100, 5000, 2253, 'ul. Łąkowa 1', 'Kotłownia gazowa', 1.5, 'cyklon', '100 Mg', 436.80)",
    "INSERT INTO instalacje_dzialalnosci (ild_id, ild_z_id, ild_spwgp_id, ild_gm_id, ild_adres, ild_rodzaj, ild_kwota)"
    " VALUES (5001, 5000, 102, 2255, 'ul. Polna 7', 'Lakiernia', 796.39)",
    "INSERT INTO charakterystyki_paliw (chplw_id, chplw_ild_id, chplw_rdz_plw, chplw_zuzycie, chplw_wart_opalowa,"
    " chplw_zaw_popiolu, chplw_zaw_siarki) VALUES (5000, 5000, 'węgiel kamienny', '120', '23000', 12.5, '0,8')",
    "INSERT INTO zrodla_wprow_subst (zws_id, zws_ild_id, zws_nazwa) VALUES (5000, 5000, 'Komin K-1')",
    "INSERT INTO oplaty_ta (ota_id, ota_zws_id, ota_sotg_id, ota_skut_urz_ochr, ota_wsk_emisji, ota_wielkosc_emisji,"
    " ota_jedn_staw_opl, ota_oplata) VALUES (5000, 5000, 111, 85, '0,5', 1234.56, 0.41, 506.17)",
    "INSERT INTO lokalizacje_tb (ltb_id, ltb_z_id, ltb_gm_id, ltb_adres) VALUES (5000, 5000, 2253, 'Stacja paliw')",
    "INSERT INTO oplaty_tb (otb_id, otb_ltb_id, otb_nazwa, otb_illosc, otb_sk_red_emisji, otb_kwota, otb_stawka_jedn,"
    " otb_stb_id) VALUES (5000, 5000, 'Magazynowanie w zbiornikach', 10, 90, 436.80, 43.68, 100)",
    "INSERT INTO oplaty_tb (otb_id, otb_ltb_id, otb_nazwa, otb_illosc, otb_sk_red_emisji, otb_kwota, otb_stawka_jedn,"
    " otb_stb_id) VALUES (5001, 5000, 'Napełnianie cystern', 2.5, 0, 796.39, 1318.55, 101)",
    "INSERT INTO lokalizacja_tc (ltc_id, ltc_z_id, ltc_gm_id, ltc_adres) VALUES (5000, 5000, 2253, 'Kotłownia')",
    "INSERT INTO oplaty_tc (otc_id, otc_ltc_id, otc_stc_id, otc_nazwa, otc_liczba_kotlow, otc_zuzycie_paliwa,"
    " otc_stawka_jedn, otc_kwota) SELECT 5000 + stc_plwk_id, 5000, stc_id, stc_nazwa, 2, 10.5, stc_stawka, 12.34"
    " FROM stawki_tc WHERE stc_rok_id = 1002 AND stc_plwk_id IN (100, 101)"
    " AND stc_id = (SELECT MIN(s.stc_id) FROM stawki_tc s WHERE s.stc_rok_id = 1002 AND s.stc_plwk_id = stawki_tc.stc_plwk_id)",
    "INSERT INTO oplaty_td (otd_id, otd_z_id, otd_ssp_id, otd_zuzycie_paliwa, otd_stawka_jedn, otd_kwota)"
    " SELECT ssp_id, 5000, ssp_id, 1.5, ssp_stawka, 7.77 FROM stawki_silnik_paliwo WHERE ssp_id IN (100, 101)",
    "INSERT INTO zestawienia_zbiorcze (zzb_id, zzb_z_id, zzb_woj_id) SELECT 5000, 5000, pow_woj_id FROM gminy"
    " JOIN powiaty ON pow_id = gm_pow_id WHERE gm_id = 2253",
    "INSERT INTO pozycje_zzb (pzzb_id, pzzb_zzb_id, pzzb_spzzb_id, pzzb_wys_oplaty) VALUES (5000, 5000, 100, 1233.19)",
    "INSERT INTO pozycje_zzb (pzzb_id, pzzb_zzb_id, pzzb_spzzb_id, pzzb_wys_oplaty) VALUES (5001, 5000, 102, 436.80)",
    // water
    "INSERT INTO pozwolenia_wp VALUES (5000, 'W/1', '2011-03-14', 'Starosta', '2011-04-01', '2021-03-31', 5000)",
    "INSERT INTO pozwolenia_wp VALUES (5001, 'W/2', '2012-05-10', 'Wojewoda', '2012-06-01', '2022-05-31', 5000)",
    "INSERT INTO ujecia_wody (uw_id, uw_adres, uw_nazwa, uw_kwota, uw_rzgw_id, uw_gm_id, uw_z_id, uw_tuw_id, uw_spw_id,"
    " uw_1_pwp_id, uw_2_pwp_id, uw_pbrw_inny, uw_pbrw_razem, uw_j_BZT5_st, uw_j_rtec_il)"
    " VALUES (5000, 'ul. Studzienna 3', 'Studnia S-1', 119.75, 101, 2253, 5000, 100, 102, 5000, 5001, 1234.5, 1234567.891,"
    " 2.5, 0.001)",
    "INSERT INTO ujecia_wody (uw_id, uw_adres, uw_nazwa, uw_rzgw_id, uw_gm_id, uw_z_id, uw_tuw_id, uw_spw_id, uw_1_pwp_id,"
    " uw_rdzuwpw_id) VALUES (5001, 'Rzeka Wełna', 'Ujęcie U-2', 101, 2253, 5000, 101, 101, 5000, 100)",
    "INSERT INTO oplaty_pw (opw_id, opw_uw_id, opw_nazwa, opw_ilosc, opw_wsp_rozn, opw_wsp_rozn_rzgw,"
    " opw_jedn_stawka_opl, opw_stawka_oplaty, opw_kwota) VALUES (5000, 5000, 'a', 1234.5, 1, 1, 0.097, 0.097, 119.75)",
    "INSERT INTO oplaty_pw (opw_id, opw_uw_id, opw_nazwa, opw_ilosc, opw_wsp_rozn, opw_wsp_rozn_rzgw,"
    " opw_jedn_stawka_opl, opw_stawka_oplaty, opw_kwota) VALUES (5001, 5001, 'b', 100, 1, 1, 0.05, 0.05, 5)",
    // sewage: a lake receiver without a permit, and one without cooling or saline water
    "INSERT INTO odbiorniki_sc (osc_id, osc_z_id, osc_nazwa, osc_adres, osc_gm_id, osc_ros_id, osc_rzgw_id, osc_spwsc_id,"
    " osc_chl_ilosc, osc_chl_temp_sc, osc_chl_temp_odb, osc_chl_jedn_st_opl, osc_chl_oplata, osc_chls_ilosc,"
    " osc_chls_stezenie, osc_chls_jedn_st_opl, osc_chls_oplata)"
    " VALUES (5000, 5000, 'Jezioro Jelonek', 'ul. Wodna 2', 2253, 101, 100, 101, 10, 30, 20, 0.62, 3.10, 100, 800,"
    " 0.013, 1.04)",
    "INSERT INTO odbiorniki_sc (osc_id, osc_z_id, osc_nazwa, osc_adres, osc_gm_id, osc_ros_id, osc_rzgw_id, osc_spwsc_id,"
    " osc_pwp_id, osc_chl_oplata, osc_chls_oplata)"
    " VALUES (5001, 5000, 'Rzeka Mała Wełna', 'ul. Zielona 9', 2255, 100, 100, 100, 5000, 0, 0)",
    "INSERT INTO kody_ta (kta_id, kta_osc_id, kta_kod, kta_ilosc, kta_kwota) VALUES (5000, 5000, 'a', 1000, 100)",
    "INSERT INTO oplaty_za_wsk_ta (owta_id, owta_kta_id, owta_wtasc_id, owta_zawartosc, owta_kwota)"
    " VALUES (5000, 5000, 100, 25.5, 10)",
    "INSERT INTO oplaty_za_wsk_ta (owta_id, owta_kta_id, owta_wtasc_id, owta_zawartosc, owta_kwota)"
    " VALUES (5001, 5000, 101, 125, 4)",
    "INSERT INTO oplaty_opady_roztopy (oor_id, oor_osc_id, oor_sotd_id, oor_powierzchnia, oor_jedn_st_opl, oor_oplata)"
    " VALUES (5000, 5000, 100, 1500, 0.41, 307.5)",
    // waste
    "INSERT INTO decyzje_odpd VALUES (5000, 5000, 100, 'D/7', '2010-01-05', 'Marszałek', '2010-02-01', '2020-01-31')",
    "INSERT INTO skladowiska_odpd (skod_id, skod_z_id, skod_gm_id, skod_adres, skod_wrodpd_id, skod_sdcodpd_decyzja_id,"
    " skod_dcodpd_decyzja_id, skod_sdcodpd_zezwolenie_id, skod_oplata)"
    " VALUES (5000, 5000, 2253, 'Składowisko Bierzglinek', 101, 100, 5000, 102, 2000.5)",
    "INSERT INTO odpady (odpd_id, odpd_skod_id, odpd_tsodpd_id, odpd_sotl_id, odpd_masa, odpd_stan_uwodnienia,"
    " odpd_wsp_rozn, odpd_liczba_dob, odpd_jedn_st_opl, odpd_oplata) VALUES (5000, 5000, 100, 102, 1234.5, 85.25, 1.5,"
    " 30, 21.17, 1500.25)",
    "INSERT INTO odpady (odpd_id, odpd_skod_id, odpd_tsodpd_id, odpd_sotl_id, odpd_masa, odpd_stan_uwodnienia,"
    " odpd_wsp_rozn, odpd_liczba_dob, odpd_jedn_st_opl, odpd_oplata) VALUES (5001, 5000, 101, 102, 10, 5, 1, 1, 50.01,"
    " 500.25)",
    "INSERT INTO odpady_wydobyte (odpdw_id, odpdw_skod_id, odpdw_sotl_id, odpdw_masa_zesklad, odpdw_masa_wydob)"
    " VALUES (5000, 5000, 102, 3000, 1200.5)",
};

} // namespace

ReportFixture::ReportFixture()
{
    // Called before anything touches the embedded engine.
    PrepareLockDirectory();
    // The database file lives in m_dir, so it is deleted together with the fixture.
    m_params.embedded = true;
    m_params.database = m_dir.filePath(QStringLiteral("reports.fdb"));
    try {
        // If this or a later step throws, m_error is set and the rest of the setup is skipped;
        // m_connection may then be null.
        CreateDatabase(m_params, 7, QStringLiteral("report-test"));
        m_connection = std::make_unique<Connection>();
        m_connection->attach(m_params);
        insertRows();
    } catch (const std::exception &e) {
        m_error = ExceptionText(e);
    }
}

void ReportFixture::insertRows()
{
    // Rows run in array order, and later rows refer to keys inserted earlier (subject 5000,
    // statement 5000, permits 5000 and 5001), so the order must be kept. If any statement throws,
    // commit is never reached and the exception goes to the constructor's catch.
    Transaction tr(*m_connection);
    for (const char *sql : Rows)
        tr.execute(QString::fromUtf8(sql));
    tr.commit();
}

int ReportFixture::voivodeship()
{
    // The summary row took its voivodeship from municipality 2253 through powiaty when it was
    // inserted, so it is read back here rather than fixed in code.
    return m_connection->queryValue(QStringLiteral("SELECT zzb_woj_id FROM zestawienia_zbiorcze WHERE zzb_id = 5000")).toInt();
}

void ReportFixture::addWastes(int count)
{
    Transaction tr(*m_connection);
    // Prepared once and executed for each new row; only :id changes, so every added waste has the
    // same mass, rates and fee.
    Statement insert = m_connection->prepare(QStringLiteral(
        "INSERT INTO odpady (odpd_id, odpd_skod_id, odpd_tsodpd_id, odpd_sotl_id, odpd_masa, odpd_stan_uwodnienia,"
        " odpd_wsp_rozn, odpd_liczba_dob, odpd_jedn_st_opl, odpd_oplata)"
        " VALUES (:id, 5000, 100, 102, 1.5, 10, 1, 1, 21.17, 31.76)"));
    // Ids continue after the current maximum: after the fixture rows (5000, 5001), three wastes
    // get 5002, 5003 and 5004.
    const int first = m_connection->queryValue(QStringLiteral("SELECT MAX(odpd_id) FROM odpady")).toInt() + 1;
    for (int i = 0; i < count; ++i)
        insert.execute({{QStringLiteral("id"), first + i}}, &tr);
    tr.commit();
}

QString ReportFixture::render(TbcReport &report, QString *pdfPath)
{
    const report::ReportData data = report.openData(*m_connection);
    // With no rows, no PDF is written and the result is empty; a failed WritePdf also gives an
    // empty string.
    if (!TbcReport::hasRows(data))
        return {};
    // The file is named after the report class, so rendering the same report again overwrites it.
    const QString path = m_dir.filePath(report.className() + QStringLiteral(".pdf"));
    if (!report::WritePdf(report.prepare(data), path, report.caption()))
        return {};
    // pdfPath is only filled in when the PDF was written.
    if (pdfPath)
        *pdfPath = path;
    return Squeezed(PdfText(path));
}
