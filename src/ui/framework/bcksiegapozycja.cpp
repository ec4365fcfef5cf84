/*
 * Sets the book item dialog's title and button hints, and UstawDane makes the book's dataset the
 * only row dataset that the dialog saves or cancels.
 */
#include "ui/framework/bcksiegapozycja.h"

#include <QPushButton>

TbcKsiegaPozycja::TbcKsiegaPozycja(QWidget *parent) : TbcRowDialog(parent) {
  setWindowTitle(QStringLiteral("Pozycja księgi"));
  btnZapisz->setToolTip(QStringLiteral("Zapisz zmiany i zamknij formularz"));
  btnAnuluj->setToolTip(QStringLiteral("Zamknij formularz bez zapisu zmian"));
}

void TbcKsiegaPozycja::UstawDane(TdmfZest *zest, Dataset *dataset) {
  zest_ = zest;
  dataset_ = dataset;
  SetRowDatasets({dataset});
}
