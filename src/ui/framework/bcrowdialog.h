#pragma once
// TbcRowDialog: a modal dialog that edits rows already put into editing or inserting by
// its caller. Closing with "&Zapisz" (accept) saves each bound dataset that is being
// edited, in the order bound; when a save fails the error is shown and the dialog stays
// open with what was typed. Any other close cancels the pending changes of every bound
// dataset. The caller owns the dialog (a stack object or deleted after exec()).
//
// Bases: TbcDictItem, TbcKsiegaPozycja, TbcDlgMD_T2.
#include <QDialog>
#include <QList>
#include <QPointer>

class Dataset;
class QDialogButtonBox;
class QPushButton;
class QVBoxLayout;

class TbcRowDialog : public QDialog {
  Q_OBJECT
public:
  explicit TbcRowDialog(QWidget *parent = nullptr);

  // Datasets saved on accept (in this order) and cancelled otherwise.
  void SetRowDatasets(const QList<Dataset *> &datasets);
  QList<Dataset *> RowDatasets() const;
  // Where a derived window puts its controls (above the buttons).
  QVBoxLayout *Body() const { return body_; }

  void accept() override;
  void done(int result) override;

  QPushButton *btnZapisz;
  QPushButton *btnAnuluj;

protected:
  // Saves the bound rows; false when a save failed (already shown).
  virtual bool SaveRows();

private:
  QList<QPointer<Dataset>> datasets_;
  QVBoxLayout *body_;
};
