/*
 * Builds the SELECT text of the dictionary datasets and applies the setup they share.
 * DictionarySql puts together the key, the caller's columns, the flag and order columns, the joins
 * and the active-flag condition. SetupDictionary and SetupReadOnlyDictionary either attach the
 * standard handling or make the dataset read-only, and each picks its own active-filter mode. The
 * name and rate-table variants build on those two. The refusals install beforeInsert and
 * beforeDelete handlers that throw, and RoundToRowPrecision attaches text conversions whose number
 * of decimals is worked out again for each row.
 */
#include "dict/dictsetup.h"

#include "dict/kwoty.h"
#include "errors.h"
#include "recordhelpers.h"

QString ActiveFlagCondition(const QString &prefix)
{
    // Both placeholders test the same column, so a row passes when its flag equals either bound
    // value. With equal values the filter narrows to one flag value. For example, prefix "rzgw"
    // yields "(rzgw_f_aktualny = :f_aktualny_1) OR (rzgw_f_aktualny = :f_aktualny_2)".
    return QStringLiteral("(%1_f_aktualny = :f_aktualny_1) OR (%1_f_aktualny = :f_aktualny_2)").arg(prefix);
}

QString DictionarySql(const QString &table, const QString &prefix, const QString &ownColumns,
                      const QString &joins, const QString &condition)
{
    // %3%4 joins the table name and the joins with no separator, so the joins text must begin with
    // a space, as YearJoin's does. For example, ("rzgw", "rzgw", "rzgw_nazwa") gives "SELECT
    // rzgw_id, rzgw_nazwa, rzgw_f_aktualny, rzgw_lp FROM rzgw WHERE ((rzgw_f_aktualny = ...) OR
    // (...))".
    QString sql = QStringLiteral("SELECT %1_id, %2, %1_f_aktualny, %1_lp FROM %3%4 WHERE (%5)")
                      .arg(prefix, ownColumns, table, joins, ActiveFlagCondition(prefix));
    // The flag part is already in brackets, so the caller's condition is added exactly as written.
    // For example, "rok_f_st_op = 1" gives "... WHERE (...) AND rok_f_st_op = 1".
    if (!condition.isEmpty())
        sql += QStringLiteral(" AND ") + condition;
    return sql;
}

QString YearJoin(const QString &prefix)
{
    return QStringLiteral(" INNER JOIN lata ON rok_id = %1_rok_id").arg(prefix);
}

void SetLabels(Dataset &dataset, FieldLabels labels)
{
    // The names and labels are UTF-8 literals and are converted with fromUtf8, so Polish letters
    // in labels keep their form.
    for (const auto &[name, label] : labels)
        dataset.field(QString::fromUtf8(name)).setLabel(QString::fromUtf8(label));
}

void SetFormat(Dataset &dataset, const char *field, const char *format)
{
    dataset.field(QString::fromUtf8(field)).setDisplayFormat(QString::fromUtf8(format));
}

void SetJoinedReadOnly(Dataset &dataset, std::initializer_list<const char *> fields)
{
    for (const char *name : fields)
        dataset.field(QString::fromUtf8(name)).setReadOnly(true);
}

void RefuseInsert(Dataset &dataset)
{
    // Throwing from beforeInsert stops the insert before any row is added.
    dataset.beforeInsert = [](Dataset &) { throw AbortOperation(); };
}

void RefuseDelete(Dataset &dataset)
{
    dataset.beforeDelete = [](Dataset &) { throw AbortOperation(); };
}

void SetupDictionary(Dataset &dataset, const QString &table, const QString &prefix,
                     const QString &genitiveNoun, const QString &nominativeNoun,
                     Dataset::Event defaults, Dataset::Event calc)
{
    TableHandling handling;
    handling.table = table;
    handling.prefix = prefix;
    handling.genitiveNoun = genitiveNoun;
    handling.nominativeNoun = nominativeNoun;
    handling.defaults = std::move(defaults);
    handling.calc = std::move(calc);
    // The flag column is hidden only when findField finds it; a SELECT built by DictionarySql
    // always has one.
    SetupStandardHandling(dataset, handling);
    if (Field *flag = dataset.findField(prefix + QStringLiteral("_f_aktualny")))
        flag->setVisible(false);
    // Editable dictionaries start in mode 3, while the read-only ones use mode 1.
    SetActiveFilter(dataset, 3);
}

void SetupNameDictionary(Dataset &dataset, const QString &table, const QString &prefix,
                         const QString &genitiveNoun, const QString &nominativeNoun)
{
    // Any SQL set on the dataset before this call is replaced.
    dataset.setSql(DictionarySql(table, prefix, prefix + QStringLiteral("_nazwa")));
    SetupDictionary(dataset, table, prefix, genitiveNoun, nominativeNoun);
    dataset.field(prefix + QStringLiteral("_nazwa")).setLabel(QStringLiteral("Nazwa"));
}

void SetupReadOnlyNameDictionary(Dataset &dataset, const QString &table, const QString &prefix,
                                 const QString &condition)
{
    dataset.setSql(DictionarySql(table, prefix, prefix + QStringLiteral("_nazwa"), {}, condition));
    SetupReadOnlyDictionary(dataset, prefix);
    dataset.field(prefix + QStringLiteral("_nazwa")).setLabel(QStringLiteral("Nazwa"));
}

void SetupRateTable(Dataset &dataset, const QString &table, const QString &prefix, const QString &genitiveNoun,
                    const QString &nominativeNoun, bool refuseDelete, Dataset::Event calc)
{
    // No defaults event is passed because inserts into a rate table are refused in any case.
    SetupDictionary(dataset, table, prefix, genitiveNoun, nominativeNoun, {}, std::move(calc));
    // Only datasets whose SQL joins lata, such as stawki_pw through YearJoin, have rok_nazwa; for
    // the others this step is skipped.
    if (Field *rok = dataset.findField(QStringLiteral("rok_nazwa"))) {
        rok->setLabel(QStringLiteral("Rok"));
        rok->setReadOnly(true);
    }
    RefuseInsert(dataset);
    if (refuseDelete)
        RefuseDelete(dataset);
}

void SetupReadOnlyDictionary(Dataset &dataset, const QString &prefix)
{
    // There is no standard handling here, so no nouns, defaults or calc event; only labels,
    // visibility and the filter mode are set.
    dataset.setReadOnly(true);
    if (Field *key = dataset.findField(prefix + QStringLiteral("_id")))
        key->setLabel(QStringLiteral("Nr sys."));
    if (Field *lp = dataset.findField(prefix + QStringLiteral("_lp")))
        lp->setLabel(QStringLiteral("Lp."));
    if (Field *flag = dataset.findField(prefix + QStringLiteral("_f_aktualny")))
        flag->setVisible(false);
    SetActiveFilter(dataset, 1);
}

QString FlagSign(Dataset &dataset, const char *flagField)
{
    // Any nonzero flag value counts as set.
    return SignText(dataset.field(QString::fromUtf8(flagField)).asInteger() != 0);
}

void RoundToRowPrecision(Field &amount, int (*precision)(const Field *))
{
    // The precision is worked out again on every call, so the number of decimals follows the code
    // of the current row. A null amount shows as empty text rather than 0. In edit mode (display
    // false) the spaces are removed, so "1 233,19" becomes "1233,19".
    amount.onGetText = [precision](const Field &f, bool display) {
        if (f.isNull())
            return QString();
        const QString text = KwotaText(f.asDecimal(), precision(&f));
        return display ? text : QString(text).remove(QLatin1Char(' '));
    };
    amount.onSetText = [precision](Field &f, const QString &text) {
        // ParseKwota throws a UserError naming the field's label for text that is not a number or
        // is too large, and the field keeps its value.
        f.setValue(QVariant::fromValue(ParseKwota(text, precision(&f), f.label())));
    };
}
