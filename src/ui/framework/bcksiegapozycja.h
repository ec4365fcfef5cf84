#pragma once
// TbcKsiegaPozycja: the item window of a book ("Pozycja księgi"). The book calls
// UstawDane with its statement module and dataset, puts the row into editing and shows
// the window; "&Zapisz" saves (the window stays open when that fails), any other close
// cancels. A derived window's UstawDane calls this one first, then binds its controls.
#include "ui/framework/bcrowdialog.h"

class TdmfZest;

class TbcKsiegaPozycja : public TbcRowDialog {
  Q_OBJECT
public:
  explicit TbcKsiegaPozycja(QWidget *parent = nullptr);
  virtual void UstawDane(TdmfZest *zest, Dataset *dataset);

  TdmfZest *Zest() const { return zest_; }
  Dataset *DataSet() const { return dataset_; }

private:
  TdmfZest *zest_ = nullptr;
  Dataset *dataset_ = nullptr;
};
