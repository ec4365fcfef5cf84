/*
 * Sets up a dataset by naming rule: <prefix>_id is the key, and <prefix>_lp and
 * <prefix>_f_aktualny are used only when such fields exist. It sets labels and the update table,
 * then installs afterInsert, onCalcFields, onDeleteError and onPostError handlers that hold copies
 * of the values they need.
 */
#include "standardhandling.h"

#include "recordhelpers.h"

void SetupStandardHandling(Dataset &dataset, const TableHandling &h)
{
    const QString key = h.prefix + QStringLiteral("_id");
    const QString lp = h.prefix + QStringLiteral("_lp");
    const QString flag = h.prefix + QStringLiteral("_f_aktualny");
    dataset.setUpdateTable(h.table, {key}, h.writableFields);

    dataset.field(key).setLabel(QStringLiteral("Nr sys."));
    const bool hasLp = dataset.findField(lp) != nullptr;
    if (hasLp)
        dataset.field(lp).setLabel(QStringLiteral("Lp."));
    const bool hasFlag = dataset.findField(flag) != nullptr;
    if (hasFlag) {
        dataset.field(flag).setLabel(QStringLiteral("Aktualny"));
        if (!dataset.findField(QStringLiteral("clc_f_aktualny")))
            dataset.addCalculated(QStringLiteral("clc_f_aktualny"), FieldType::Text, 1).setLabel(QStringLiteral("Aktualny"));
    }

    const QString generator = QStringLiteral("g_") + h.table;
    const QString table = h.table;
    const Dataset::Event defaults = h.defaults;
    // Captured by value, so h need not outlive the call. A new row gets a key from g_<table>, the
    // next Lp in steps of 10 and flag 1, then the caller's defaults, which may change them.
    dataset.afterInsert = [=](Dataset &ds) {
        Connection &c = ds.connection();
        ds.field(key).setValue(GetNewId(c, generator));
        if (hasLp)
            ds.field(lp).setValue(GetNextLp(c, lp, table, 10));
        if (hasFlag)
            ds.field(flag).setValue(1);
        if (defaults)
            defaults(ds);
    };

    const Dataset::Event calc = h.calc;
    // Replaced only when there is something to compute; otherwise an earlier handler stays.
    if (hasFlag || calc)
        dataset.onCalcFields = [=](Dataset &ds) {
            if (hasFlag)
                ds.field(QStringLiteral("clc_f_aktualny")).setValue(SignText(ds.field(flag).asInteger() != 0));
            if (calc)
                calc(ds);
        };

    const QString genitive = h.genitiveNoun;
    dataset.onDeleteError = [genitive](Dataset &, const FbError &) { return ShowDeleteError(genitive); };
    const QString nominative = h.nominativeNoun;
    dataset.onPostError = [nominative](Dataset &, const FbError &e) { return TranslatePostError(nominative, e); };
}
