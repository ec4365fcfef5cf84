#pragma once
// TDictWindow: a dictionary window of type T1 over one shared dataset of the
// dictionary module, described by a TDictWindowDef (caption, menu group,
// columns, hidden actions, a memo under the grid; amounts with the precision
// of their row come formatted from the data module). Most dictionary classes are just a definition;
// those with behaviour of their own derive from it (see specialwindows.h).
#include "ui/framework/bcdictt1.h"

#include <QList>
#include <QPair>
#include <QStringList>

class Dataset;
class TdmfDict;

struct TDictWindowDef {
    TDictWindowDef(const char *className, const char *caption, const char *menuCaption,
                   Dataset TdmfDict::*dataset, const char *prefix, const QStringList &columns);

    TDictWindowDef &Title(const char *field, const char *title);
    TDictWindowDef &ReadOnly(const QStringList &fields);
    TDictWindowDef &Centred(const QStringList &fields);
    // Add, delete and "Ustaw aktywny" hidden (rate rows come with the database).
    TDictWindowDef &HideAdd();
    TDictWindowDef &HideDelete();
    TDictWindowDef &HideSetActive();
    // A label and a memo bound to the field, below the grid.
    TDictWindowDef &Memo(const char *label, const char *field);

    QString className;
    QString caption;
    QString menuCaption; // empty: the window's menu group is hidden
    Dataset TdmfDict::*dataset;
    QString prefix;
    QStringList columns;
    QList<QPair<QString, QString>> titles;
    QStringList readOnly;
    QStringList centred;
    bool hideAdd = false;
    bool hideDelete = false;
    bool hideSetActive = false;
    QString memoLabel;
    QString memoField;
};

// The definition of a dictionary window class; throws std::invalid_argument
// for a name that is not one.
const TDictWindowDef &DictWindowDef(const QString &className);
// Every dictionary window class, in menu order.
const QList<TDictWindowDef> &DictWindowDefs();

class TDictWindow : public TbcDictT1 {
    Q_OBJECT
public:
    // Binds to the definition's dataset of the program's dictionary module.
    explicit TDictWindow(const TDictWindowDef &def, QWidget *parent = nullptr);

protected:
    // The base's showing, then columns as wide as their texts (within limits).
    void PrepareShow() override;
    // Shows the given columns with the definition's titles, read-only and
    // centred columns.
    void Bind(const QStringList &columns);

private:
    const TDictWindowDef &def_;
};
