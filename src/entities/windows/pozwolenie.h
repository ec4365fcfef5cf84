#pragma once
// The item windows of the permit registers: number, issue date, authority and
// validity dates of one permit or decision, bound to the row that the list put
// into inserting or editing.
#include "ui/framework/bcdictitem.h"

class QComboBox;
class QDateEdit;
class QFormLayout;
class QLineEdit;

// What the hints call the document.
enum class PermitDocument { Pozwolenie, Decyzja };

class TbcPozwolenie : public TbcDictItem {
  Q_OBJECT
public:
  QLineEdit *edtNumer, *edtOrganWyd;
  QDateEdit *edtDataWyd, *edtTermObow0, *edtTermObow1;

protected:
  TbcPozwolenie(Dataset &dataset, const QString &prefix, PermitDocument document, const QString &caption,
                QWidget *parent);
  QFormLayout *form;
};

class TPozwGp : public TbcPozwolenie {
  Q_OBJECT
public:
  TPozwGp(Dataset &dataset, QWidget *parent = nullptr);
};

class TPozWp : public TbcPozwolenie {
  Q_OBJECT
public:
  TPozWp(Dataset &dataset, QWidget *parent = nullptr);
};

class TDecOdpd : public TbcPozwolenie {
  Q_OBJECT
public:
  TDecOdpd(Dataset &dataset, QWidget *parent = nullptr);
};

// A waste permit, with its kind among the active kinds above 100.
class TZezwOdpd : public TbcPozwolenie {
  Q_OBJECT
public:
  TZezwOdpd(Dataset &dataset, QWidget *parent = nullptr);
  QComboBox *cmbRodzaj;

protected:
  void showEvent(QShowEvent *event) override;
};
