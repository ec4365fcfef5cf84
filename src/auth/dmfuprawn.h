#pragma once
// TdmfUprawn: every program function (upr_fun) for one user, with uzytkow_ma_uprawn
// 1 when the user has the right (a row in ap_uf) and 0 otherwise. Read-only; a right
// is switched by ToggleRight, committed at once.
#include "platform/db/dataset.h"

class Connection;

class TdmfUprawn {
public:
  explicit TdmfUprawn(Connection &connection);
  // Reads the functions for the user.
  void OpenForUser(int userId);
  // Grants or withdraws the right of the current row, then re-reads and returns to it.
  void ToggleRight();

  Dataset qryUprawn;

private:
  Connection &connection_;
  int userId_ = 0;
};
