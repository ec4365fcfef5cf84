/*
 * Formats and parses amounts in grid cells whose decimals vary by row. The precision callback
 * turns the row's code into a decimal count. DisplayText supplies the painted text through
 * initStyleOption, setEditorData puts a form without separators into a line edit, and setModelData
 * parses that text back and writes it to the model as a string. Values are read from the dataset
 * by row, not from the model.
 */
#include "dict/windows/kwotadelegate.h"

#include "common/errors.h"
#include "dict/kwoty.h"
#include "platform/db/dataset.h"

#include <QLineEdit>

namespace {

// The Polish editing form of the cell's text: decimal comma, no thousands separators.
QString EditForm(const Decimal &value, int decimals)
{
    return KwotaText(value, decimals).remove(QLatin1Char(' '));
}

} // namespace

TKwotaDelegate::TKwotaDelegate(Dataset *dataset, const QString &amountField, const QString &codeField,
                               int (*precision)(const QString &), QObject *parent)
    : QStyledItemDelegate(parent), dataset_(dataset), amountField_(amountField), codeField_(codeField),
      precision_(precision)
{
}

int TKwotaDelegate::DecimalsOfRow(int row) const
{
    // Reads the given row's code straight from the dataset by field index, then lets the precision
    // function map it to decimals.
    return precision_(dataset_->valueAt(row, dataset_->field(codeField_).index()).toString());
}

QString TKwotaDelegate::DisplayText(const QModelIndex &index) const
{
    const QVariant value = dataset_->valueAt(index.row(), dataset_->field(amountField_).index());
    // A null or non-Decimal value gives an empty cell.
    if (value.metaType() != QMetaType::fromType<Decimal>())
        return QString();
    return KwotaText(value.value<Decimal>(), DecimalsOfRow(index.row()));
}

void TKwotaDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = DisplayText(index);
}

void TKwotaDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    QStyledItemDelegate::setEditorData(editor, index);
    auto *edit = qobject_cast<QLineEdit *>(editor);
    const QVariant value = dataset_->valueAt(index.row(), dataset_->field(amountField_).index());
    // The base has already filled the editor from the model. The text is replaced only for a line
    // edit over a Decimal, so other editors keep the base's content.
    if (edit && value.metaType() == QMetaType::fromType<Decimal>())
        edit->setText(EditForm(value.value<Decimal>(), DecimalsOfRow(index.row())));
}

void TKwotaDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // If ParseKwota throws, setData is never reached, so the model keeps its old value.
    RunGuarded([&] {
        const Decimal value =
            ParseKwota(edit->text(), DecimalsOfRow(index.row()), dataset_->field(amountField_).label());
        model->setData(index, value.toString());
    });
}
