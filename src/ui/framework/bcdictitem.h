#pragma once
// TbcDictItem: the modal item window of a T2 list, bound to the row that the list put
// into inserting or editing. "&Zapisz" saves the row (the window stays open with the
// data as typed when the save is refused); any other close cancels it.
//
//   class TPodmiot : public TbcDictItem {
//     TPodmiot(Dataset &ds, QWidget *parent) : TbcDictItem(parent) {
//       SetDataset(&ds);
//       Body()->addWidget(...);   // controls bound with BindLineEdit & co (dbcontrols.h)
//     }
//   };
#include "ui/framework/bcrowdialog.h"

class TbcDictItem : public TbcRowDialog {
  Q_OBJECT
public:
  explicit TbcDictItem(QWidget *parent = nullptr);
  void SetDataset(Dataset *dataset) { SetRowDatasets({dataset}); }
  Dataset *DataSet() const;
};
