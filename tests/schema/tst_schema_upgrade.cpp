// The start check of the database version and the upgrade steps.
#include "app/schema/database_version.h"
#include "app/schema/db_upgrade.h"
#include "errors.h"
#include "schema_fixture.h"
#include "scriptedmessages.h"
#include "tempdatabase.h"
#include "app/schema/version_check.h"

#include <QtTest>

// Most slots build their own database because an upgrade changes it. ScriptedMessages records each
// message shown while it is alive and answers questions from its answers queue.
class TestSchemaUpgrade : public QObject {
    Q_OBJECT

private slots:
    void everyVersionUpgradesToTheSameSchema_data();
    void everyVersionUpgradesToTheSameSchema();
    void currentVersionStartsSilently();
    void newerVersionIsRefused();
    void databaseWithoutVersionTableIsRefused();
    void declinedUpgradeEndsTheProgram();
    void version5RunsTwoSteps();
    void emptyVersionTableReadsZero();
    void step7PreCheckAppliesNothing();
    void failedStepCanBeRunAgain();
    void step7KeepsStatementsOfUserYears();
    void version1WithoutBoilerUnitGetsIt();

private:
    // Signature and FreshSignature are static because they use no per-test state. FreshSignature
    // keeps its result across all slots.
    static QString Signature(CreatedDatabase &db);
    static QString FreshSignature();
};

// Tables with columns and types, constraints, views, generators and the row
// count of every table: what a database of version 7 is made of.
QString TestSchemaUpgrade::Signature(CreatedDatabase &db)
{
    // Each result row becomes one '|'-joined line. The ORDER BY clauses keep the text independent
    // of catalog order, and trimmed() removes the blanks Firebird pads into its CHAR system
    // columns.
    QStringList parts;
    const auto collect = [&](const char *sql) {
        const QueryResult r = db.connection().query(QString::fromUtf8(sql));
        for (const QVariantList &row : r.rows) {
            QStringList cells;
            for (const QVariant &v : row)
                cells << v.toString().trimmed();
            parts << cells.join(QLatin1Char('|'));
        }
    };
    // COALESCE takes the column's own not-null flag, then its domain's, then 0. A column with
    // neither flag reads 0 rather than an empty cell. DB_VER_POSTEP is excluded because it exists
    // after an upgrade but not in a fresh database.
    collect("SELECT rf.RDB$RELATION_NAME, rf.RDB$FIELD_NAME, f.RDB$FIELD_TYPE, f.RDB$FIELD_SCALE, "
            "f.RDB$CHARACTER_LENGTH, COALESCE(rf.RDB$NULL_FLAG, f.RDB$NULL_FLAG, 0) "
            "FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
            "WHERE rf.RDB$SYSTEM_FLAG = 0 AND rf.RDB$RELATION_NAME <> 'DB_VER_POSTEP' "
            "ORDER BY 1, 2");
    collect("SELECT RDB$CONSTRAINT_NAME, RDB$RELATION_NAME, RDB$CONSTRAINT_TYPE FROM RDB$RELATION_CONSTRAINTS "
            "WHERE RDB$CONSTRAINT_TYPE IN ('PRIMARY KEY', 'UNIQUE', 'FOREIGN KEY') "
            "AND RDB$RELATION_NAME <> 'DB_VER_POSTEP' ORDER BY 1");
    // The update and delete rules of foreign keys, so a key that differs only in CASCADE behaviour
    // still changes the signature.
    collect("SELECT RDB$CONSTRAINT_NAME, RDB$UPDATE_RULE, RDB$DELETE_RULE FROM RDB$REF_CONSTRAINTS ORDER BY 1");
    // Only generator names are collected; their current values are not part of the signature.
    collect("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1");
    // RDB$VIEW_BLR IS NULL keeps base tables only, since views have no rows of their own to count.
    const QueryResult tables = db.connection().query(QStringLiteral(
        "SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL "
        "AND RDB$RELATION_NAME <> 'DB_VER_POSTEP' ORDER BY 1"));
    for (const QVariantList &row : tables.rows) {
        const QString table = row.first().toString().trimmed();
        // Appends one TABLE=count line per table, so the delivered data must also match, not just
        // the structure.
        parts << table + QLatin1Char('=') + QString::number(db.count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)));
    }
    return parts.join(QLatin1Char('\n'));
}

// The signature of a database created at version 7, made once.
QString TestSchemaUpgrade::FreshSignature()
{
    // The empty string marks "not yet built". The version 7 database is dropped at the end of the
    // block and only its text is kept.
    static QString fresh;
    if (fresh.isEmpty()) {
        CreatedDatabase v7;
        // Failure is thrown rather than returned, so every caller compares against a real
        // signature.
        if (!v7.create(kRequiredDatabaseVersion))
            throw UserError(v7.error());
        fresh = Signature(v7);
    }
    return fresh;
}

void TestSchemaUpgrade::everyVersionUpgradesToTheSameSchema_data()
{
    QTest::addColumn<int>("version");
    // One data row per older version, from 1 to 6.
    for (int v = 1; v <= 6; ++v)
        QTest::addRow("from %d", v) << v;
}

void TestSchemaUpgrade::everyVersionUpgradesToTheSameSchema()
{
    QFETCH(int, version);
    try {
        const QString fresh = FreshSignature();
        CreatedDatabase db;
        QVERIFY2(db.create(version), qPrintable(db.error()));
        // Confirms the database really starts at the version under test before upgrading it.
        QCOMPARE(ReadDatabaseVersion(db.connection()), version);
        // ScriptedMessages is created after the database, so only messages from Upgrade are
        // recorded. An empty list means a silent upgrade.
        ScriptedMessages messages;
        // Upgrade takes the version the database is at now and runs every step from there to
        // kRequiredDatabaseVersion.
        QVERIFY(TdmfDbUpGrade(db.connection()).Upgrade(version));
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(ReadDatabaseVersion(db.connection()), kRequiredDatabaseVersion);
        // Both version columns must reach 7, not only the one ReadDatabaseVersion reads.
        QCOMPARE(db.count("SELECT metadata_d FROM db_ver"), kRequiredDatabaseVersion);
        QCOMPARE(Signature(db), fresh);
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

void TestSchemaUpgrade::currentVersionStartsSilently()
{
    CreatedDatabase db;
    QVERIFY2(db.create(7), qPrintable(db.error()));
    ScriptedMessages messages;
    // At the required version the check passes without asking or showing anything.
    QVERIFY(CheckDatabaseVersion(db.connection()));
    QVERIFY(messages.shown.isEmpty());
}

void TestSchemaUpgrade::newerVersionIsRefused()
{
    CreatedDatabase db;
    QVERIFY2(db.create(7), qPrintable(db.error()));
    // Setting metadata to 8 makes the database newer than the application.
    db.connection().execute("UPDATE db_ver SET metadata = 8");
    ScriptedMessages messages;
    // An answer is queued, yet only one warning is shown. A newer database is refused without an
    // upgrade question.
    messages.answers << true;
    QVERIFY(!CheckDatabaseVersion(db.connection()));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, MessageKind::Warning);
    QCOMPARE(messages.shown[0].text,
             QStringLiteral("Aplikacja zostanie zamknięta ze względu na nieodpowiednią wersję bazy danych."));
}

void TestSchemaUpgrade::databaseWithoutVersionTableIsRefused()
{
    // TempDatabase is an empty database with no db_ver table.
    TempDatabase db;
    QVERIFY2(db.isValid(), qPrintable(db.error()));
    ScriptedMessages messages;
    QVERIFY(!CheckDatabaseVersion(db.connection()));
    // The read error comes first, then the closing warning.
    QCOMPARE(messages.shown.size(), 2);
    QCOMPARE(messages.shown[0].kind, MessageKind::Error);
    QVERIFY(messages.shown[0].text.startsWith(QStringLiteral("Nie można odczytać wersji bazy danych: ")));
    QCOMPARE(messages.shown[1].kind, MessageKind::Warning);
}

void TestSchemaUpgrade::declinedUpgradeEndsTheProgram()
{
    CreatedDatabase db;
    QVERIFY2(db.create(5), qPrintable(db.error()));
    ScriptedMessages messages;
    // Declining the question leaves the database at version 5 and ends the check with the closing
    // warning.
    messages.answers << false;
    QVERIFY(!CheckDatabaseVersion(db.connection()));
    QCOMPARE(messages.texts(), (QStringList{
        QStringLiteral("Ta wersja aplikacji wymaga bazy danych w wersji 7. Aktualna wersja bazy danych to 5. Czy zaktualizować bazę danych?"),
        QStringLiteral("Aplikacja zostanie zamknięta ze względu na nieodpowiednią wersję bazy danych.")}));
    QCOMPARE(ReadDatabaseVersion(db.connection()), 5);
}

void TestSchemaUpgrade::version5RunsTwoSteps()
{
    CreatedDatabase db;
    QVERIFY2(db.create(5), qPrintable(db.error()));
    ScriptedMessages messages;
    messages.answers << true;
    QStringList steps;
    // The callback receives the step number, the step count and the step's text. From 5 that is
    // 1/2 and 2/2.
    QVERIFY(CheckDatabaseVersion(db.connection(), [&](int step, int count, const QString &text) {
        steps << QStringLiteral("%1/%2 %3").arg(step).arg(count).arg(text);
    }));
    QCOMPARE(steps, (QStringList{QStringLiteral("1/2 Aktualizacja bazy danych (5 -> 6)"),
                                 QStringLiteral("2/2 Aktualizacja bazy danych (6 -> 7)")}));
    QCOMPARE(messages.shown.size(), 2);
    QCOMPARE(messages.shown[0].kind, MessageKind::Question);
    QCOMPARE(messages.shown[1].kind, MessageKind::Information);
    QCOMPARE(messages.shown[1].text, QStringLiteral("Baza danych została zaktualizowana poprawnie. Aktualna wersja to 7."));
}

void TestSchemaUpgrade::emptyVersionTableReadsZero()
{
    CreatedDatabase db;
    QVERIFY2(db.create(3), qPrintable(db.error()));
    // With no row in db_ver the version reads as 0. The upgrade from 0 is offered, accepted and
    // fails before it changes any object.
    db.connection().execute("DELETE FROM db_ver");
    QCOMPARE(ReadDatabaseVersion(db.connection()), 0);
    ScriptedMessages messages;
    messages.answers << true;
    QVERIFY(!CheckDatabaseVersion(db.connection()));
    QCOMPARE(messages.texts(), (QStringList{
        QStringLiteral("Ta wersja aplikacji wymaga bazy danych w wersji 7. Aktualna wersja bazy danych to 0. Czy zaktualizować bazę danych?"),
        QStringLiteral("Aplikacja zostanie zamknięta po błędzie aktulizacji bazy danych.")}));
    QCOMPARE(db.columns("instalacje_dzialalnosci").isEmpty(), false); // version 3 objects untouched
    // so_tabela_l is created by step 4 -> 5, so its absence shows no step ran.
    QVERIFY(db.columns("so_tabela_l").isEmpty());
}

void TestSchemaUpgrade::step7PreCheckAppliesNothing()
{
    CreatedDatabase db;
    QVERIFY2(db.create(6), qPrintable(db.error()));
    // Moving the 2011 row onto key 1002 trips step 6 -> 7's pre-check. The messages are the
    // question, the error and the closing notice.
    db.connection().execute("UPDATE lata SET rok_id = 1002 WHERE rok_id = 1001");
    ScriptedMessages messages;
    messages.answers << true;
    QVERIFY(!CheckDatabaseVersion(db.connection()));
    QCOMPARE(messages.shown.size(), 3);
    QCOMPARE(messages.shown[1].kind, MessageKind::Error);
    QCOMPARE(messages.shown[1].text,
             QStringLiteral("Błąd aktualizacji bazy danych (6 -> 7): W tabeli lata istnieje rok 2011 o id równym 1002."));
    QCOMPARE(messages.shown[2].text, QStringLiteral("Aplikacja zostanie zamknięta po błędzie aktulizacji bazy danych."));
    // Every assertion from here confirms the step changed nothing: no new columns, the same row
    // count, the old generator value and the old delete rule.
    QCOMPARE(ReadDatabaseVersion(db.connection()), 6);
    QVERIFY(!db.columns("stawki_tc").contains("stc_rok_id"));
    QVERIFY(!db.columns("lata").contains("rok_f_st_op"));
    QCOMPARE(db.count("SELECT COUNT(*) FROM lata"), 1);
    // A freshly created version 7 database has g_lata at 10000, so 1001 shows step 7 never touched
    // it.
    QCOMPARE(db.count("SELECT GEN_ID(g_lata, 0) FROM RDB$DATABASE"), 1001);
    QCOMPARE(db.count("SELECT RDB$DELETE_RULE FROM RDB$REF_CONSTRAINTS "
                      "WHERE RDB$CONSTRAINT_NAME = 'FK_OPLATY_TA_ZRODLA_WPROW_SUBST' AND RDB$DELETE_RULE = 'CASCADE'"), 0);
}

// A step that stops half-way leaves its finished statements recorded; once the
// cause is removed the same upgrade goes on and completes.
void TestSchemaUpgrade::failedStepCanBeRunAgain()
{
    CreatedDatabase db;
    QVERIFY2(db.create(4), qPrintable(db.error()));
    // A table already holding the name decyzje_odpd makes step 4 -> 5 fail after some of its
    // statements have run.
    db.connection().execute("CREATE TABLE decyzje_odpd (x INTEGER)");
    ScriptedMessages messages;
    QVERIFY(!TdmfDbUpGrade(db.connection()).Upgrade(4));
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY(messages.shown[0].text.startsWith(QStringLiteral("Błąd aktualizacji bazy danych (4 -> 5): ")));
    QCOMPARE(ReadDatabaseVersion(db.connection()), 4);
    QVERIFY(!db.columns("so_tabela_l").isEmpty()); // created before the failure

    db.connection().execute("DROP TABLE decyzje_odpd");
    messages.clear();
    // The version is still 4, so the same call is repeated after the clash is removed.
    QVERIFY(TdmfDbUpGrade(db.connection()).Upgrade(4));
    QVERIFY(messages.shown.isEmpty());
    QCOMPARE(ReadDatabaseVersion(db.connection()), 7);
    // 2108 = 1054 × 2, both years of waste rows as delivered in a fresh database.
    QCOMPARE(db.count("SELECT COUNT(*) FROM so_tabela_l"), 2108);
    QVERIFY(db.columns("decyzje_odpd").contains("dcodpd_rdodpd_id"));
    // The journal table is left empty once the upgrade completes.
    QCOMPARE(db.count("SELECT COUNT(*) FROM db_ver_postep"), 0);
}

// Step 6 -> 7 needs the key 1002 for 2012: statements of a user's year saved
// under that key, and of a second 2012 row, keep their years.
void TestSchemaUpgrade::step7KeepsStatementsOfUserYears()
{
    CreatedDatabase db;
    QVERIFY2(db.create(6), qPrintable(db.error()));
    Connection &c = db.connection();
    try {
        // 2013 takes key 1002, which step 6 -> 7 needs for 2012, and a second 2012 row takes key
        // 1003.
        c.execute("INSERT INTO lata (rok_id, rok_nazwa, rok_f_aktualny, rok_lp) VALUES (1002, 2013, 1, 30)");
        c.execute("INSERT INTO lata (rok_id, rok_nazwa, rok_f_aktualny, rok_lp) VALUES (1003, 2012, 1, 40)");
        c.execute("INSERT INTO podmioty (pdm_id, pdm_gm_id, pdm_nazwa, pdm_f_aktualny) VALUES (1001, 100, 'P', 1)");
        // Any existing half-year and statement state will do; they only satisfy the foreign keys
        // of zestawienia.
        const int pr = db.count("SELECT MIN(pr_id) FROM polrocza");
        const int stz = db.count("SELECT MIN(stz_id) FROM stan_zestawienia");
        // Each statement's key equals the key of the year it belongs to: 1001, 1002 or 1003.
        for (int id : {1001, 1002, 1003})
            c.execute("INSERT INTO zestawienia (z_id, z_rok_id, z_pr_id, z_pdm_id, z_stz_id, z_dt_utw) "
                      "VALUES (:z, :rok, :pr, 1001, :stz, CURRENT_DATE)",
                      {{"z", id}, {"rok", id == 1001 ? 1001 : id}, {"pr", pr}, {"stz", stz}});
        QVERIFY(TdmfDbUpGrade(c).Upgrade(6));
        QCOMPARE(db.count("SELECT rok_nazwa FROM zestawienia JOIN lata ON rok_id = z_rok_id WHERE z_id = 1001"), 2011);
        // The 2013 statement keeps its year but its key is moved above 10000, freeing 1002.
        QCOMPARE(db.count("SELECT rok_nazwa FROM zestawienia JOIN lata ON rok_id = z_rok_id WHERE z_id = 1002"), 2013);
        QVERIFY(db.count("SELECT z_rok_id FROM zestawienia WHERE z_id = 1002") > 10000);
        // The statement of the second 2012 row now points at key 1002, and only one 2012 row
        // remains.
        QCOMPARE(db.count("SELECT z_rok_id FROM zestawienia WHERE z_id = 1003"), 1002);
        QCOMPARE(db.count("SELECT COUNT(*) FROM lata WHERE rok_nazwa = 2012"), 1);
        // All three statements, whatever their year, point z_rok_st_opl_id at 1001.
        QCOMPARE(db.count("SELECT COUNT(*) FROM zestawienia WHERE z_rok_st_opl_id = 1001"), 3);
        // A year without rates reads 0, not empty, in the new not-null flag.
        QCOMPARE(db.value("SELECT rok_f_st_op FROM lata WHERE rok_nazwa = 2013").toInt(), 0);
        QVERIFY(!db.value("SELECT rok_f_st_op FROM lata WHERE rok_nazwa = 2013").isNull());
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

// A version-1 database made before boiler rates carried their unit and their
// unique keys: step 6 -> 7 adds the column, gives the natural-gas rows of both
// years their unit and the rate tables their keys with the year, also when
// the step is run again after a failure further on.
void TestSchemaUpgrade::version1WithoutBoilerUnitGetsIt()
{
    CreatedDatabase db;
    QVERIFY2(db.create(1), qPrintable(db.error()));
    Connection &c = db.connection();
    try {
        // The CHECK on STAWKI_TC has no fixed name, so it is looked up and dropped before the
        // column is.
        const QString check = db.value("SELECT RDB$CONSTRAINT_NAME FROM RDB$RELATION_CONSTRAINTS "
                                       "WHERE RDB$RELATION_NAME = 'STAWKI_TC' AND RDB$CONSTRAINT_TYPE = 'CHECK'")
                                  .toString().trimmed();
        QVERIFY(!check.isEmpty());
        c.execute(QStringLiteral("ALTER TABLE stawki_tc DROP CONSTRAINT %1").arg(check));
        c.execute("ALTER TABLE stawki_tc DROP stc_jednostka");
        QVERIFY(!db.columns("stawki_tc").contains("stc_jednostka"));
        // Nor had it the unique keys that version 1 now gives the rate tables.
        for (const char *table : {"stawki_tc", "stawki_pw", "stawki_tb", "stawki_silnik_paliwo"})
            c.execute(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT IX_%1%2").arg(table).arg(1));
        c.execute("CREATE DOMAIN d_flag AS SMALLINT"); // makes step 6 -> 7 fail after the boiler rates

        ScriptedMessages messages;
        // Steps up to 6 succeed and step 6 -> 7 fails, so only one error message appears and the
        // version stays at 6.
        QVERIFY(!TdmfDbUpGrade(c).Upgrade(1));
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].text.startsWith(TdmfDbUpGrade::StepErrorText(7)));
        QCOMPARE(ReadDatabaseVersion(c), 6);
        // The unit column added by step 6 -> 7 survives its failure.
        QVERIFY(db.columns("stawki_tc").contains("stc_jednostka"));

        c.execute("DROP DOMAIN d_flag");
        messages.clear();
        // The rerun starts from 6, the version the failed run left behind.
        QVERIFY(TdmfDbUpGrade(c).Upgrade(6));
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(ReadDatabaseVersion(c), 7);
        QCOMPARE(db.count("SELECT COUNT(*) FROM stawki_tc WHERE stc_jednostka = 'mln m3' "
                          "AND (stc_id BETWEEN 114 AND 117 OR stc_id BETWEEN 133 AND 136)"), 8);
        // Each year has 19 boiler rows, so 38 - 8 gas rows = 30 rows that get Mg.
        QCOMPARE(db.count("SELECT COUNT(*) FROM stawki_tc WHERE stc_jednostka = 'Mg'"), 30);
        // The CHECK dropped above is back, and only once, even though step 6 -> 7 ran twice.
        QCOMPARE(db.count("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS "
                          "WHERE RDB$RELATION_NAME = 'STAWKI_TC' AND RDB$CONSTRAINT_TYPE = 'CHECK'"), 1);
        // The repaired database must match a freshly created one in structure and row counts.
        QCOMPARE(Signature(db), FreshSignature());
    } catch (const std::exception &e) {
        QFAIL(qPrintable(ExceptionText(e)));
    }
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestSchemaUpgrade)
#include "tst_schema_upgrade.moc"
