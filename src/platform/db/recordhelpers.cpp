/*
 * Wraps routine record chores. These are single-value queries for new keys, next order numbers and
 * the first active id, the active-row filter parameters, dataset state calls that accept null, and
 * the Polish messages for failed deletes and saves. Every name put into SQL text passes
 * CheckIdentifier first.
 */
#include "recordhelpers.h"

#include "messages.h"

// GEN_ID with step 1 advances the generator and returns the new value, so each call uses up a key
// even when the row is never saved.
qint64 GetNewId(Connection &connection, const QString &generator)
{
    // A trailing blank in the name does no harm.
    return connection
        .queryValue(QStringLiteral("SELECT GEN_ID( %1, %2 ) retID FROM RDB$DATABASE;").arg(CheckIdentifier(generator.trimmed())).arg(1))
        .toLongLong();
}

int GetNextLp(Connection &connection, const QString &column, const QString &table, int step)
{
    // The result is MAX plus step, so rows at 10, 20 and 30 with step 10 give 40.
    const QVariant max = connection.queryValue(QStringLiteral("SELECT MAX( %1) max_lp\nFROM %2").arg(CheckIdentifier(column), CheckIdentifier(table)));
    return max.toInt() + step; // an empty table (null) counts as 0
}

int GetFirstActiveId(Connection &connection, const QString &keyColumn, const QString &orderColumn,
                     const QString &flagColumn, const QString &table)
{
    const QVariant id = connection.queryValue(QStringLiteral("SELECT FIRST 1 %1\nFROM %2\nWHERE %3 = 1\nORDER BY %4 ASC")
                                                  .arg(CheckIdentifier(keyColumn), CheckIdentifier(table),
                                                       CheckIdentifier(flagColumn), CheckIdentifier(orderColumn)));
    // When no row has the flag set the result is null, which toInt turns into 0.
    return id.toInt();
}

void SetActiveFilter(Dataset &dataset, int mode)
{
    int first, second;
    switch (mode) {
    case 1: first = 1; second = 1; break;
    case 2: first = 0; second = 0; break;
    case 3: first = 0; second = 1; break;
    default: return;
    }
    dataset.setParam(QStringLiteral("f_aktualny_1"), first);
    dataset.setParam(QStringLiteral("f_aktualny_2"), second);
}

void OpenActiveOnly(Dataset &dataset, const QString &sortFields)
{
    SetActiveFilter(dataset, 1);
    dataset.setSortFields(sortFields);
    dataset.open();
}

void CloseDataSet(Dataset *dataset)
{
    if (dataset)
        dataset->close();
}

void OpenDataSet(Dataset *dataset)
{
    if (dataset)
        dataset->open();
}

void EnsureEditing(Dataset *dataset)
{
    if (!dataset)
        return;
    // Opens first, then starts editing only when not already editing, so a pending insert or edit
    // is kept.
    dataset->open();
    if (!dataset->isEditing())
        dataset->edit();
}

void PostIfEditing(Dataset *dataset)
{
    if (dataset && dataset->isEditing())
        dataset->post();
}

void CancelIfEditing(Dataset *dataset)
{
    if (dataset && dataset->isEditing())
        dataset->cancel();
}

void RefreshSource(Dataset *dataset)
{
    if (dataset && dataset->isActive())
        dataset->refresh();
}

void RefreshKeepPosition(Dataset &dataset, const QString &keyField)
{
    // The key is read before refresh replaces the rows. A null key skips locate, and locate
    // compares it as a 64-bit integer.
    const QVariant key = dataset.field(keyField).value();
    dataset.refresh();
    if (key.isValid())
        dataset.locate(keyField, key.toLongLong());
}

bool ConfirmDelete(Dataset &dataset)
{
    if (!AskYesNo(DeleteQuestion))
        return false;
    dataset.deleteRecord();
    return true;
}

ErrorAction ShowDeleteError(const QString &genitiveNoun)
{
    ShowErrorCaption(QStringLiteral("Nie można usunąć ") + genitiveNoun + QStringLiteral(" ponieważ jest w użyciu"),
                     QStringLiteral("Błąd usuwania zapisu"));
    return ErrorAction::Abort;
}

void ShowDuplicateKeyError(const QString &nominativeNoun)
{
    ShowErrorCaption(nominativeNoun + QStringLiteral(" o takim kluczu już istnieje."), QStringLiteral("Błąd zapisu do bazy danych"));
}

ErrorAction TranslatePostError(const QString &nominativeNoun, const FbError &error)
{
    // Only SQL code -803 gets the friendly message. Every other error returns Fail for the general
    // display.
    if (!error.isDuplicateKey())
        return ErrorAction::Fail;
    ShowDuplicateKeyError(nominativeNoun);
    return ErrorAction::Abort;
}

QString SignText(bool value) { return value ? QStringLiteral("+") : QStringLiteral("-"); }
