/*
 * Adapts a Dataset to Qt's table model, with rows following the dataset's view order. The
 * constructor turns the dataset's reset, rowChanged, rowInserted and rowRemoved signals into the
 * model's reset, dataChanged and row insert or remove notifications. Columns are a list of Field
 * pointers, rebuilt on every reset from the requested names or else from the visible fields. Cell
 * texts come from the dataset's textAt and valueAt, and edits go through Field::setText inside
 * RunGuarded. bindSelection ties a selection model's current row to the dataset's current record
 * in both directions, and m_syncing stops each side's update from echoing back.
 */
#include "datasetmodel.h"

#include "dataset.h"
#include "errors.h"
#include <QItemSelectionModel>

DatasetModel::DatasetModel(Dataset *dataset, QObject *parent) : QAbstractTableModel(parent), m_dataset(dataset)
{
    // Columns hold raw Field pointers, so they are rebuilt inside the reset bracket from the
    // dataset's current fields.
    connect(dataset, &Dataset::reset, this, [this] {
        beginResetModel();
        rebuildColumns();
        endResetModel();
    });
    // One dataChanged covers every column of the row. It is skipped for row -1 or when there are
    // no columns.
    connect(dataset, &Dataset::rowChanged, this, [this](int row) {
        if (row >= 0 && !m_columns.isEmpty())
            emit dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
    });
    // The dataset emits these after its view already holds or has lost the row, so begin and end
    // come back to back.
    connect(dataset, &Dataset::rowInserted, this, [this](int row) {
        beginInsertRows({}, row, row);
        endInsertRows();
    });
    connect(dataset, &Dataset::rowRemoved, this, [this](int row) {
        beginRemoveRows({}, row, row);
        endRemoveRows();
    });
    // Without a connection and SQL, the columns wait for the first reset.
    if (dataset->hasConnection() && !dataset->sql().isEmpty())
        rebuildColumns();
}

void DatasetModel::setColumns(const QStringList &fieldNames)
{
    beginResetModel();
    m_requested = fieldNames;
    rebuildColumns();
    endResetModel();
}

// Named columns are shown in the given order whatever their visibility; otherwise every visible
// field is shown in field order.
void DatasetModel::rebuildColumns()
{
    m_columns.clear();
    if (!m_requested.isEmpty()) {
        for (const QString &name : m_requested)
            m_columns << &m_dataset->field(name);
        return;
    }
    for (Field *f : m_dataset->fields())
        if (f->visible())
            m_columns << f;
}

Field *DatasetModel::fieldAt(int column) const { return m_columns.value(column); }

// The match ignores case; -1 means the field is not among the columns.
int DatasetModel::columnOf(const QString &fieldName) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i]->name().compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void DatasetModel::setEditable(bool editable) { m_editable = editable; }

int DatasetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_dataset->recordCount();
}

int DatasetModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

QVariant DatasetModel::data(const QModelIndex &index, int role) const
{
    const Field *f = fieldAt(index.column());
    if (!f || !index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_dataset->textAt(index.row(), *f, true);
    case Qt::EditRole: {
        // Numbers, dates and fields with onGetText are edited in their text form (textAt with
        // false). Other fields edit the raw value as text, and an unset value becomes empty text.
        if (f->isNumeric() || f->type() == FieldType::Date || f->onGetText)
            return m_dataset->textAt(index.row(), *f, false);
        const QVariant v = m_dataset->valueAt(index.row(), f->index());
        return v.isValid() ? v.toString() : QString();
    }
    case Qt::TextAlignmentRole:
        return f->isNumeric() ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && fieldAt(section))
        return fieldAt(section)->label();
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignCenter);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const Field *f = fieldAt(index.column());
    // A cell is editable only when the model is editable, the field is neither read-only nor
    // calculated, and the dataset can be modified.
    if (m_editable && f && !f->readOnly() && !f->isCalculated() && m_dataset->canModify())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool DatasetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Field *f = fieldAt(index.column());
    if (role != Qt::EditRole || !f || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Moving to the row can post a pending edit of another row. A refusal in any of these steps
    // makes setData return false and is counted in m_refusedEdits.
    const bool accepted = RunGuarded([&] {
        m_dataset->moveTo(index.row());
        if (!m_dataset->isEditing())
            m_dataset->edit();
        f->setText(value.toString());
    });
    if (!accepted)
        ++m_refusedEdits;
    return accepted;
}

void DatasetModel::sort(int column, Qt::SortOrder order)
{
    const Field *f = fieldAt(column);
    if (!f)
        return;
    RunGuarded([&] {
        m_dataset->setSortDescending(order == Qt::DescendingOrder);
        m_dataset->setSortFields(f->name());
    });
}

void DatasetModel::bindSelection(QItemSelectionModel *selection)
{
    m_selection = selection;
    connect(selection, &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        if (m_syncing || !current.isValid() || current.row() == m_dataset->recNo())
            return;
        // When the dataset refuses to move, for example because posting the pending edit failed,
        // showCurrent puts the view back on the dataset's row.
        if (!RunGuarded([&] { m_dataset->moveTo(current.row()); }))
            showCurrent(); // the dataset stayed where it was
    });
    connect(m_dataset, &Dataset::currentChanged, this, &DatasetModel::showCurrent);
    showCurrent();
}

// Keeps the selection's column, or column 0 when there is none, and does nothing when the view is
// already on the row. m_syncing stops the currentRowChanged handler from moving the dataset again
// in reply.
void DatasetModel::showCurrent()
{
    if (!m_selection || m_syncing)
        return;
    const int row = m_dataset->recNo();
    if (row < 0 || row >= rowCount() || m_columns.isEmpty())
        return;
    const int column = qMax(0, m_selection->currentIndex().column());
    if (m_selection->currentIndex().row() == row)
        return;
    m_syncing = true;
    m_selection->setCurrentIndex(index(row, column), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_syncing = false;
}
