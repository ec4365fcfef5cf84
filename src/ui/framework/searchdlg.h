#pragma once
// TSearchDLG: the search dialog of every list window. Each change of the typed text
// moves the dataset to the first row whose search field begins with it (case ignored);
// when no row does, the position stays.
//
//   TSearchDLG::Run(this, dataset, searchData);   // modal, frees itself
#include <QDialog>

class Dataset;
class QLabel;
class QLineEdit;

// The column a list window searches: its title and its field. It follows the sort column.
struct TrSearchData {
  QString Caption;
  QString FieldName;
};

class TSearchDLG : public QDialog {
  Q_OBJECT
public:
  TSearchDLG(Dataset *dataset, const TrSearchData &search, QWidget *owner);
  static void Run(QWidget *owner, Dataset *dataset, const TrSearchData &search);

  QLabel *lblCaption;
  QLineEdit *edtSearch;

protected:
  void keyPressEvent(QKeyEvent *event) override;

private:
  void Find(const QString &text);
  Dataset *dataset_;
  TrSearchData search_;
};
