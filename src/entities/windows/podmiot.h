#pragma once
// TPodmiot: the item window of one entity, bound to the row that the list put
// into inserting or editing. The location is chosen, never typed.
#include "ui/framework/bcdictitem.h"

class QLineEdit;
class QToolButton;
class TdmfPodmioty;

class TPodmiot : public TbcDictItem {
  Q_OBJECT
public:
  TPodmiot(TdmfPodmioty &dm, QWidget *parent = nullptr);

  QLineEdit *edtNazwa, *edtAdres, *edtRegon, *edtTelefonFaks;
  QLineEdit *edtWoj, *edtPow, *edtGm;
  QToolButton *btnLokalizacja;

public slots:
  // Location chooser on the row's location; on "OK" the row takes the choice.
  void WybierzLokalizacje();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  TdmfPodmioty &dm_;
};
