/*
 * Shows a dataset in a table view and keeps the view's current row and the dataset's current row
 * in step in both directions. TDbGridModel adds per-field alignment, a marked column, emphasis,
 * titles and read-only columns on top of DatasetModel. TDbGrid moves the dataset when the user
 * changes row and follows the dataset when it moves, with syncing_ keeping the two from feeding
 * each other. commitData, closeEditor and currentChanged together keep the editor of a refused
 * value open, and the key and mouse handlers map Escape, Ctrl+Delete, Enter and double-click to
 * cancel, delete and Activated.
 */
#include "ui/framework/dbgrid.h"

#include "common/errors.h"
#include "platform/db/dataset.h"
#include "platform/db/recordhelpers.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>

QVariant TDbGridModel::data(const QModelIndex &index, int role) const {
  const Field *field = fieldAt(index.column());
  const QString name = field ? field->name() : QString();
  switch (role) {
  case Qt::TextAlignmentRole:
    if (centred.contains(name))
      return QVariant::fromValue(Qt::AlignCenter);
    break;
  case Qt::BackgroundRole:
    // While a field is marked, every cell gets a background: HighlightedText for the marked column
    // and ToolTipBase for the rest.
    if (!markedField.isEmpty())
      return QApplication::palette().color(name == markedField ? QPalette::HighlightedText
                                                               : QPalette::ToolTipBase);
    break;
  case Qt::ForegroundRole:
    if (emphasised.contains(name))
      return QColor(Qt::red);
    break;
  case Qt::FontRole:
    if (emphasised.contains(name)) {
      QFont font = QApplication::font();
      font.setBold(true);
      return font;
    }
    break;
  default: break;
  }
  return DatasetModel::data(index, role);
}

QVariant TDbGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal) {
    const Field *field = fieldAt(section);
    const QString name = field ? field->name() : QString();
    if (role == Qt::DisplayRole && titles.contains(name))
      return titles.value(name);
    if (role == Qt::TextAlignmentRole && centreTitles)
      return QVariant::fromValue(Qt::AlignCenter);
    // While a field is marked, its title is underlined and all other titles get the plain font.
    if (role == Qt::FontRole && !markedField.isEmpty()) {
      QFont font = QApplication::font();
      font.setUnderline(name == markedField);
      return font;
    }
  }
  return DatasetModel::headerData(section, orientation, role);
}

Qt::ItemFlags TDbGridModel::flags(const QModelIndex &index) const {
  Qt::ItemFlags result = DatasetModel::flags(index);
  const Field *field = fieldAt(index.column());
  // readOnly can only remove editability that the base model grants; it never adds it.
  if (field && readOnly.contains(field->name()))
    result &= ~Qt::ItemIsEditable;
  return result;
}

TDbGrid::TDbGrid(QWidget *parent) : QTableView(parent) {
  setAlternatingRowColors(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Each row is the font height plus 6 pixels.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  // Title clicks are re-emitted with the column index, for the window to sort.
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TDbGrid::TitleClicked);
  // A grid starts read-only, with whole-row selection and no edit triggers.
  SetEditable(false);
}

// The old model is deleted only after setModel, so the view never refers to a freed model; the
// editable flag is carried over from the current edit triggers.
void TDbGrid::SetDataset(Dataset *dataset, const QStringList &columns) {
  auto *old = model_;
  model_ = new TDbGridModel(dataset, this);
  model_->setColumns(columns);
  model_->setEditable(editTriggers() != QAbstractItemView::NoEditTriggers);
  setModel(model_);
  delete old;
  connect(dataset, &Dataset::currentChanged, this, [this] { FollowDataset(); });
  connect(dataset, &Dataset::reset, this, [this] { FollowDataset(); });
  FollowDataset();
}

Dataset *TDbGrid::DataSet() const { return model_ ? model_->dataset() : nullptr; }

void TDbGrid::SetEditable(bool editable) {
  setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed
                           : QAbstractItemView::NoEditTriggers);
  // Editable grids select single cells; read-only grids select whole rows.
  setSelectionBehavior(editable ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
  if (model_)
    model_->setEditable(editable);
}

void TDbGrid::SetColumnTitle(const QString &field, const QString &title) {
  // Titles and read-only columns live in the model, so they must be set after SetDataset, which
  // installs a new model.
  if (model_)
    model_->titles.insert(field.toLower(), title);
}

void TDbGrid::SetColumnReadOnly(const QString &field, bool readOnly) {
  if (!model_)
    return;
  if (readOnly)
    model_->readOnly.insert(field.toLower());
  else
    model_->readOnly.remove(field.toLower());
}

void TDbGrid::SetColumnVisible(const QString &field, bool visible) {
  const int column = ColumnOfField(field);
  if (column >= 0)
    setColumnHidden(column, !visible);
}

int TDbGrid::ColumnCount() const { return model_ ? model_->columnCount() : 0; }

QString TDbGrid::ColumnField(int column) const {
  const Field *field = model_ ? model_->fieldAt(column) : nullptr;
  return field ? field->name() : QString();
}

int TDbGrid::ColumnOfField(const QString &field) const {
  return model_ ? model_->columnOf(field) : -1;
}

QString TDbGrid::ColumnTitle(int column) const {
  // Reads headerData, so a title set with SetColumnTitle takes the place of the base header text.
  return model_ ? model_->headerData(column, Qt::Horizontal).toString() : QString();
}

void TDbGrid::Refresh() {
  if (!model_ || model_->columnCount() == 0)
    return;
  viewport()->update();
  horizontalHeader()->viewport()->update();
  // headerDataChanged makes the header re-read titles, alignment and fonts after marks or titles
  // change.
  emit model_->headerDataChanged(Qt::Horizontal, 0, model_->columnCount() - 1);
}

void TDbGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
  QTableView::currentChanged(current, previous); // commits an open editor
  // refusedEditor_ set here means the base call just tried to commit a value that the model
  // refused.
  if (refusedEditor_ && state() == EditingState && !syncing_) {
    // The typed value was refused: stay on its cell with the editor open.
    syncing_ = true;
    setCurrentIndex(previous);
    syncing_ = false;
    refusedEditor_->setFocus();
    return;
  }
  Dataset *ds = DataSet();
  // Nothing moves when FollowDataset made the change (syncing_) or the view already shows the
  // dataset's row.
  if (syncing_ || !ds || !ds->isActive() || !current.isValid() || current.row() == ds->recNo())
    return;
  // Leaving the row posts it; when that fails the grid goes back to the dataset's row.
  if (!RunGuarded([&] { ds->moveTo(current.row()); }))
    FollowDataset();
}

void TDbGrid::commitData(QWidget *editor) {
  // The message box of a refusal takes the focus; the editor's focus-out must not commit again.
  if (committing_)
    return;
  committing_ = true;
  // The model counts refusals; a changed count after the base commit means this commit was
  // refused.
  const int refused = model_->refusedEdits();
  QTableView::commitData(editor);
  committing_ = false;
  refusedEditor_ = model_->refusedEdits() != refused ? editor : nullptr;
}

void TDbGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) {
  if (committing_)
    return;
  // A refused editor stays open and takes the focus back, unless the close reverts the value,
  // which lets the user drop it.
  if (editor == refusedEditor_ && hint != QAbstractItemDelegate::RevertModelCache) {
    editor->setFocus();
    return;
  }
  refusedEditor_ = nullptr;
  QTableView::closeEditor(editor, hint);
}

void TDbGrid::FollowDataset() {
  Dataset *ds = DataSet();
  if (!ds || !model_)
    return;
  // A closed dataset gives -1, which leaves the view's current cell as it is.
  const int row = ds->isActive() ? ds->recNo() : -1;
  syncing_ = true;
  if (row >= 0 && row < model_->rowCount()) {
    // The column is kept across row moves: with the cursor at row 5, column 3, a dataset move to
    // row 8 puts it at row 8, column 3.
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    setCurrentIndex(model_->index(row, column));
    scrollTo(currentIndex());
  }
  syncing_ = false;
}

void TDbGrid::keyPressEvent(QKeyEvent *event) {
  Dataset *ds = DataSet();
  // Escape outside a cell editor cancels the dataset's pending edit or insert; inside an editor
  // the base handles it and only the editor closes.
  if (event->key() == Qt::Key_Escape && ds && ds->isEditing() && state() != EditingState) {
    RunGuarded([&] { ds->cancel(); });
    return;
  }
  // Ctrl+Delete deletes only in editable grids, and only through ConfirmDelete.
  if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier && ds &&
      model_->isEditable()) {
    RunGuarded([&] { ConfirmDelete(*ds); });
    return;
  }
  // In a read-only grid Enter activates the row instead of moving down.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      editTriggers() == QAbstractItemView::NoEditTriggers) {
    emit Activated();
    return;
  }
  QTableView::keyPressEvent(event);
}

void TDbGrid::mouseDoubleClickEvent(QMouseEvent *event) {
  const Dataset *ds = DataSet();
  const bool browsing = ds && ds->state() == DatasetState::Browse;
  // A double-click activates instead of editing when the grid is read-only, when
  // activateOnDoubleClick_ is set and the dataset is browsing, or when the cell is not editable.
  if (editTriggers() == QAbstractItemView::NoEditTriggers || (activateOnDoubleClick_ && browsing) ||
      !indexAt(event->pos()).flags().testFlag(Qt::ItemIsEditable)) {
    emit Activated();
    return;
  }
  QTableView::mouseDoubleClickEvent(event);
}

void TDbGrid::focusOutEvent(QFocusEvent *event) {
  // A new row that was never typed into is dropped when the focus leaves the grid.
  QTableView::focusOutEvent(event);
  Dataset *ds = DataSet();
  // Cancels only an insert with no changes, when no cell editor is open and focus has gone outside
  // the grid. A cell editor is a child of the grid, so moving into one keeps the new row.
  if (ds && ds->state() == DatasetState::Insert && !ds->isModified() && state() != EditingState &&
      !isAncestorOf(QApplication::focusWidget()))
    RunGuarded([&] { ds->cancel(); });
}
