/*
 * Each dictionary window is described by a TDictWindowDef: class name, captions, a pointer to a
 * TdmfDict dataset member, the column prefix and the columns, refined by chained setters. One
 * generic TbcDictT1 window is opened from such a definition. DictWindowDef finds a definition by
 * class name among DictWindowDefs(). The window resolves the member pointer against dmfDict, so
 * the module must exist before any window is built. It then binds the grid, applies the titles and
 * the read-only and centred columns, hides the chosen actions and may add a memo below the grid;
 * PrepareShow caps the column widths.
 */
#include "dict/windows/dictwindow.h"

#include "dict/dmdict.h"
#include "ui/framework/dbcontrols.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <stdexcept>

TDictWindowDef::TDictWindowDef(const char *className, const char *caption, const char *menuCaption,
                               Dataset TdmfDict::*dataset, const char *prefix, const QStringList &columns)
    : className(QString::fromUtf8(className)), caption(QString::fromUtf8(caption)),
      menuCaption(QString::fromUtf8(menuCaption)), dataset(dataset), prefix(QString::fromUtf8(prefix)),
      columns(columns)
{
}

// Each setter returns *this so definitions can be chained, as in
// def.Title(...).ReadOnly(...).HideAdd(). Titles are kept in the order they were added.
TDictWindowDef &TDictWindowDef::Title(const char *field, const char *title)
{
    titles.append({QString::fromUtf8(field), QString::fromUtf8(title)});
    return *this;
}

TDictWindowDef &TDictWindowDef::ReadOnly(const QStringList &fields)
{
    readOnly << fields;
    return *this;
}

TDictWindowDef &TDictWindowDef::Centred(const QStringList &fields)
{
    centred << fields;
    return *this;
}

TDictWindowDef &TDictWindowDef::HideAdd()
{
    hideAdd = true;
    return *this;
}

TDictWindowDef &TDictWindowDef::HideDelete()
{
    hideDelete = true;
    return *this;
}

TDictWindowDef &TDictWindowDef::HideSetActive()
{
    hideSetActive = true;
    return *this;
}

TDictWindowDef &TDictWindowDef::Memo(const char *label, const char *field)
{
    memoLabel = QString::fromUtf8(label);
    memoField = QString::fromUtf8(field);
    return *this;
}

const TDictWindowDef &DictWindowDef(const QString &className)
{
    for (const TDictWindowDef &def : DictWindowDefs())
        if (def.className == className)
            return def;
    // An unknown class name throws std::invalid_argument instead of returning a definition.
    throw std::invalid_argument("not a dictionary window: " + className.toStdString());
}

TDictWindow::TDictWindow(const TDictWindowDef &def, QWidget *parent)
    : TbcDictT1(parent), def_(def)
{
    if (!dmfDict)
        throw std::logic_error("the dictionary module does not exist yet");
    setWindowTitle(def.caption);
    if (def.menuCaption.isEmpty())
        HideMenuGroup();
    else
        SetMenuCaption(def.menuCaption);
    // These names follow the prefix in the same way DictionarySql names the flag and key columns,
    // so they match the columns the dataset selects.
    ActiveField = def.prefix + QStringLiteral("_f_aktualny");
    KeyField = def.prefix + QStringLiteral("_id");
    Bind(def.columns);
    pnl->acts->actDodaj->setVisible(!def.hideAdd);
    pnl->acts->actAUUsun->setVisible(!def.hideDelete);
    pnl->acts->actUstawAktywny->setVisible(!def.hideSetActive);

    if (!def.memoField.isEmpty()) {
        auto *box = new QWidget(this);
        auto *layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QLabel(def.memoLabel, box));
        auto *memo = new QPlainTextEdit(box);
        memo->setObjectName(QStringLiteral("memo"));
        // The memo's height is capped at about five lines of its font.
        memo->setMaximumHeight(memo->fontMetrics().height() * 5);
        layout->addWidget(memo);
        // The memo is bound to the same dataset as the grid, so it shows and edits the memo field
        // of the current row.
        BindMemo(memo, DataSet(), def.memoField);
        AddBelowGrid(box);
    }
}

void TDictWindow::Bind(const QStringList &columns)
{
    // The member pointer is applied to the module instance, so the window works on the shared
    // dataset rather than a copy.
    Dataset &ds = dmfDict->*(def_.dataset);
    SetDataset(&ds, columns);
    TDbGrid *grid = pnl->grid;
    for (const auto &[field, title] : def_.titles)
        grid->SetColumnTitle(field, title);
    for (const QString &field : def_.readOnly)
        grid->SetColumnReadOnly(field, true);
    // unite adds these fields to the grid's existing centred set instead of replacing it.
    grid->GridModel()->centred.unite(QSet<QString>(def_.centred.begin(), def_.centred.end()));
}

void TDictWindow::PrepareShow()
{
    TbcDictT1::PrepareShow();
    constexpr int kWidestColumn = 320;
    TDbGrid *grid = pnl->grid;
    grid->resizeColumnsToContents();
    // Columns are first sized to their contents and then capped, so a 500-pixel column shrinks to
    // 320 while narrower ones keep their content width.
    for (int column = 0; column < grid->ColumnCount(); ++column)
        grid->setColumnWidth(column, qMin(grid->columnWidth(column), kWidestColumn));
}
