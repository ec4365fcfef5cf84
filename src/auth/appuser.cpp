/*
 * Loads program users from app_users and stores their passwords as digests. It keeps one
 * process-wide session user that the accessors read. CheckLogin loads a row, makes it the session
 * user and then checks it.
 */
#include "auth/appuser.h"

#include "common/messages.h"
#include "common/security/string_digest.h"
#include "platform/db/connection.h"

namespace {
TrAppUser sessionUser;

const QString kBadLogin = QStringLiteral("Błędna nazwa użytkownika lub hasło.");
}  // namespace

// Columns are read by position, in SELECT order. If no row is found, the result is the default
// record: id 0, empty login, inactive.
TrAppUser LoadAppUser(Connection &connection, const QString &login) {
  const QueryResult rows = connection.query(
      QStringLiteral("SELECT au_id, au_login, au_pw, au_first_name, au_last_name, au_active, au_administrator, au_note\n"
                     "FROM app_users\n"
                     "WHERE au_login = :au_login"),
      {{QStringLiteral("au_login"), login}});
  TrAppUser user;
  if (rows.rows.isEmpty())
    return user;
  const QVariantList &row = rows.rows.first();
  user.id = row.at(0).toInt();
  user.login = row.at(1).toString().trimmed();
  user.passwordDigest = row.at(2).toString().trimmed();
  user.firstName = row.at(3).toString();
  user.lastName = row.at(4).toString();
  // Any non-zero value counts as true.
  user.active = row.at(5).toInt() != 0;
  user.administrator = row.at(6).toInt() != 0;
  user.note = row.at(7).toString();
  return user;
}

void SetUserPassword(Connection &connection, const QString &login, const QString &digest) {
  connection.execute(QStringLiteral("UPDATE app_users\nSET au_pw = :au_pw\nWHERE au_login = :au_login"),
                     {{QStringLiteral("au_pw"), digest}, {QStringLiteral("au_login"), login}});
}

TrAppUser SessionUser() { return sessionUser; }
void SetSessionUser(const TrAppUser &user) { sessionUser = user; }
QString SessionUserLogin() { return sessionUser.login; }
QString SessionUserPasswordDigest() { return sessionUser.passwordDigest; }
bool SessionUserActive() { return sessionUser.active; }
bool SessionUserAdministrator() { return sessionUser.administrator; }

QString SessionUserDisplayName() {
  // When both names are empty, the result is a single space.
  return sessionUser.firstName.trimmed() + QLatin1Char(' ') + sessionUser.lastName.trimmed();
}

// The session user is set before any check. A refused login therefore still leaves the loaded row,
// or the empty record, as the session user. The active status is checked before the password, so
// an inactive user sees the status message even when the password is wrong. An unknown login and a
// wrong password show the same message.
bool CheckLogin(Connection &connection, const QString &userName, const QString &password,
                const QString &caption) {
  const TrAppUser user = LoadAppUser(connection, userName.trimmed());
  SetSessionUser(user);
  // An unknown login is recognised by the default record: id 0 and an empty login.
  if (user.id == 0 && user.login.isEmpty()) {
    ShowErrorCaption(kBadLogin, caption);
    return false;
  }
  if (!user.active) {
    ShowErrorCaption(QStringLiteral("Użytkownik %1 ma status \"nieaktywny\".").arg(user.login), caption);
    return false;
  }
  // The typed password is trimmed, digested and compared with the stored digest, which LoadAppUser
  // also trimmed.
  if (DigestText(password.trimmed()) != user.passwordDigest) {
    ShowErrorCaption(kBadLogin, caption);
    return false;
  }
  return true;
}
