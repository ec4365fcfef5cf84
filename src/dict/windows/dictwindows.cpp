/*
 * Registers a window factory for each dictionary definition, and fills a combo box with the years
 * of the dictionary module.
 */
#include "dict/windows/dictwindows.h"

#include "dict/dmdict.h"
#include "dict/windows/specialwindows.h"
#include "ui/framework/windowregistry.h"

#include <QComboBox>

void RegisterDictWindows()
{
    for (const TDictWindowDef &def : DictWindowDefs()) {
        const QString name = def.className;
        TWindowFactory factory;
        // The three classes with behaviour of their own get their derived type. Every other name
        // builds a plain TDictWindow over its definition, captured by reference into the static
        // list of DictWindowDefs.
        if (name == QLatin1String("TSoTG"))
            factory = [] { return new TSoTG; };
        else if (name == QLatin1String("TWspRoznPw"))
            factory = [] { return new TWspRoznPw; };
        else if (name == QLatin1String("TKodyRdzSc"))
            factory = [] { return new TKodyRdzSc; };
        else
            factory = [&def] { return new TDictWindow(def); };
        RegisterWindowClass(name, factory);
    }
}

void FillLataSoTL(QComboBox *combo, int selectId)
{
    combo->clear();
    for (const TScIdName &rok : TdmfDict::LataSoTL(dmfDict->connection()))
        combo->addItem(rok.name, QVariant::fromValue(rok));
    // Starts with no selection, so a selectId that matches no item, such as 0, leaves the combo
    // empty. The first matching item wins.
    combo->setCurrentIndex(-1);
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).value<TScIdName>().id == selectId) {
            combo->setCurrentIndex(i);
            break;
        }
}
