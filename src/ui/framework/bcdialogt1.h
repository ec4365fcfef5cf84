#pragma once
// TbcDialogT1: a plain dialog ("Dialog ...") with "OK" (accept) and "Anuluj" (reject) at
// the bottom; derived windows put their controls into Body().
#include <QDialog>

class QPushButton;
class QVBoxLayout;

class TbcDialogT1 : public QDialog {
  Q_OBJECT
public:
  explicit TbcDialogT1(QWidget *parent = nullptr);
  QVBoxLayout *Body() const { return body_; }

  QPushButton *btnOK;
  QPushButton *btnAnuluj;

private:
  QVBoxLayout *body_;
};
