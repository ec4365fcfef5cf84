/*
 * Lists every program function for one user, with a 1/0 flag, and switches the right of the
 * current row directly in ap_uf. OpenForUser must run first, because it stores the user id. That
 * id is used both as the query parameter and by the DELETE or INSERT in ToggleRight. The dataset
 * itself is read-only. Each toggle writes through the connection at once and then re-reads the
 * query, keeping the cursor on the same uf_id.
 */
#include "auth/dmfuprawn.h"

#include "auth/appuser.h"
#include "platform/db/connection.h"
#include "platform/db/recordhelpers.h"

#include <QDateTime>

TdmfUprawn::TdmfUprawn(Connection &connection) : qryUprawn(&connection), connection_(connection) {
  // The UNION splits upr_fun into functions that have an ap_uf row for the user (flag 1) and all
  // others (flag 0). The named parameter appears twice and is bound by name in OpenForUser.
  qryUprawn.setSql(QStringLiteral(
      "SELECT uf.uf_id, uf.uf_nr, uf.uf_nazwa, 1 AS uzytkow_ma_uprawn\n"
      "FROM ap_uf JOIN upr_fun uf ON uf.uf_id = ap_uf.apuf_uf_id\n"
      "WHERE ap_uf.apuf_au_id = :apuf_au_id\n"
      "UNION\n"
      "SELECT uf_id, uf_nr, uf_nazwa, 0 AS uzytkow_ma_uprawn\n"
      "FROM upr_fun\n"
      "WHERE uf_id NOT IN (SELECT apuf_uf_id FROM ap_uf WHERE apuf_au_id = :apuf_au_id)"));
  qryUprawn.setReadOnly(true);
  qryUprawn.addCalculated(QStringLiteral("clc_ma_uprawn"), FieldType::Text, 1).setLabel(QStringLiteral("Włączone"));
  qryUprawn.onCalcFields = [](Dataset &ds) {
    // Only exactly 1 shows the sign; the query produces only 0 or 1.
    ds.field(QStringLiteral("clc_ma_uprawn")).setValue(SignText(ds.field(QStringLiteral("uzytkow_ma_uprawn")).asInteger() == 1));
  };
  qryUprawn.field(QStringLiteral("uf_nazwa")).setLabel(QStringLiteral("Nazwa"));
  qryUprawn.field(QStringLiteral("uf_nr")).setLabel(QStringLiteral("Nr upr."));
}

void TdmfUprawn::OpenForUser(int userId) {
  userId_ = userId;
  // Closed before the parameter is set, so that open reads the new user's rows; calling again for
  // another user replaces the list.
  qryUprawn.close();
  qryUprawn.setParam(QStringLiteral("apuf_au_id"), userId);
  qryUprawn.open();
}

void TdmfUprawn::ToggleRight() {
  // With no open query or no row there is nothing to toggle.
  if (!qryUprawn.isActive() || qryUprawn.isEmpty())
    return;
  const int functionId = qryUprawn.field(QStringLiteral("uf_id")).asInteger();
  // The decision rests on the flag as last read, not on a fresh look at ap_uf.
  if (qryUprawn.field(QStringLiteral("uzytkow_ma_uprawn")).asInteger() == 1) {
    connection_.execute(QStringLiteral("DELETE FROM ap_uf\nWHERE apuf_au_id = :apuf_au_id\nAND apuf_uf_id = :apuf_uf_id "),
                        {{QStringLiteral("apuf_au_id"), userId_}, {QStringLiteral("apuf_uf_id"), functionId}});
  } else {
    // The new key comes from the g_ap_uf generator; the session login and the current date and
    // time go into apuf_uc and apuf_dc.
    connection_.execute(
        QStringLiteral("INSERT INTO ap_uf\n(apuf_id\n, apuf_au_id\n, apuf_uf_id\n, apuf_uc\n, apuf_dc)\n"
                       "VALUES\n( :apuf_id\n, :apuf_au_id\n, :apuf_uf_id\n, :apuf_uc\n, :apuf_dc)"),
        {{QStringLiteral("apuf_id"), GetNewId(connection_, QStringLiteral("g_ap_uf"))},
         {QStringLiteral("apuf_au_id"), userId_},
         {QStringLiteral("apuf_uf_id"), functionId},
         {QStringLiteral("apuf_uc"), SessionUserLogin()},
         {QStringLiteral("apuf_dc"), QDateTime::currentDateTime()}});
  }
  // A re-read is needed because the flag and sign come from the query. The cursor goes back to the
  // row with the same uf_id.
  RefreshKeepPosition(qryUprawn, QStringLiteral("uf_id"));
}
