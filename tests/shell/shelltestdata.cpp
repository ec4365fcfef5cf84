/*
 * Builds the fixed tables, seed rows and datasets that the window tests run against.
 * CreateCodeListTables and CreateUsersTables create tables, generators and rows on a fresh
 * connection and are called from the tests' initTestCase. SetupCodeList and SetupDetailList then
 * configure a Dataset over those tables for each test, so the tables must already exist.
 * StoredValue reads one value straight from the database, which lets a test tell what was saved
 * from what only sits in a dataset.
 */
#include "shelltestdata.h"

#include "connection.h"
#include "common/security/string_digest.h"
#include "standardhandling.h"

void CreateCodeListTables(Connection &c) {
  c.execute(QStringLiteral("CREATE TABLE tst (t_id INTEGER NOT NULL PRIMARY KEY, t_nazwa VARCHAR(40), "
                           "t_lp INTEGER, t_f_aktualny SMALLINT NOT NULL)"));
  c.execute(QStringLiteral("CREATE TABLE tst_d (td_id INTEGER NOT NULL PRIMARY KEY, td_t_id INTEGER, "
                           "td_opis VARCHAR(40))"));
  c.execute(QStringLiteral("CREATE GENERATOR g_tst"));
  c.execute(QStringLiteral("CREATE GENERATOR g_tst_d"));
  // Starting g_tst at 1000 keeps any id it issues above the seeded ids 101 to 104.
  c.execute(QStringLiteral("SET GENERATOR g_tst TO 1000"));
  // Row 103 is the only inactive row, so an active-only filter yields 3 rows and a filter over
  // both flags yields 4. The names mix case (Alfa, abeta, ABC), so a case-insensitive prefix "ab"
  // matches two rows, 102 and 104.
  const struct {
    int id;
    const char *name;
    int lp;
    int active;
  } rows[] = {{101, "Alfa", 10, 1}, {102, "abeta", 20, 1}, {103, "Gamma", 30, 0}, {104, "ABC", 40, 1}};
  for (const auto &row : rows)
    c.execute(QStringLiteral("INSERT INTO tst VALUES (:id, :n, :lp, :a)"),
              {{QStringLiteral("id"), row.id}, {QStringLiteral("n"), QString::fromUtf8(row.name)},
               {QStringLiteral("lp"), row.lp}, {QStringLiteral("a"), row.active}});
  // Both detail rows belong to master 101, the same id that SetupDetailList hard-codes in its
  // WHERE clause.
  c.execute(QStringLiteral("INSERT INTO tst_d VALUES (1, 101, 'pierwszy')"));
  c.execute(QStringLiteral("INSERT INTO tst_d VALUES (2, 101, 'drugi')"));
}

void SetupCodeList(Dataset &ds) {
  // The two :f_aktualny parameters let one query select active rows, inactive rows or both,
  // depending on the values bound to them.
  ds.setSql(QStringLiteral("SELECT t_id, t_nazwa, t_lp, t_f_aktualny FROM tst "
                           "WHERE (t_f_aktualny = :f_aktualny_1) OR (t_f_aktualny = :f_aktualny_2)"));
  SetupStandardHandling(ds, {.table = QStringLiteral("tst"),
                             .prefix = QStringLiteral("t"),
                             .genitiveNoun = QStringLiteral("Pozycji"),
                             .nominativeNoun = QStringLiteral("Pozycja"),
                             .defaults = {},
                             .calc = {},
                             .writableFields = {}});
  ds.field(QStringLiteral("t_nazwa")).setLabel(QStringLiteral("Nazwa"));
  // Marking t_nazwa as required is what makes a new row with an empty name fail to save in the
  // window tests.
  ds.field(QStringLiteral("t_nazwa")).setRequired(true);
}

void SetupDetailList(Dataset &ds) {
  ds.setSql(QStringLiteral("SELECT td_id, td_t_id, td_opis FROM tst_d WHERE td_t_id = 101"));
  // td_id is the key used when edits are written back to tst_d.
  ds.setUpdateTable(QStringLiteral("tst_d"), {QStringLiteral("td_id")});
}

QVariant StoredValue(Connection &c, const QString &sql, int id) {
  // The sql must use the :id placeholder, because it is the only parameter bound.
  return c.queryValue(sql, {{QStringLiteral("id"), id}});
}

void CreateUsersTables(Connection &c) {
  c.execute(QStringLiteral(
      "CREATE TABLE app_users (au_id INTEGER NOT NULL PRIMARY KEY, au_login VARCHAR(16), au_pw VARCHAR(48), "
      "au_first_name VARCHAR(16), au_last_name VARCHAR(32) NOT NULL, au_active SMALLINT NOT NULL, "
      "au_administrator SMALLINT NOT NULL, au_note VARCHAR(128), AU_BUSINESS_ROLE VARCHAR(64))"));
  // The unique index on au_login rejects a second user with the same login.
  c.execute(QStringLiteral("CREATE UNIQUE INDEX ix_app_users1 ON app_users (au_login)"));
  c.execute(QStringLiteral("CREATE TABLE upr_fun (uf_id INTEGER NOT NULL PRIMARY KEY, uf_nr INTEGER NOT NULL, "
                           "uf_nazwa VARCHAR(128) NOT NULL)"));
  c.execute(QStringLiteral("CREATE TABLE ap_uf (apuf_id INTEGER NOT NULL PRIMARY KEY, apuf_au_id INTEGER, "
                           "apuf_uf_id INTEGER, apuf_uc VARCHAR(16), apuf_dc TIMESTAMP)"));
  c.execute(QStringLiteral("CREATE GENERATOR g_app_users"));
  c.execute(QStringLiteral("CREATE GENERATOR g_ap_uf"));
  c.execute(QStringLiteral("SET GENERATOR g_app_users TO 1000"));
  // Passwords are stored only as DigestText digests. JKOWAL's names carry stray spaces (" Jan ",
  // "Kowalski "), and the main window test expects the status line to show them as "Jan Kowalski".
  // NIECZYNNY is the only inactive user.
  const struct {
    int id;
    const char *login, *password, *first, *last;
    int active, admin;
  } users[] = {{100, "ADMIN", "tajne", "", "Administrator", 1, 1},
               {101, "JKOWAL", "haslo", " Jan ", "Kowalski ", 1, 0},
               {102, "NIECZYNNY", "haslo", "Anna", "Nowak", 0, 0}};
  for (const auto &u : users)
    c.execute(QStringLiteral("INSERT INTO app_users (au_id, au_login, au_pw, au_first_name, au_last_name, au_active, "
                             "au_administrator) VALUES (:id, :login, :pw, :first, :last, :active, :admin)"),
              {{QStringLiteral("id"), u.id}, {QStringLiteral("login"), QString::fromLatin1(u.login)},
               {QStringLiteral("pw"), DigestText(QString::fromLatin1(u.password))},
               {QStringLiteral("first"), QString::fromLatin1(u.first)}, {QStringLiteral("last"), QString::fromLatin1(u.last)},
               {QStringLiteral("active"), u.active}, {QStringLiteral("admin"), u.admin}});
  // These two rows in upr_fun are the program functions. ap_uf starts empty.
  c.execute(QStringLiteral("INSERT INTO upr_fun VALUES (101, 1, 'Zestawienia')"));
  c.execute(QStringLiteral("INSERT INTO upr_fun VALUES (102, 2, 'Podmioty')"));
}
