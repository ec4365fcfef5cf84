#pragma once
// TPodmioty: the entities register (list of type T2, item window TPodmiot),
// opened from "Kartoteki › Podmioty". TPodmiotyLW: the same list as the
// entity chooser, active entities only, positioned on the caller's entity.
//
//   TPodmiotyLW lw(connection, zPdmId);
//   if (lw.Choose()) { Dataset *ds = lw.DataSet(); ... read pdm_id, pdm_nazwa ... }
#include "ui/framework/bcdictt2.h"

class Connection;
class TdmfPodmioty;

class TPodmioty : public TbcDictT2 {
  Q_OBJECT
public:
  explicit TPodmioty(Connection &connection, QWidget *parent = nullptr);

  TdmfPodmioty *dm;  // owned by the window

public slots:
  void Dodaj() override;
  void Popraw() override;
};

class TPodmiotyLW : public TPodmioty {
  Q_OBJECT
public:
  TPodmiotyLW(Connection &connection, int pdmId, QWidget *parent = nullptr);
};
