#include "shelltestdata.h"

#include "connection.h"
#include "standardhandling.h"

void CreateCodeListTables(Connection &c) {
  c.execute(QStringLiteral("CREATE TABLE tst (t_id INTEGER NOT NULL PRIMARY KEY, t_nazwa VARCHAR(40), "
                           "t_lp INTEGER, t_f_aktualny SMALLINT NOT NULL)"));
  c.execute(QStringLiteral("CREATE TABLE tst_d (td_id INTEGER NOT NULL PRIMARY KEY, td_t_id INTEGER, "
                           "td_opis VARCHAR(40))"));
  c.execute(QStringLiteral("CREATE GENERATOR g_tst"));
  c.execute(QStringLiteral("CREATE GENERATOR g_tst_d"));
  c.execute(QStringLiteral("SET GENERATOR g_tst TO 1000"));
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
  c.execute(QStringLiteral("INSERT INTO tst_d VALUES (1, 101, 'pierwszy')"));
  c.execute(QStringLiteral("INSERT INTO tst_d VALUES (2, 101, 'drugi')"));
}

void SetupCodeList(Dataset &ds) {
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
  ds.field(QStringLiteral("t_nazwa")).setRequired(true);
}

void SetupDetailList(Dataset &ds) {
  ds.setSql(QStringLiteral("SELECT td_id, td_t_id, td_opis FROM tst_d WHERE td_t_id = 101"));
  ds.setUpdateTable(QStringLiteral("tst_d"), {QStringLiteral("td_id")});
}

QVariant StoredValue(Connection &c, const QString &sql, int id) {
  return c.queryValue(sql, {{QStringLiteral("id"), id}});
}
