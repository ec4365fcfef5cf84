#pragma once
// A table model over a Dataset for QTableView: one row per dataset row (in
// sort and filter order), one column per visible field (or the fields given),
// texts through the field's display format, titles from the labels.
//
//   DatasetModel model(&ds);
//   view->setModel(&model);
//   model.setEditable(true);   // in-place editing: edit + assign, posted when
//                              // the dataset moves to another row
//
// bindSelection(view->selectionModel()) keeps the view's current row and the
// dataset's in step: moving in the view moves the dataset (posting a pending
// edit; when that is refused the view goes back), moving the dataset moves the
// view. The grid cancels the edit on Esc (ds.cancel()). setData edits the row
// under the index (moving there first) and assigns the typed text with
// Field::setText; a refused value is reported by RunGuarded, setData returns
// false and the row stays in editing. Texts come from Field::displayText and
// editText of the row, so a field's onGetText/onSetText hooks apply.
#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

class Dataset;
class Field;
class QItemSelectionModel;

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(Dataset *dataset, QObject *parent = nullptr);

    Dataset *dataset() const { return m_dataset; }
    void setColumns(const QStringList &fieldNames); // empty = every visible field
    Field *fieldAt(int column) const;
    int columnOf(const QString &fieldName) const;
    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }
    void bindSelection(QItemSelectionModel *selection);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // How many setData calls were refused (their message shown); a grid that
    // sees this grow while committing keeps the editor open with the typed text.
    int refusedEdits() const { return m_refusedEdits; }
    // Sorts the dataset by the column's field (client side).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void rebuildColumns();
    void showCurrent();

    Dataset *m_dataset;
    QStringList m_requested;
    QList<Field *> m_columns;
    bool m_editable = false;
    QPointer<QItemSelectionModel> m_selection;
    bool m_syncing = false;
    int m_refusedEdits = 0;
};
