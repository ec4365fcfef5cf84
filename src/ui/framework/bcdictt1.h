#pragma once
// TbcDictT1: the editable dictionary list (type T1). The grid edits in place; a new or
// changed row is saved by "&Zapisz", by moving to another row or when the window closes.
//
// Shown the first time: the active-flag parameters are set from Mode (when ActiveField
// is named), titles are centred, the key column and clc_f_aktualny become read-only
// (clc_f_aktualny centred), the dataset is opened if closed, sorted by the first column,
// which becomes the search column, and the first row is current.
// "Ustaw aktywny" flips the flag of the current row and leaves it in editing.
// See TbcDictBase for how a concrete window binds itself.
#include "ui/framework/bcdictbase.h"

class TbcDictT1 : public TbcDictBase {
  Q_OBJECT
public:
  explicit TbcDictT1(QWidget *parent = nullptr);

  QString CalcActiveField = QStringLiteral("clc_f_aktualny");

public slots:
  void Zapisz();
  void Anuluj();

protected:
  void PrepareShow() override;
  void closeEvent(QCloseEvent *event) override;
};
