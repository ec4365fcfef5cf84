/*
 * Fills a combo from a query by opening it and walking every row by index. Each row is stored as
 * its name plus a TScIdName item data, and the query is closed afterwards. The item with the
 * wanted key is then selected. SelectedId reads that key back.
 */
#include "ui/framework/idnamecombo.h"

#include "idname.h"
#include "platform/db/dataset.h"

#include <QComboBox>

void FillIdNameCombo(QComboBox *combo, Dataset &query, const QString &keyField, const QString &nameField,
                     int selectId) {
  combo->clear();
  query.open();
  for (int row = 0; row < query.recordCount(); ++row) {
    query.moveTo(row);
    const TScIdName item{query.field(keyField).asInteger(), query.field(nameField).asString()};
    combo->addItem(item.name, QVariant::fromValue(item));
  }
  query.close();
  // The selection is cleared before searching, so a selectId that matches no item leaves nothing
  // selected.
  combo->setCurrentIndex(-1);
  for (int i = 0; i < combo->count(); ++i)
    if (combo->itemData(i).value<TScIdName>().id == selectId) {
      combo->setCurrentIndex(i);
      break;
    }
}

int SelectedId(const QComboBox *combo) {
  // Returns 0 when nothing is selected, so an item whose key is 0 reads the same as no selection.
  return combo->currentIndex() < 0 ? 0 : combo->currentData().value<TScIdName>().id;
}
