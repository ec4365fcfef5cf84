// The summary views and the cascades below a statement, on a small fixture.
#include "errors.h"
#include "schema_fixture.h"

#include <QtTest>

class TestSchemaViews : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void summaryVoivodeships();
    void receiversAloneReachTheSummary();
    void placesOfAirUse();
    void deletingAStatementRemovesEverythingBelow();
    void deletingAYearRemovesItsRates();

private:
    void insert(const QString &table, const QVariantMap &values);
    int communeIn(int voivodeship);
    QList<int> ints(const QString &sql, const QVariantMap &params = {});

    CreatedDatabase m_db;
};

void TestSchemaViews::insert(const QString &table, const QVariantMap &values)
{
    QStringList names;
    for (auto it = values.begin(); it != values.end(); ++it)
        names << it.key();
    m_db.connection().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
                                  .arg(table, names.join(", "), names.join(", :")),
                              values);
}

int TestSchemaViews::communeIn(int voivodeship)
{
    return m_db.count("SELECT MIN(gm_id) FROM gminy JOIN powiaty ON pow_id = gm_pow_id WHERE pow_woj_id = :w",
                      {{"w", voivodeship}});
}

QList<int> TestSchemaViews::ints(const QString &sql, const QVariantMap &params)
{
    QList<int> values;
    for (const QVariantList &row : m_db.connection().query(sql, params).rows)
        values << row.first().toInt();
    return values;
}

// Statement 1001: entity in voivodeship 100 with engine fees, and one use of
// every located kind in voivodeships 101-106. Statement 1002: a sewage
// receiver only, in 107.
void TestSchemaViews::initTestCase()
{
    QVERIFY2(m_db.create(7), qPrintable(m_db.error()));
    try {
        const int pr = m_db.count("SELECT MIN(pr_id) FROM polrocza");
        const int stz = m_db.count("SELECT MIN(stz_id) FROM stan_zestawienia");
        const int ssp = m_db.count("SELECT MIN(ssp_id) FROM stawki_silnik_paliwo WHERE ssp_rok_id = 1002");
        const int stb = m_db.count("SELECT MIN(stb_id) FROM stawki_tb WHERE stb_rok_id = 1002");
        const int stc = m_db.count("SELECT MIN(stc_id) FROM stawki_tc WHERE stc_rok_id = 1002");
        const int sotg = m_db.count("SELECT MIN(sotg_id) FROM so_tabela_g WHERE sotg_rok_id = 1002");
        const int sotl = m_db.count("SELECT MIN(sotl_id) FROM so_tabela_l WHERE sotl_rok_id = 1002 AND sotl_h_poziom = 3");
        insert("podmioty", {{"pdm_id", 1001}, {"pdm_gm_id", communeIn(100)}, {"pdm_nazwa", "Podmiot"}, {"pdm_f_aktualny", 1}});
        for (int z : {1001, 1002})
            insert("zestawienia", {{"z_id", z}, {"z_rok_id", 1002}, {"z_pr_id", pr}, {"z_pdm_id", 1001}, {"z_stz_id", stz},
                                   {"z_dt_utw", QDateTime(QDate(2012, 7, 1), QTime())}, {"z_rok_st_opl_id", 1002}});
        insert("oplaty_td", {{"otd_id", 1001}, {"otd_z_id", 1001}, {"otd_ssp_id", ssp}, {"otd_stawka_jedn", 1}});
        insert("ujecia_wody", {{"uw_id", 1001}, {"uw_adres", "Ujęcie 1"}, {"uw_nazwa", "U"}, {"uw_rzgw_id", 100},
                               {"uw_gm_id", communeIn(101)}, {"uw_z_id", 1001}, {"uw_tuw_id", 100}, {"uw_spw_id", 100}});
        insert("oplaty_pw", {{"opw_id", 1001}, {"opw_uw_id", 1001}, {"opw_nazwa", "kod a"}});
        for (int osc : {1001, 1002})
            insert("odbiorniki_sc", {{"osc_id", osc}, {"osc_z_id", osc}, {"osc_nazwa", "O"}, {"osc_adres", "Wylot"},
                                     {"osc_gm_id", communeIn(osc == 1001 ? 102 : 107)}, {"osc_ros_id", 100},
                                     {"osc_rzgw_id", 100}, {"osc_spwsc_id", 100}});
        insert("kody_ta", {{"kta_id", 1001}, {"kta_osc_id", 1001}, {"kta_kod", "a"}, {"kta_ilosc", 0}});
        insert("oplaty_za_wsk_ta", {{"owta_id", 1001}, {"owta_kta_id", 1001}, {"owta_wtasc_id", 100}});
        insert("oplaty_opady_roztopy", {{"oor_id", 1001}, {"oor_osc_id", 1001}, {"oor_sotd_id", 100}});
        insert("skladowiska_odpd", {{"skod_id", 1001}, {"skod_z_id", 1001}, {"skod_gm_id", communeIn(103)},
                                    {"skod_adres", "Składowisko"}, {"skod_wrodpd_id", 100},
                                    {"skod_sdcodpd_decyzja_id", 100}, {"skod_sdcodpd_zezwolenie_id", 100}});
        insert("odpady", {{"odpd_id", 1001}, {"odpd_skod_id", 1001}, {"odpd_tsodpd_id", 101}, {"odpd_sotl_id", sotl}});
        insert("odpady_skladowe", {{"odpdsk_id", 1001}, {"odpdsk_odpd_id", 1001}, {"odpdsk_sotl_id", sotl}});
        insert("odpady_wydobyte", {{"odpdw_id", 1001}, {"odpdw_skod_id", 1001}, {"odpdw_sotl_id", sotl}});
        insert("lokalizacje_tb", {{"ltb_id", 1001}, {"ltb_z_id", 1001}, {"ltb_gm_id", communeIn(104)}, {"ltb_adres", "Stacja"}});
        insert("oplaty_tb", {{"otb_id", 1001}, {"otb_ltb_id", 1001}, {"otb_nazwa", "N"}, {"otb_stb_id", stb}});
        insert("lokalizacja_tc", {{"ltc_id", 1001}, {"ltc_z_id", 1001}, {"ltc_gm_id", communeIn(105)}, {"ltc_adres", "Kotłownia"}});
        insert("oplaty_tc", {{"otc_id", 1001}, {"otc_ltc_id", 1001}, {"otc_stc_id", stc}, {"otc_nazwa", "K"}});
        insert("instalacje_dzialalnosci", {{"ild_id", 1001}, {"ild_z_id", 1001}, {"ild_spwgp_id", 100},
                                           {"ild_gm_id", communeIn(106)}, {"ild_adres", "Hala"}, {"ild_rodzaj", "Lakiernia"}});
        insert("charakterystyki_paliw", {{"chplw_id", 1001}, {"chplw_ild_id", 1001}, {"chplw_rdz_plw", "gaz"}});
        insert("zrodla_wprow_subst", {{"zws_id", 1001}, {"zws_ild_id", 1001}, {"zws_nazwa", "Komin"}});
        insert("oplaty_ta", {{"ota_id", 1001}, {"ota_zws_id", 1001}, {"ota_sotg_id", sotg}, {"ota_jedn_staw_opl", 1}});
        insert("zestawienia_zbiorcze", {{"zzb_id", 1001}, {"zzb_z_id", 1001}, {"zzb_woj_id", 100}});
        insert("pozycje_zzb", {{"pzzb_id", 1001}, {"pzzb_zzb_id", 1001}, {"pzzb_spzzb_id", 101}});
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestSchemaViews::summaryVoivodeships()
{
    try {
        QCOMPARE(ints("SELECT woj_id FROM v_zzb_woj WHERE z_id = 1001 ORDER BY woj_id"),
                 (QList<int>{100, 101, 102, 103, 104, 105, 106}));
        QCOMPARE(m_db.count("SELECT COUNT(*) FROM v_zzb_woj v JOIN wojewodztwa w ON w.woj_id = v.woj_id "
                            "WHERE v.z_id = 1001 AND v.woj_nazwa = w.woj_nazwa"), 7);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

// Statement 1002 has no engine fees, so its entity's voivodeship stays out.
void TestSchemaViews::receiversAloneReachTheSummary()
{
    try {
        QCOMPARE(ints("SELECT woj_id FROM v_zzb_woj WHERE z_id = 1002"), (QList<int>{107}));
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestSchemaViews::placesOfAirUse()
{
    try {
        const QueryResult r = m_db.connection().query(
            "SELECT adres, woj_id, gm_id FROM v_z2_mca_korzyst WHERE z_id = 1001 ORDER BY woj_id");
        QCOMPARE(r.rows.size(), 3);
        QCOMPARE(r.value(0, "adres").toString(), QStringLiteral("Stacja"));
        QCOMPARE(r.value(1, "adres").toString(), QStringLiteral("Kotłownia"));
        QCOMPARE(r.value(2, "adres").toString(), QStringLiteral("Hala"));
        QCOMPARE(r.value(2, "gm_id").toInt(), communeIn(106));
        QCOMPARE(m_db.count("SELECT COUNT(*) FROM v_z2_mca_korzyst WHERE z_id = 1002"), 0);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestSchemaViews::deletingAStatementRemovesEverythingBelow()
{
    try {
        m_db.connection().execute("DELETE FROM zestawienia WHERE z_id = 1001");
        for (const char *table : {"oplaty_td", "ujecia_wody", "oplaty_pw", "kody_ta", "oplaty_za_wsk_ta",
                                  "oplaty_opady_roztopy", "skladowiska_odpd", "odpady", "odpady_skladowe",
                                  "odpady_wydobyte", "lokalizacje_tb", "oplaty_tb", "lokalizacja_tc", "oplaty_tc",
                                  "instalacje_dzialalnosci", "charakterystyki_paliw", "zrodla_wprow_subst",
                                  "oplaty_ta", "zestawienia_zbiorcze", "pozycje_zzb"})
            QVERIFY2(m_db.count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) == 0, table);
        QCOMPARE(m_db.count("SELECT COUNT(*) FROM odbiorniki_sc"), 1); // the other statement's receiver
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestSchemaViews::deletingAYearRemovesItsRates()
{
    const QStringList rateTables = {"stawki_tc", "stawki_pw", "so_tabela_a", "so_tabela_b", "so_tabela_c", "so_tabela_d",
                                    "so_tabela_g", "so_tabela_l", "stawki_tb", "stawki_silnik_paliwo"};
    try {
        m_db.connection().execute("DELETE FROM lata WHERE rok_id = 1001");
        for (const QString &table : rateTables) {
            const QString prefix = m_db.columns(table).first().section('_', 0, 0);
            QVERIFY2(m_db.count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2_rok_id = 1001").arg(table, prefix)) == 0,
                     qPrintable(table));
            QVERIFY2(m_db.count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2_rok_id = 1002").arg(table, prefix)) > 0,
                     qPrintable(table));
        }
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

QTEST_GUILESS_MAIN(TestSchemaViews)
#include "tst_schema_views.moc"
