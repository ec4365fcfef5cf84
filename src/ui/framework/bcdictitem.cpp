/*
 * Exposes the first dataset registered through SetDataset, or null when none is set.
 */
#include "ui/framework/bcdictitem.h"

TbcDictItem::TbcDictItem(QWidget *parent) : TbcRowDialog(parent) {}

Dataset *TbcDictItem::DataSet() const {
  const QList<Dataset *> datasets = RowDatasets();
  return datasets.isEmpty() ? nullptr : datasets.first();
}
