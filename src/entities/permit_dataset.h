#pragma once
// What the three permit registers (air, water-law, waste) share: columns
// <prefix>_id, _pdm_id, _numer, _data_wyd, _organ_wyd, _term_obow_0 and
// _term_obow_1, a list of one entity's permits (parameter :pdm_id), no
// active flag and no display order.
#include "dataset.h"

struct PermitRegister {
    QString table{};
    QString prefix{};
    QString genitiveNoun{};   // failed delete
    QString nominativeNoun{}; // duplicate number, issue date and authority
    bool issueDateToday = false; // a new permit is issued today
    Dataset::Event defaults{};   // the register's own defaults for a new row
};

// Standard handling with the register's nouns, the labels, and for a new row
// the key, the entity id from :pdm_id and the defaults. A row whose number,
// authority or any date is empty is refused with a message naming the field.
void SetupPermitDataset(Dataset &dataset, const PermitRegister &permits);

// Lists the permits of the entity at the next open or refresh.
void SetPermitEntity(Dataset &dataset, int pdmId);

// The message for an empty field, by its label (the wording of the dataset's
// own check of required columns, which does not see blank texts).
QString EmptyFieldMessage(const QString &label);
