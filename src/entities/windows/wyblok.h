#pragma once
// The location chooser: three linked grids (voivodeship -> county -> commune)
// over the shared territorial datasets of dmfDict, active rows only.
//
//   TrLokalizacja loc = GetLokalizacja(row, "ltb");
//   if (WybierzLokalizacjeIAdres(loc)) SetLokalizacja(row, "ltb", loc);
#include "entities/records.h"
#include "ui/framework/bcdialogt1.h"

class QLineEdit;
class TDbGrid;

// True when the user confirmed; then the record holds the chosen voivodeship,
// county and commune ("name (kind)"). False leaves it unchanged.
bool WybierzLokalizacje(TrLokalizacja &location);
// The same with an address box, prefilled from and returned in Adres.
bool WybierzLokalizacjeIAdres(TrLokalizacja &location);

class TWybLok : public TbcDialogT1 {
  Q_OBJECT
public:
  explicit TWybLok(QWidget *parent = nullptr);
  // Positions the grids on the location (or on the first voivodeship).
  virtual void Pokaz(const TrLokalizacja &location);
  // The current rows as a location.
  virtual TrLokalizacja Wybrana() const;

  void accept() override;

  TDbGrid *grdWoj, *grdPow, *grdGm;
  QLineEdit *edtWoj, *edtPow, *edtGm;
};

class TWybLokIAdr : public TWybLok {
  Q_OBJECT
public:
  explicit TWybLokIAdr(QWidget *parent = nullptr);
  void Pokaz(const TrLokalizacja &location) override;
  TrLokalizacja Wybrana() const override;

  QLineEdit *edtAdres;
};
