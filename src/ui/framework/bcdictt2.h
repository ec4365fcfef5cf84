#pragma once
// TbcDictT2: the read-only dictionary list (type T2); rows change through an item window
// (TbcDictItem) or an action. A double click runs "&Popraw". In the base "&Dodaj" and
// "&Popraw" only insert or edit; a concrete window overrides them, typically:
//   void TPodmioty::Popraw() { TPodmiot item(this); EditInItemWindow(item, false); }
// "Ustaw aktywny" flips the flag and saves the row at once.
//
// Shown the first time: the active-flag parameters are set from Mode (Mode 0 leaves
// them), titles and the CentredColumns are centred, the dataset is opened, sorted by the
// first column (the search column), then positioned on PositionId (PrzejdzDoId) or on
// the first row.
#include "ui/framework/bcdictbase.h"

class QDialog;

class TbcDictT2 : public TbcDictBase {
  Q_OBJECT
public:
  explicit TbcDictT2(QWidget *parent = nullptr);

  // Positions on the row whose KeyField equals id; false when not found. Does nothing
  // for id 0, an unnamed key column or a closed dataset.
  virtual bool PrzejdzDoId(int id);
  // Inserts a row or edits the current one, then shows the item window modally.
  // Returns whether it closed with "&Zapisz".
  bool EditInItemWindow(QDialog &item, bool adding);

  int PositionId = 0;
  QStringList CentredColumns;

protected:
  void PrepareShow() override;
  void UstawAktywny() override;
};
