/*
 * Location chooser dialogs. TWybLok shows three grids, for voivodeship, county and commune, over
 * the dictionary module's territorial datasets, each with a read-only edit showing the current
 * name. Pokaz positions the datasets on a location, Wybrana reads the chosen rows back, and accept
 * will not close without a commune. TWybLokIAdr adds an address line. The free functions run
 * either dialog modally and copy the choice into the caller's record only on OK.
 */
#include "entities/windows/wyblok.h"

#include "common/messages.h"
#include "dict/dmdict.h"
#include "entities/location_choice.h"
#include "ui/framework/dbcontrols.h"
#include "ui/framework/dbgrid.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

namespace {
TerritorialDatasets territorial()
{
  // Each dialog method fetches the datasets anew, and fails at once when the dictionary module has
  // not been created.
  if (!dmfDict)
    throw std::logic_error("the dictionary data module does not exist");
  return {dmfDict->qryWoj, dmfDict->qryPow, dmfDict->qryGm};
}

// Runs the dialog; on "OK" the location takes the chosen rows.
bool choose(TWybLok &dialog, TrLokalizacja &location)
{
  dialog.Pokaz(location);
  if (dialog.exec() != QDialog::Accepted)
    return false;
  location = dialog.Wybrana();
  return true;
}
}  // namespace

TWybLok::TWybLok(QWidget *parent) : TbcDialogT1(parent) {
  setWindowTitle(QStringLiteral("Wybierz lokalizację ..."));
  const TerritorialDatasets t = territorial();
  // The datasets are prepared before any edit or grid below is bound to them.
  PrepareLocationChoice(t);

  auto *grid = new QGridLayout;
  struct Column {
    const char *label;
    Dataset *dataset;
    const char *field;
    const char *hint;
    // Each column holds pointers to the members, so the loop below can create and store that
    // column's edit and grid.
    QLineEdit **edit;
    TDbGrid **view;
  };
  const Column columns[] = {
      {"Województwo:", &t.woj, "woj_nazwa", "Kliknij na województwo, które chcesz wybrać", &edtWoj, &grdWoj},
      {"Powiat:", &t.pow, "pow_nazwa", "Kliknij na powiat, który chcesz wybrać", &edtPow, &grdPow},
      {"Gmina:", &t.gm, "clc_nazwa", "Kliknij na gminę, którą chcesz wybrać", &edtGm, &grdGm},
  };
  int col = 0;
  for (const Column &c : columns) {
    *c.edit = new QLineEdit(this);
    (*c.edit)->setReadOnly(true);
    BindLineEdit(*c.edit, c.dataset, QString::fromLatin1(c.field));
    *c.view = new TDbGrid(this);
    (*c.view)->SetDataset(c.dataset, {QString::fromLatin1(c.field)});
    (*c.view)->SetEditable(false);
    (*c.view)->setToolTip(QString::fromUtf8(c.hint));
    (*c.view)->horizontalHeader()->setStretchLastSection(true);
    (*c.view)->verticalHeader()->hide();
    // Each level takes one grid column: the label in row 0, the name edit in row 1 and the list in
    // row 2.
    grid->addWidget(new QLabel(QString::fromUtf8(c.label), this), 0, col);
    grid->addWidget(*c.edit, 1, col);
    grid->addWidget(*c.view, 2, col);
    ++col;
  }
  Body()->addLayout(grid);
  resize(760, 460);
}

void TWybLok::Pokaz(const TrLokalizacja &location) { PositionOnLocation(territorial(), location); }

// The location is built from the datasets' current rows with an empty address; TWybLokIAdr sets
// the address afterwards.
TrLokalizacja TWybLok::Wybrana() const { return ChosenLocation(territorial(), QString()); }

void TWybLok::accept() {
  // A county may have no active commune; a location without one cannot be saved.
  if (!HasChosenCommune(territorial())) {
    // Returning without accepting keeps the dialog open, so the user can still pick a commune.
    ShowError(QStringLiteral("Nie wybrano gminy."));
    return;
  }
  TbcDialogT1::accept();
}

TWybLokIAdr::TWybLokIAdr(QWidget *parent) : TWybLok(parent), edtAdres(new QLineEdit(this)) {
  edtAdres->setMaxLength(64);
  auto *form = new QFormLayout;
  form->addRow(QStringLiteral("Adres:"), edtAdres);
  Body()->addLayout(form);
}

void TWybLokIAdr::Pokaz(const TrLokalizacja &location) {
  TWybLok::Pokaz(location);
  // The address is filled in only when a location was already chosen (Woj.id not 0), so a new
  // location starts with an empty address.
  if (location.Woj.id != 0)
    edtAdres->setText(location.Adres);
}

TrLokalizacja TWybLokIAdr::Wybrana() const {
  TrLokalizacja location = TWybLok::Wybrana();
  // The address is taken exactly as typed, without trimming.
  location.Adres = edtAdres->text();
  return location;
}

bool WybierzLokalizacje(TrLokalizacja &location) {
  // The active window becomes the parent, so the modal dialog opens over the window that asked for
  // it.
  TWybLok dialog(QApplication::activeWindow());
  return choose(dialog, location);
}

bool WybierzLokalizacjeIAdres(TrLokalizacja &location) {
  TWybLokIAdr dialog(QApplication::activeWindow());
  return choose(dialog, location);
}
