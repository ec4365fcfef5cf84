#pragma once
// Grid cells of an amount whose number of decimals depends on the row's code
// (sewage Tabela A and D): shown with that many decimals and thousands
// separators, typed text read in the Polish form and rounded half to even to
// that many decimals before it goes to the field.
#include <QStyledItemDelegate>

class Dataset;

class TKwotaDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TKwotaDelegate(Dataset *dataset, const QString &amountField, const QString &codeField,
                   int (*precision)(const QString &), QObject *parent = nullptr);

    // The cell's text: the amount with its row's decimals, thousands separated.
    QString DisplayText(const QModelIndex &index) const;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    int DecimalsOfRow(int row) const;

    Dataset *dataset_;
    QString amountField_;
    QString codeField_;
    int (*precision_)(const QString &);
};
