/*
 * Sets up the entities list over its own data module, with pdm_f_aktualny as the active flag and
 * pdm_id as the key, and opens TPodmiot to add or correct a row. TPodmiotyLW reuses the whole
 * setup and turns it into a chooser positioned on a given entity.
 */
#include "entities/windows/podmioty.h"

#include "entities/dmf_podmioty.h"
#include "entities/windows/podmiot.h"

#include "ui/framework/chooserbuttons.h"

#include <QPushButton>

TPodmioty::TPodmioty(Connection &connection, QWidget *parent)
    : TbcDictT2(parent), dm(new TdmfPodmioty(connection, this)) {
  setWindowTitle(QStringLiteral("Podmioty"));
  SetMenuCaption(QStringLiteral("&Podmioty"));
  ActiveField = QStringLiteral("pdm_f_aktualny");
  KeyField = QStringLiteral("pdm_id");
  CentredColumns = {QStringLiteral("clc_f_aktualny")};
  SetDataset(&dm->qryPodmioty, {"pdm_nazwa", "pdm_adres", "gm_nazwa", "pow_nazwa", "woj_nazwa", "pdm_regon",
                                "pdm_telefon_faks", "clc_f_aktualny", "pdm_id"});
  resize(900, 480);
}

void TPodmioty::Dodaj() {
  // The item window exists on the stack only for the duration of the edit. true marks an insert;
  // Popraw passes false to edit the current row.
  TPodmiot item(*dm, this);
  EditInItemWindow(item, true);
}

void TPodmioty::Popraw() {
  TPodmiot item(*dm, this);
  EditInItemWindow(item, false);
}

TPodmiotyLW::TPodmiotyLW(Connection &connection, int pdmId, QWidget *parent) : TPodmioty(connection, parent) {
  setWindowTitle(QStringLiteral("Wybierz podmiot "));
  Mode = 1;
  // Set before SetChooserMode, so the chooser opens on the caller's entity.
  PositionId = pdmId;
  SetChooserMode();
  ChooserButtons()->btnWybierz->setToolTip(QStringLiteral("Wybierz"));
}
