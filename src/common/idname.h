#pragma once
// A key and a name: what a chooser returns (TIdName) and what a drop-down
// item carries (TScIdName, stored in the item's data as QVariant).
//   TIdName gmina{1001, "Kraków"}; ClearIdName(gmina);   // 0 and ""
//   combo->addItem(name, QVariant::fromValue(TScIdName{id, name}));
#include <QMetaType>
#include <QString>

struct TIdName {
    int id = 0;
    QString name;
    bool operator==(const TIdName &other) const = default;
};

struct TScIdName {
    int id = 0;
    QString name;
    bool operator==(const TScIdName &other) const = default;
};

Q_DECLARE_METATYPE(TIdName)
Q_DECLARE_METATYPE(TScIdName)

void ClearIdName(TIdName &value);
