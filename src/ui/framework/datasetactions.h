#pragma once
// The standard actions of a window over one dataset, with their captions, shortcuts,
// hints and enabling rules:
//   navigation - open and not already at that end;
//   add, edit  - open, modifiable and not being edited;
//   delete     - open, not empty and modifiable;
//   save, cancel - a row is being edited or inserted;
//   refresh    - open;   search, set active - always.
// Navigation and refresh act here; the window connects the others to its operations.
// Actions are local to the owner window (their shortcuts work only inside it).
#include <QObject>
#include <QPointer>

#include "platform/db/dataset.h"

class Dataset;
class QAction;
class QWidget;

class TDataSetActions : public QObject {
  Q_OBJECT
public:
  explicit TDataSetActions(QWidget *owner);
  void SetDataset(Dataset *dataset);
  Dataset *DataSet() const { return dataset_; }
  void UpdateEnabled();
  // Keeps an action disabled whatever the dataset does (T2's save and cancel).
  void KeepDisabled(QAction *action);

  QAction *actFirst, *actPrior, *actNext, *actLast;
  QAction *actSearch, *actDodaj, *actPopraw, *actUstawAktywny, *actAUUsun;
  QAction *actRefresh, *actZapisz, *actAnuluj;

private:
  QAction *Make(QWidget *owner, const QString &caption, const QString &shortcut, const QString &hint);
  QPointer<Dataset> dataset_;
  QList<QAction *> keptDisabled_;
  QList<QMetaObject::Connection> connections_;
};
