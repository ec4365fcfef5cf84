#pragma once
// TDbGrid: a QTableView bound to a Dataset through a DatasetModel.
//
//   grid->SetDataset(&ds, {"rok_nazwa", "rok_lp", "clc_f_aktualny", "rok_id"});
//   grid->SetColumnTitle("rok_nazwa", "Rok");     // this grid only
//   grid->SetColumnReadOnly("rok_id", true);
//
// The grid keeps its current row and the dataset's in step (a move that cannot post
// the pending row keeps the old row), keeps a refused typed value in its open editor
// (the row stays in editing), cancels the row on Esc, emits TitleClicked for
// a header click and Activated for a double click or Enter. Per-column title,
// read-only flag, centred cells and the sort marking live here, not in the shared
// fields, because several windows show the same dataset.
#include <QPointer>
#include <QSet>
#include <QTableView>

#include "platform/db/datasetmodel.h"

class Dataset;

class TDbGridModel : public DatasetModel {
  Q_OBJECT
public:
  using DatasetModel::DatasetModel;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;

  QHash<QString, QString> titles;  // field name (lower case) -> title
  QSet<QString> readOnly;          // field names (lower case)
  QSet<QString> centred;           // field names (lower case)
  QSet<QString> emphasised;        // shown red and bold (lower case)
  QString markedField;             // the sorted column; empty = no marking
  bool centreTitles = false;
};

class TDbGrid : public QTableView {
  Q_OBJECT
public:
  explicit TDbGrid(QWidget *parent = nullptr);

  void SetDataset(Dataset *dataset, const QStringList &columns = {});
  Dataset *DataSet() const;
  TDbGridModel *GridModel() const { return model_; }

  // In-place editing (T1 and the detail grids); read-only grids select whole rows.
  void SetEditable(bool editable);
  void SetColumnTitle(const QString &field, const QString &title);
  void SetColumnReadOnly(const QString &field, bool readOnly);
  void SetColumnVisible(const QString &field, bool visible);
  int ColumnCount() const;
  QString ColumnField(int column) const;   // empty when the column has no field
  int ColumnOfField(const QString &field) const;
  QString ColumnTitle(int column) const;
  bool IsColumnVisible(int column) const { return !isColumnHidden(column); }
  void Refresh();                          // repaints after a change of marking
  // Choosers: a double click on a browsing row emits Activated instead of editing it.
  void SetActivateOnDoubleClick(bool on) { activateOnDoubleClick_ = on; }

signals:
  void TitleClicked(int column);
  void Activated();

protected:
  void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
  void keyPressEvent(QKeyEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

protected slots:
  // A refused value keeps its editor open, with the typed text, on its cell.
  void commitData(QWidget *editor) override;
  void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
  void FollowDataset();

  TDbGridModel *model_ = nullptr;
  bool syncing_ = false;
  bool activateOnDoubleClick_ = false;
  QPointer<QWidget> refusedEditor_;
  bool committing_ = false;
};
