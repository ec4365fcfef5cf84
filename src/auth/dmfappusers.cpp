/*
 * Builds the data module for the app_users table. A single dataset reads every column and adds
 * three one-character calculated columns that show the active, administrator and password-set
 * flags as signs. The standard insert and edit handling is set up on it. The defaults lambda fills
 * each new row, and the calc lambda recomputes the three signs from the stored values.
 * IsPasswordSet is also used by the item window for its no-password notice.
 */
#include "auth/dmfappusers.h"

#include "common/security/string_digest.h"
#include "platform/db/recordhelpers.h"
#include "platform/db/standardhandling.h"

bool IsPasswordSet(const QString &storedDigest) {
  // Trimmed first, so blanks around the stored value cannot make an empty or empty-text digest
  // count as a password.
  const QString digest = storedDigest.trimmed();
  return !digest.isEmpty() && digest != DigestText(QString());
}

TdmfAppUsers::TdmfAppUsers(Connection &connection) : qryAU(&connection) {
  qryAU.setSql(QStringLiteral("SELECT *\nFROM app_users"));
  qryAU.addCalculated(QStringLiteral("clc_active"), FieldType::Text, 1).setLabel(QStringLiteral("Aktywny"));
  qryAU.addCalculated(QStringLiteral("clc_administrator"), FieldType::Text, 1)
      .setLabel(QStringLiteral("Administrator"));
  qryAU.addCalculated(QStringLiteral("clc_f_jest_pw"), FieldType::Text, 1).setLabel(QStringLiteral("Ust. hasło"));
  SetupStandardHandling(
      qryAU, {.table = QStringLiteral("app_users"),
              .prefix = QStringLiteral("au"),
              .genitiveNoun = QStringLiteral("Użytkownika aplikacji"),
              .nominativeNoun = QStringLiteral("Użytkownik aplikacji"),
              .defaults =
                  [](Dataset &ds) {
                    ds.field(QStringLiteral("au_active")).setValue(1);
                    ds.field(QStringLiteral("au_administrator")).setValue(0);
                    // This default is exactly what IsPasswordSet treats as not set, so a new row
                    // shows no password sign until a digest is stored.
                    ds.field(QStringLiteral("au_pw")).setValue(DigestText(QString()));
                  },
              .calc =
                  [](Dataset &ds) {
                    // Any non-zero value counts as set, so 1 and 2 both give the same sign.
                    ds.field(QStringLiteral("clc_active")).setValue(SignText(ds.field(QStringLiteral("au_active")).asInteger() != 0));
                    ds.field(QStringLiteral("clc_administrator"))
                        .setValue(SignText(ds.field(QStringLiteral("au_administrator")).asInteger() != 0));
                    ds.field(QStringLiteral("clc_f_jest_pw"))
                        .setValue(SignText(IsPasswordSet(ds.field(QStringLiteral("au_pw")).asString())));
                  },
              .writableFields = {}});
  const std::pair<const char *, const char *> labels[] = {
      {"au_login", "Kod użytkownika"}, {"au_pw", "Hasło"},       {"au_first_name", "Imię"},
      {"au_last_name", "Nazwisko"},    {"au_active", "Aktywny"}, {"au_administrator", "Administrator"},
      {"au_note", "Uwagi"},            {"au_business_role", "Funkcja"}};
  // The labels contain Polish letters and are decoded as UTF-8; the field names are plain ASCII,
  // so Latin-1 is enough for them.
  for (const auto &[name, label] : labels)
    qryAU.field(QString::fromLatin1(name)).setLabel(QString::fromUtf8(label));
  qryAU.field(QStringLiteral("au_last_name")).setRequired(true);
}
