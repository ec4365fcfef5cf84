/*
 * Configures a permit register's dataset: it labels each shared column, hands the table, nouns and
 * new-row defaults to the standard handling, and installs a check that runs before posting and
 * refuses a row with a blank required column. Set :pdm_id through SetPermitEntity before opening
 * the list, because the defaults copy that parameter into each new row.
 */
#include "permit_dataset.h"

#include "errors.h"
#include "recordhelpers.h"
#include "standardhandling.h"

namespace {
struct PermitColumn {
    const char *suffix;
    const char *label;
    bool checked; // refused when empty
};

// The checks follow this order, so when several columns are blank, the first blank one in this
// list names the error.
const PermitColumn Columns[] = {
    {"_id", "Nr sys.", false},
    {"_pdm_id", "Id podmiotu", false},
    {"_numer", "Nr", true},
    {"_data_wyd", "Data wyd.", true},
    {"_organ_wyd", "Organ wyd.", true},
    {"_term_obow_0", "Data obow. od", true},
    {"_term_obow_1", "Data obow. do", true},
};

// Blank means null or only whitespace, so a value of "  " fails the check just as a missing value
// does.
bool isBlank(const Field &field)
{
    return field.isNull() || field.asString().trimmed().isEmpty();
}
}

QString EmptyFieldMessage(const QString &label)
{
    return QStringLiteral("Pole \"%1\" musi mieć wartość.").arg(label);
}

void SetupPermitDataset(Dataset &dataset, const PermitRegister &permits)
{
    // The prefix goes through CheckIdentifier before it is joined to the column names. Each column
    // name is prefix plus suffix, e.g. "pwgp" + "_numer".
    const QString prefix = CheckIdentifier(permits.prefix);
    for (const PermitColumn &column : Columns)
        dataset.field(prefix + column.suffix).setLabel(QString::fromUtf8(column.label));

    TableHandling handling;
    handling.table = permits.table;
    handling.prefix = prefix;
    handling.genitiveNoun = permits.genitiveNoun;
    handling.nominativeNoun = permits.nominativeNoun;
    // The lambda holds its own copies of prefix and permits. The register's own defaults run last,
    // so they can overwrite the entity id and the issue date set here.
    handling.defaults = [prefix, permits](Dataset &ds) {
        ds.field(prefix + "_pdm_id").setValue(ds.param("pdm_id"));
        if (permits.issueDateToday)
            ds.field(prefix + "_data_wyd").setValue(QDate::currentDate());
        if (permits.defaults)
            permits.defaults(ds);
    };
    SetupStandardHandling(dataset, handling);

    // Runs on each post. The message uses the field's label set above, so a blank issue date is
    // reported as "Data wyd.".
    dataset.beforePost = [prefix](Dataset &ds) {
        for (const PermitColumn &column : Columns) {
            Field &field = ds.field(prefix + column.suffix);
            if (column.checked && isBlank(field))
                throw UserError(EmptyFieldMessage(field.label()));
        }
    };
}

void SetPermitEntity(Dataset &dataset, int pdmId)
{
    dataset.setParam(QStringLiteral("pdm_id"), pdmId);
}
