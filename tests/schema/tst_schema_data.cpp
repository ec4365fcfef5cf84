// Delivered data files and the database created from them.
#include "app/schema/data_file.h"
#include "app/schema/database_creator.h"
#include "app/schema/database_version.h"
#include "decimal.h"
#include "errors.h"
#include "schema_fixture.h"
#include "app/schema/schema_resources.h"
#include "security/string_digest.h"

#include <QtTest>

// Qt Test runs these private slots in declaration order, with initTestCase first, and feeds each
// test the rows built by the same-named _data slot. All slots except dataFileColumnsExist read the
// one database made in initTestCase. The parsing checks need no database.
class TestSchemaData : public QObject {
    Q_OBJECT

private slots:
    // A failure here stops every later test, because they all query m_db.
    void initTestCase();
    void csvParsing();
    void malformedFileIsRefused();
    void dataFileColumnsExist();
    void deliveredRows_data();
    void deliveredRows();
    void generators_data();
    void generators();
    void statedRates2012_data();
    void statedRates2012();
    void boilerRateUnits();
    void administratorAccount();

private:
    // m_db is filled once by initTestCase and kept for the life of the test object. The slots that
    // use it only run queries on it.
    CreatedDatabase m_db; // version 7, shared by the read-only checks
};

void TestSchemaData::initTestCase()
{
    // The password keeps its spaces on both sides so that administratorAccount can prove creation
    // trims it.
    QVERIFY2(m_db.create(kRequiredDatabaseVersion, QStringLiteral(" hasło ")), qPrintable(m_db.error()));
}

void TestSchemaData::csvParsing()
{
    // Trace: "\r\n" and a bare "\n" both end a record. In "x, ""y""" the comma inside quotes stays
    // and each doubled quote becomes one quote. The trailing comma gives an empty third field. The
    // quoted newline in "two\nlines" stays inside the field. The text does not end in a newline,
    // so there is no fourth, empty record.
    const QList<QStringList> records = ParseCsv(QStringLiteral(
        "a,b,c\r\n1,\"x, \"\"y\"\"\",\n2,\"two\nlines\",z"));
    QCOMPARE(records.size(), 3);
    QCOMPARE(records[1], (QStringList{"1", "x, \"y\"", ""}));
    QCOMPARE(records[2], (QStringList{"2", "two\nlines", "z"}));

    // The _step and _source columns are read but not reported by columns(). Each row carries its
    // step, so row 100 belongs to step 1 and row 101 to step 7.
    const DataFile file = DataFile::parse(QStringLiteral("t"),
        QStringLiteral("t_id,t_nazwa,_step,_source\n100,,1,x\n101,b,7,y\n"));
    QCOMPARE(file.columns(), (QStringList{"t_id", "t_nazwa"}));
    QCOMPARE(file.rowsOfStep(7).size(), 1);
    // An empty CSV field comes back as a null value, not an empty string, so the loader can store
    // NULL for it.
    QVERIFY(file.rowsOfStep(1).first().values.value("t_nazwa").isNull());
    // rowsUpToStep includes every step up to and including the given one: step 1 and step 7 give 2
    // rows.
    QCOMPARE(file.rowsUpToStep(7).size(), 2);
}

void TestSchemaData::malformedFileIsRefused()
{
    // Each text breaks exactly one rule. In the second, the header has 2 columns but the row has 3
    // fields. In the fourth, the quote is never closed before the end of the text.
    const QStringList bad = {
        QStringLiteral("t_id,t_nazwa\n100,a\n"),           // no _step
        QStringLiteral("t_id,_step\n100,1,extra\n"),        // field count
        QStringLiteral("t_id,_step\n100,x\n"),              // bad step
        QStringLiteral("t_id,_step\n\"100,1\n"),            // open quote
    };
    for (const QString &text : bad) {
        // If parse returns instead of throwing, QFAIL ends the test with the accepted text. Only
        // UserError is caught here, so any other exception type is not treated as a refusal.
        try {
            DataFile::parse(QStringLiteral("t"), text);
            QFAIL(qPrintable("accepted: " + text));
        } catch (const UserError &e) {
            // The name passed to parse ("t") appears in the message as data/t.csv.
            QVERIFY(e.message().startsWith(QStringLiteral("Błędny plik danych data/t.csv")));
        }
    }
}

// Every column of every data file is a column of its table at some version
// (rdz_terenu_sc lives from version 2 to 6 only).
void TestSchemaData::dataFileColumnsExist()
{
    // A version 6 database is needed as well as m_db, so that columns dropped by version 7 still
    // count as existing.
    CreatedDatabase v6;
    QVERIFY2(v6.create(6), qPrintable(v6.error()));
    const QStringList tables = DataFileTables();
    // A lower bound on the list, so a short or empty result cannot make the loop below pass with
    // nothing checked.
    QVERIFY(tables.size() >= 38);
    for (const QString &table : tables) {
        // columns() of a table that is absent gives an empty list. So the union is empty only when
        // neither version has the table.
        QStringList present = m_db.columns(table) + v6.columns(table);
        QVERIFY2(!present.isEmpty(), qPrintable("no table for data/" + table + ".csv"));
        const DataFile file = DataFile::load(table);
        for (const QString &column : file.columns())
            QVERIFY2(present.contains(column), qPrintable(table + "." + column));
    }
}

void TestSchemaData::deliveredRows_data()
{
    // Each row gives one SQL query that returns a single integer, and the value it must return
    // from m_db.
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("expected");
    // fromUtf8 keeps the Polish letters in the literals, such as 'rwś' or 'nie obowiązuje', intact
    // in the SQL text.
    const auto row = [](const char *name, const char *sql, int expected) {
        QTest::newRow(name) << QString::fromUtf8(sql) << expected;
    };
    // One query checks both version columns: with metadata 7 and metadata_d 7 it gives 70 + 7 - 70
    // = 7.
    row("db_ver", "SELECT metadata * 10 + metadata_d - 70 FROM db_ver", 7);
    row("voivodeships", "SELECT COUNT(*) FROM wojewodztwa", 16);
    row("counties", "SELECT COUNT(*) FROM powiaty", 380);
    row("communes", "SELECT COUNT(*) FROM gminy", 2479);
    row("commune kind", "SELECT COUNT(*) FROM gminy JOIN rodzaje_jednostek_teryt ON rjt_id = gm_rjt_id "
        "WHERE gm_identyfikator = '0201011' AND gm_nazwa = 'Bolesławiec' AND rjt_skrot = 'gm. m.'", 1);
    // The 2011 row has key 1001 and the 2012 row has key 1002. Only 2012 carries rok_f_aktualny =
    // 1.
    row("2011", "SELECT COUNT(*) FROM lata WHERE rok_id = 1001 AND rok_nazwa = 2011 AND rok_lp = 20 AND rok_f_st_op = 1", 1);
    row("2012", "SELECT COUNT(*) FROM lata WHERE rok_id = 1002 AND rok_nazwa = 2012 AND rok_lp = 10 "
        "AND rok_f_aktualny = 1 AND rok_f_st_op = 1", 1);
    // These per-year tables number their 2011 keys from 100. A count equal to the size of the
    // range means there is no gap in the keys.
    row("so_tabela_a 2011 keys", "SELECT COUNT(*) FROM so_tabela_a WHERE sota_rok_id = 1001 AND sota_id BETWEEN 100 AND 104", 5);
    row("so_tabela_b 2011 keys", "SELECT COUNT(*) FROM so_tabela_b WHERE sotb_rok_id = 1001 AND sotb_id BETWEEN 100 AND 101", 2);
    row("so_tabela_c 2011 keys", "SELECT COUNT(*) FROM so_tabela_c WHERE sotc_rok_id = 1001 AND sotc_id BETWEEN 100 AND 102", 3);
    row("so_tabela_d 2011 keys", "SELECT COUNT(*) FROM so_tabela_d WHERE sotd_rok_id = 1001 AND sotd_id BETWEEN 100 AND 104", 5);
    row("receiver kinds", "SELECT COUNT(*) FROM rdz_odbiornikow_sc WHERE ros_id BETWEEN 100 AND 104", 5);
    row("river", "SELECT COUNT(*) FROM rdz_odbiornikow_sc WHERE ros_id = 100 AND ros_nazwa = 'rzeka'", 1);
    row("lake", "SELECT COUNT(*) FROM rdz_odbiornikow_sc WHERE ros_id = 101 AND ros_nazwa = 'jezioro'", 1);
    row("sewage codes", "SELECT COUNT(*) FROM kody_rdz_sc WHERE krsc_kod IN ('a', 'b', 'c', 'rwś', 'rł')", 5);
    row("sewage permit statuses", "SELECT COUNT(*) FROM statusy_pozwolen_wp_sc WHERE (spwsc_id = 100 AND spwsc_nazwa = 'jest') "
        "OR (spwsc_id = 101 AND spwsc_nazwa = 'nie ma') OR (spwsc_id = 102 AND spwsc_nazwa = 'nie obowiązuje')", 3);
    row("indicators", "SELECT COUNT(*) FROM wskazniki_ta_sc WHERE wtasc_id BETWEEN 100 AND 115", 16);
    row("sewage coefficients", "SELECT COUNT(*) FROM wsp_rozn_sc WHERE wrsc_id BETWEEN 100 AND 103", 4);
    row("air permit statuses", "SELECT COUNT(*) FROM statusy_pozwolen_gp WHERE (spwgp_id = 100 AND spwgp_nazwa = 'jest') "
        "OR (spwgp_id = 101 AND spwgp_nazwa = 'nie ma') OR (spwgp_id = 102 AND spwgp_nazwa = 'nie obowiązuje')", 3);
    // MIN proves the 2011 keys of so_tabela_g start at 100, so the next row's range check starts
    // at the first key.
    row("so_tabela_g 2011 from 100", "SELECT MIN(sotg_id) FROM so_tabela_g WHERE sotg_rok_id = 1001", 100);
    // The published 2011 table has 67 positions (keys 100-166), one more than counted elsewhere.
    row("so_tabela_g 2011", "SELECT COUNT(*) FROM so_tabela_g WHERE sotg_rok_id = 1001 AND sotg_id BETWEEN 100 AND 166", 67);
    row("sewage code keys", "SELECT COUNT(*) FROM kody_rdz_sc WHERE krsc_id BETWEEN 100 AND 104", 5);
    row("stawki_tc 2011", "SELECT COUNT(*) FROM stawki_tc WHERE stc_rok_id = 1001 AND stc_id BETWEEN 100 AND 118", 19);
    row("stawki_pw 2011", "SELECT COUNT(*) FROM stawki_pw WHERE spw_rok_id = 1001", 5);
    row("stawki_tb 2011", "SELECT COUNT(*) FROM stawki_tb WHERE stb_rok_id = 1001", 7);
    row("engines 2011", "SELECT COUNT(*) FROM stawki_silnik_paliwo WHERE ssp_rok_id = 1001", 192);
    row("so_tabela_g 2012", "SELECT COUNT(*) FROM so_tabela_g WHERE sotg_rok_id = 1002", 67);
    // 1153 - 100 + 1 = 1054 and 2253 - 1200 + 1 = 1054. The two years use separate key ranges of
    // the same size.
    row("waste 2011", "SELECT COUNT(*) FROM so_tabela_l WHERE sotl_rok_id = 1001 AND sotl_id BETWEEN 100 AND 1153", 1054);
    row("waste 2012", "SELECT COUNT(*) FROM so_tabela_l WHERE sotl_rok_id = 1002 AND sotl_id BETWEEN 1200 AND 2253", 1054);
    // Only the top level of the 2012 waste hierarchy (sotl_h_poziom = 1) is counted.
    row("waste groups", "SELECT COUNT(*) FROM so_tabela_l WHERE sotl_rok_id = 1002 AND sotl_h_poziom = 1", 20);
    row("waste coefficients", "SELECT COUNT(*) FROM wsp_rozn_odpd WHERE wrodpd_id BETWEEN 100 AND 106", 7);
    row("decision kinds", "SELECT COUNT(*) FROM rdz_decyzji_odpd WHERE rdodpd_id BETWEEN 100 AND 103", 4);
    row("decision statuses", "SELECT COUNT(*) FROM statusy_dec_odpd WHERE (sdcodpd_id = 100 AND sdcodpd_nazwa = 'Jest') "
        "OR (sdcodpd_id = 101 AND sdcodpd_nazwa = 'Nie ma') OR (sdcodpd_id = 102 AND sdcodpd_nazwa = 'Nie obowiązuje')", 3);
    row("storage types", "SELECT COUNT(*) FROM typy_skladow_odpd WHERE (tsodpd_id = 100 AND tsodpd_nazwa = 'selektywnie') "
        "OR (tsodpd_id = 101 AND tsodpd_nazwa = 'nieselektywnie')", 2);
    row("stawki_tc 2012", "SELECT COUNT(*) FROM stawki_tc WHERE stc_rok_id = 1002", 19);
    row("stawki_pw 2012", "SELECT COUNT(*) FROM stawki_pw WHERE spw_rok_id = 1002", 5);
    row("so_tabela_a 2012", "SELECT COUNT(*) FROM so_tabela_a WHERE sota_rok_id = 1002", 5);
    row("so_tabela_b 2012", "SELECT COUNT(*) FROM so_tabela_b WHERE sotb_rok_id = 1002", 2);
    row("so_tabela_c 2012", "SELECT COUNT(*) FROM so_tabela_c WHERE sotc_rok_id = 1002", 3);
    row("so_tabela_d 2012", "SELECT COUNT(*) FROM so_tabela_d WHERE sotd_rok_id = 1002", 5);
    row("stawki_tb 2012", "SELECT COUNT(*) FROM stawki_tb WHERE stb_rok_id = 1002", 7);
    row("engines 2012", "SELECT COUNT(*) FROM stawki_silnik_paliwo WHERE ssp_rok_id = 1002", 192);
    // 192 equals the 32 engine kinds times the 6 engine fuels checked below. Of the 2012 rows, 117
    // have the defined flag set.
    row("engines defined", "SELECT COUNT(*) FROM stawki_silnik_paliwo WHERE ssp_rok_id = 1002 AND ssp_f_zdefiniowana = 1", 117);
    row("engine kinds", "SELECT COUNT(*) FROM rodzaje_silnikow WHERE rds_id BETWEEN 100 AND 131", 32);
    row("engine fuels", "SELECT COUNT(*) FROM rodzaje_paliw_silnik WHERE rps_id BETWEEN 100 AND 105", 6);
    row("boiler fuels", "SELECT COUNT(*) FROM paliwa_kotlow WHERE plwk_id BETWEEN 100 AND 104", 5);
    row("intake types", "SELECT COUNT(*) FROM typ_ujecia_wody WHERE tuw_id IN (100, 101)", 2);
    row("water permit statuses", "SELECT COUNT(*) FROM statusy_pozwolen_wp WHERE spw_id BETWEEN 100 AND 103", 4);
    row("rzgw Gdańsk", "SELECT COUNT(*) FROM rzgw WHERE rzgw_id = 100", 1);
    row("templates", "SELECT COUNT(*) FROM szablony_poz_zzb WHERE spzzb_id IN "
        "(101, 102, 103, 104, 108, 109, 113, 114, 115, 116, 117, 118, 119, 120, 121, 125, 126)", 17);
    // Matches the print labels of the section rows, not their keys.
    row("section totals", "SELECT COUNT(*) FROM szablony_poz_zzb WHERE spzzb_lp_wydr IN ('I', 'II', 'III', 'IV', 'suma')", 5);
    row("renamed transshipment", "SELECT COUNT(*) FROM stawki_tb WHERE stb_rok_id = 1001 "
        "AND stb_nazwa_oplaty = 'Opróżnianie zbiorników z dachem pływającym'", 1);
    // Firebird keeps unquoted identifiers in upper case in RDB$RELATIONS, so the names here are
    // compared in upper case. A count of 0 means the table does not exist.
    row("rain fees moved", "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'RDZ_TERENU_SC'", 0);
    // The upgrade's journal table exists only in upgraded databases, not in freshly created ones.
    row("no upgrade journal", "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'DB_VER_POSTEP'", 0);
    // SIGN(COUNT(*)) turns any non-zero count into 1, so these rows only require each table to
    // hold at least one row.
    for (const char *table : {"wojewodztwa", "powiaty", "gminy", "rodzaje_jednostek_teryt", "paliwa_kotlow",
                              "rodzaje_paliw_silnik", "rodzaje_silnikow", "typ_ujecia_wody", "rodzaj_uw_pow",
                              "polrocza", "stan_zestawienia", "stawki_pw", "stawki_tb", "stawki_tc",
                              "wsp_rozn_pw", "rzgw", "upr_fun"})
        QTest::newRow(table) << QStringLiteral("SELECT SIGN(COUNT(*)) FROM %1").arg(table) << 1;
}

void TestSchemaData::deliveredRows()
{
    // count() returns the integer in the first column of the query's result.
    QFETCH(QString, sql);
    QFETCH(int, expected);
    // A thrown error becomes the failure of this data row alone, with its text, instead of ending
    // the whole test run.
    try {
        QCOMPARE(m_db.count(sql), expected);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

// Each row pairs a generator name with the value it must hold in a freshly created database.
void TestSchemaData::generators_data()
{
    QTest::addColumn<QString>("generator");
    QTest::addColumn<int>("expected");
    QTest::newRow("lata") << "g_lata" << 10000;
    QTest::newRow("so_tabela_l") << "g_so_tabela_l" << 10000;
    QTest::newRow("gminy") << "g_gminy" << 10000;
    // The generators in this loop share the expected value of 1000.
    for (const char *g : {"g_so_tabela_a", "g_so_tabela_d", "g_wskazniki_ta_sc", "g_so_tabela_g", "g_oplaty_ta",
                          "g_wsp_rozn_odpd", "g_odpady", "g_zestawienia", "g_app_users", "g_oplaty_opady_roztopy"})
        QTest::newRow(g) << g << 1000;
}

void TestSchemaData::generators()
{
    QFETCH(QString, generator);
    QFETCH(int, expected);
    try {
        // Firebird's GEN_ID with an increment of 0 reads the current value without advancing it,
        // so m_db stays unchanged.
        QCOMPARE(m_db.count(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(generator)), expected);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

// Expected values are decimal text, so the test checks the scale as well as the amount. For
// example, the so_tabela_d rates have three places ("0.270") and the others have four.
void TestSchemaData::statedRates2012_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, const char *sql, const char *expected) {
        QTest::newRow(name) << QString::fromUtf8(sql) << QString::fromUtf8(expected);
    };
    // The QByteArray built from this prefix is a temporary. It lives until the end of each
    // row(...) call, and row copies the text before that ends.
    const char *a = "SELECT sota_kwota FROM so_tabela_a WHERE sota_rok_id = 1002 AND sota_kod = ";
    row("BZT5", (QByteArray(a) + "'BZT5'").constData(), "3.9200");
    row("ChZT-Cr", (QByteArray(a) + "'ChZT-Cr'").constData(), "1.5600");
    row("ZO", (QByteArray(a) + "'ZO'").constData(), "0.4800");
    row("Cl+SO4", (QByteArray(a) + "'Cl+SO4'").constData(), "0.0460");
    row("Cl+SO4-RZGW-Gd", (QByteArray(a) + "'Cl+SO4-RZGW-Gd'").constData(), "0.0130");
    // The single 2011 row shows the two years hold different amounts for the same code: 3.8200
    // against 3.9200.
    row("BZT5 2011", "SELECT sota_kwota FROM so_tabela_a WHERE sota_rok_id = 1001 AND sota_kod = 'BZT5'", "3.8200");
    row("phenols", "SELECT sotb_kwota FROM so_tabela_b WHERE sotb_rok_id = 1002 AND sotb_kod = 'FENOLE-LOTNE'", "41.7400");
    row("other substances", "SELECT sotb_kwota FROM so_tabela_b WHERE sotb_rok_id = 1002 AND sotb_kod = 'INNE-SUBSTANCJE'", "114.1400");
    row("TEMP_26_32", "SELECT sotc_kwota FROM so_tabela_c WHERE sotc_rok_id = 1002 AND sotc_kod = 'TEMP_26_32'", "0.6200");
    row("TEMP_32_35", "SELECT sotc_kwota FROM so_tabela_c WHERE sotc_rok_id = 1002 AND sotc_kod = 'TEMP_32_35'", "1.2500");
    row("TEMP_>35", "SELECT sotc_kwota FROM so_tabela_c WHERE sotc_rok_id = 1002 AND sotc_kod = 'TEMP_>35'", "3.8800");
    // sotd_poz_wydr is part of the filter, so each query must hit the row at that print position.
    row("T_PRZEMYSL", "SELECT sotd_kwota FROM so_tabela_d WHERE sotd_rok_id = 1002 AND sotd_kod = 'T_PRZEMYSL' AND sotd_poz_wydr = 1", "0.270");
    row("PORTY", "SELECT sotd_kwota FROM so_tabela_d WHERE sotd_rok_id = 1002 AND sotd_kod = 'PORTY' AND sotd_poz_wydr = 2", "0.064");
    row("DROGI_SZCZELNE", "SELECT sotd_kwota FROM so_tabela_d WHERE sotd_rok_id = 1002 AND sotd_kod = 'DROGI_SZCZELNE' AND sotd_poz_wydr = 3", "0.052");
    row("DROGI_NIESZCZ", "SELECT sotd_kwota FROM so_tabela_d WHERE sotd_rok_id = 1002 AND sotd_kod = 'DROGI_NIESZCZ' AND sotd_poz_wydr = 4", "0.079");
    row("DROGI_SZCZ1300", "SELECT sotd_kwota FROM so_tabela_d WHERE sotd_rok_id = 1002 AND sotd_kod = 'DROGI_SZCZ1300' AND sotd_poz_wydr = 5", "0.038");
    row("underground a", "SELECT spw_stawka FROM stawki_pw WHERE spw_rok_id = 1002 AND spw_tuw_id = 100 AND spw_nazwa = 'kod a'", "0.0620");
    row("underground b", "SELECT spw_stawka FROM stawki_pw WHERE spw_rok_id = 1002 AND spw_tuw_id = 100 AND spw_nazwa = 'kod b'", "0.0890");
    row("underground c", "SELECT spw_stawka FROM stawki_pw WHERE spw_rok_id = 1002 AND spw_tuw_id = 100 AND spw_nazwa = 'kod c'", "0.1050");
    row("surface a", "SELECT spw_stawka FROM stawki_pw WHERE spw_rok_id = 1002 AND spw_tuw_id = 101 AND spw_nazwa = 'kod a'", "0.0370");
    row("surface b", "SELECT spw_stawka FROM stawki_pw WHERE spw_rok_id = 1002 AND spw_tuw_id = 101 AND spw_nazwa = 'kod b'", "0.0520");
    row("fixed roof", "SELECT stb_stawka FROM stawki_tb WHERE stb_rok_id = 1002 AND stb_poz_wydruku = 1 "
        "AND stb_nazwa_oplaty = 'Napełnianie zbiorników z dachem stałym'", "5.4600");
    row("vehicles", "SELECT stb_stawka FROM stawki_tb WHERE stb_rok_id = 1002 AND stb_poz_wydruku = 7 "
        "AND stb_nazwa_oplaty = 'Napełnianie zbiorników pojazdów'", "3.2300");
    const char *tb = "SELECT stb_stawka FROM stawki_tb WHERE stb_rok_id = 1002 AND stb_nazwa_oplaty = ";
    row("floating roof", (QByteArray(tb) + "'Opróżnianie zbiorników z dachem pływającym' AND stb_poz_wydruku = 2").constData(), "0.3300");
    row("underground tanks", (QByteArray(tb) + "'Napełnianie zbiorników podziemnych' AND stb_poz_wydruku = 3").constData(), "2.9000");
    row("container stations", (QByteArray(tb) + "'Napełnianie zbiorników naziemnych w kontenerowych stacjach paliw' "
        "AND stb_poz_wydruku = 4").constData(), "2.9000");
    row("rail tankers", (QByteArray(tb) + "'Napełnianie cystern kolejowych' AND stb_poz_wydruku = 5").constData(), "2.2300");
    row("road tankers", (QByteArray(tb) + "'Napełnianie cystern samochodowych' AND stb_poz_wydruku = 6").constData(), "1.5700");
    // stc_plwk_id selects the boiler fuel; keys 100 to 104 are the five delivered in
    // paliwa_kotlow.
    const char *tc = "SELECT stc_stawka FROM stawki_tc WHERE stc_rok_id = 1002 AND stc_plwk_id = ";
    row("coke", (QByteArray(tc) + "101 AND stc_poz_wydr = 1").constData(), "21.7000");
    row("diesel oil", (QByteArray(tc) + "103 AND stc_nazwa = 'Olej napędowy'").constData(), "8.3100");
    // The name contains an en dash, which fromUtf8 in row keeps intact.
    row("propane-butane", (QByteArray(tc) + "104 AND stc_nazwa = 'Gaz płynny propan-butan – nominalna moc cieplna <= 5 MW'").constData(),
        "1.6600");
    row("coal grate", "SELECT stc_stawka FROM stawki_tc WHERE stc_rok_id = 1002 AND stc_plwk_id = 100 "
        "AND stc_nazwa = 'Kocioł z rusztem mechanicznym z urządzeniem odpylającym – nominalna moc cieplna <= 3 MW'", "16.3100");
    row("wood", "SELECT stc_stawka FROM stawki_tc WHERE stc_rok_id = 1002 AND stc_plwk_id = 102 "
        "AND stc_nazwa = 'Kotły o nominalnej mocy cieplnej <= 5 MW opalane drewnem'", "4.1700");
    row("high-methane gas", "SELECT stc_stawka FROM stawki_tc WHERE stc_rok_id = 1002 AND stc_plwk_id = 104 "
        "AND stc_nazwa = 'Gaz ziemny wysokometanowy – nominalna moc cieplna <= 1,4 MW'", "1233.1900");
    row("engine 100/100", "SELECT ssp_stawka FROM stawki_silnik_paliwo WHERE ssp_rok_id = 1002 "
        "AND ssp_rds_id = 100 AND ssp_rps_id = 100", "70.3300");
    row("isocyclic", "SELECT sotg_jedn_st_opl FROM so_tabela_g WHERE sotg_rok_id = 1002 AND sotg_poz_wydr = 67 "
        "AND sotg_rdz_gaz_pyl = 'Związki izocykliczne'", "1.1700");
    row("acrylonitrile", "SELECT sotg_jedn_st_opl FROM so_tabela_g WHERE sotg_rok_id = 1002 "
        "AND sotg_rdz_gaz_pyl = 'Akrylonitryl (aerozol)'", "39.9600");
    row("carbon dioxide", "SELECT sotg_jedn_st_opl FROM so_tabela_g WHERE sotg_rok_id = 1002 "
        "AND sotg_rdz_gaz_pyl = 'Dwutlenek węgla (stawka w zł/Mg)'", "0.2700");
    row("sulphur dioxide", "SELECT sotg_jedn_st_opl FROM so_tabela_g WHERE sotg_rok_id = 1002 "
        "AND sotg_rdz_gaz_pyl = 'Dwutlenek siarki'", "0.4900");
}

void TestSchemaData::statedRates2012()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    try {
        // value() gives an invalid QVariant when the query returns no row. That case is reported
        // as "no row" rather than as a wrong amount.
        const QVariant v = m_db.value(sql);
        QVERIFY2(v.isValid(), "no row");
        // Comparing text from Decimal, not numbers, makes "0.0620" and "0.062" different, so the
        // stored scale is checked.
        QCOMPARE(v.value<Decimal>().toString(), expected);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

// The unit attribute marks the natural-gas rows of both years, so the fee
// factor does not depend on the keys of one year.
void TestSchemaData::boilerRateUnits()
{
    try {
        // Keys 114-117 lie in the 2011 range 100-118 checked in deliveredRows. A total of 8 means
        // no rows outside the two groups of 4 carry this unit.
        QCOMPARE(m_db.count("SELECT COUNT(*) FROM stawki_tc WHERE stc_jednostka = 'mln m3' AND stc_id BETWEEN 114 AND 117"), 4);
        QCOMPARE(m_db.count("SELECT COUNT(*) FROM stawki_tc WHERE stc_jednostka = 'mln m3' AND stc_id BETWEEN 133 AND 136"), 4);
        QCOMPARE(m_db.count("SELECT COUNT(*) FROM stawki_tc WHERE stc_jednostka = 'mln m3'"), 8);
        // Keys 137 and 118 sit just after the two gas groups and must keep the unit Mg.
        QCOMPARE(m_db.value("SELECT stc_jednostka FROM stawki_tc WHERE stc_id = 137").toString(), QStringLiteral("Mg"));
        QCOMPARE(m_db.value("SELECT stc_jednostka FROM stawki_tc WHERE stc_id = 118").toString(), QStringLiteral("Mg"));
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

// The password given at creation (trimmed as the login trims it) opens ADMIN.
void TestSchemaData::administratorAccount()
{
    try {
        // The login is matched exactly as 'ADMIN'. The next line requires exactly one such
        // account.
        const QueryResult r = m_db.connection().query(
            "SELECT au_id, au_pw, au_active, au_administrator FROM app_users WHERE au_login = 'ADMIN'");
        QCOMPARE(r.rows.size(), 1);
        QCOMPARE(r.value(0, "au_id").toInt(), 100);
        // The digest of the trimmed "hasło" must match what was stored from " hasło ", which
        // proves creation trims the password before storing its digest.
        QCOMPARE(r.value(0, "au_pw").toString(), DigestText(QStringLiteral("hasło")));
        QCOMPARE(r.value(0, "au_active").toInt(), 1);
        QCOMPARE(r.value(0, "au_administrator").toInt(), 1);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
    // Generated passwords have 12 characters. Two successive calls must give different texts, so
    // the result is not a fixed value.
    const QString generated = GenerateAdminPassword();
    QCOMPARE(generated.size(), 12);
    QVERIFY(generated != GenerateAdminPassword());
}

// QTEST_GUILESS_MAIN builds main() on QCoreApplication. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestSchemaData)
#include "tst_schema_data.moc"
