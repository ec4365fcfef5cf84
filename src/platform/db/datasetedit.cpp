// Editing a dataset: insert, edit, post, cancel, delete, and the statements
// that write the rows.
#include "datasetimpl.h"

#include "errors.h"
#include "win1250.h"
#include <stdexcept>

// Throws a UserError carrying a message for the user when canModify() is false. Every modifying
// entry point calls it before any before-hook runs.
void Dataset::checkCanModify() const
{
    if (!canModify())
        throw UserError(QStringLiteral("Tych danych nie można zmieniać."));
}

// Works in two modes. While a calculation pass has set d->calcRow, only calculated fields may be
// written, straight into that row, with no change flags or signals. Otherwise the dataset must be
// editing: the value goes into the buffer and is flagged in d->changed, which validateRow and
// writeRow read later. The onChange hook runs before calculate, so recalculated fields see
// whatever it set.
void Dataset::assign(Field &field, const QVariant &value)
{
    if (d->calcRow) {
        if (!field.isCalculated())
            throw std::logic_error("only calculated fields may be set while calculating: " + field.name().toStdString());
        (*d->calcRow)[field.index()] = value;
        return;
    }
    if (!isEditing())
        throw std::logic_error("the dataset is not being edited: " + field.name().toStdString());
    d->buffer[field.index()] = value;
    d->changed[field.index()] = true;
    m_modified = true;
    if (field.onChange)
        field.onChange(field);
    calculate(d->buffer);
    emit rowChanged(m_current);
}

void Dataset::insert() { beginInsert(false); }

void Dataset::append() { beginInsert(true); }

// The new row is appended to d->rows, and its source index is inserted into d->view at the chosen
// position. The previous current row is remembered by source index, because view positions shift.
// With five rows, a view of [4,0,2] and current 1, inserting gives the view [4,5,0,2], current 1
// and sourceBeforeInsert 0. rowInserted goes out before calculate and afterInsert, so a failure is
// undone with rowRemoved.
void Dataset::beginInsert(bool atEnd)
{
    checkActive();
    checkBrowse();
    postDetails();
    checkCanModify();
    if (beforeInsert)
        beforeInsert(*this);
    if (beforeScroll)
        beforeScroll(*this);
    const int width = int(d->fields.size());
    // Appending, or having no current row, puts the row after the last one. Otherwise it takes the
    // current position and pushes that row down.
    const int position = atEnd || m_current < 0 ? recordCount() : m_current;
    d->sourceBeforeInsert = m_current < 0 ? -1 : d->view[m_current];
    // Every value starts as an invalid QVariant, meaning not set, and a generated INSERT leaves
    // such fields out.
    d->buffer = QVariantList(width);
    d->changed = QList<bool>(width, false);
    d->rows.append(d->buffer);
    d->view.insert(position, int(d->rows.size()) - 1);
    m_current = position;
    m_state = DatasetState::Insert;
    m_modified = false;
    m_bof = m_eof = false;
    emit rowInserted(position);
    emit stateChanged();
    try {
        calculate(d->buffer);
        if (afterInsert)
            afterInsert(*this);
    } catch (...) {
        // A new row that could not be set up is not kept half-made.
        removeInsertedRow();
        m_state = DatasetState::Browse;
        emit stateChanged();
        throw;
    }
    // currentChanged and afterScroll come only after the row is fully set up.
    emit currentChanged(m_current);
    if (afterScroll)
        afterScroll(*this);
}

// Undoes beginInsert without touching m_state, which the callers set. The former row is looked up
// by its source index. When that row is gone from the view or there was none (-1), the current row
// becomes the same position clamped to the last row: position 3 in a view of 3 rows gives 2.
void Dataset::removeInsertedRow()
{
    const int position = m_current;
    d->view.removeAt(position);
    d->rows.removeLast(); // the row being inserted is always the last one read
    d->buffer.clear();
    m_modified = false;
    emit rowRemoved(position);
    m_current = int(d->view.indexOf(d->sourceBeforeInsert));
    if (m_current < 0 && !d->view.isEmpty())
        m_current = qMin(position, int(d->view.size()) - 1);
    m_bof = m_eof = d->view.isEmpty();
}

// An empty dataset has no row to edit, so an insert starts instead. The buffer is a copy of the
// stored row, so cancel only has to drop it.
void Dataset::edit()
{
    checkActive();
    if (isEditing())
        return;
    if (isEmpty()) {
        insert();
        return;
    }
    checkCanModify();
    if (beforeEdit)
        beforeEdit(*this);
    d->buffer = d->rows[d->view[m_current]];
    d->changed = QList<bool>(d->buffer.size(), false);
    m_modified = false;
    m_state = DatasetState::Edit;
    emit stateChanged();
    if (afterEdit)
        afterEdit(*this);
}

// The order is beforePost, validateRow, writeRow, and only then is the stored row replaced by the
// buffer. Any exception along the way leaves the dataset editing, with the buffer as typed. Only
// FbError reaches onPostError; when it answers Abort, AbortOperation replaces the original error.
void Dataset::post()
{
    checkActive();
    if (!isEditing())
        return;
    if (beforePost)
        beforePost(*this);
    validateRow();
    try {
        writeRow();
    } catch (const FbError &e) {
        if (onPostError && onPostError(*this, e) == ErrorAction::Abort)
            throw AbortOperation();
        throw;
    }
    d->rows[d->view[m_current]] = d->buffer;
    d->buffer.clear();
    m_state = DatasetState::Browse;
    m_modified = false;
    emit stateChanged();
    emit rowChanged(m_current);
    if (afterPost)
        afterPost(*this);
}

// Cancelling an insert removes the row and may move the current row, so currentChanged and
// afterScroll follow. Cancelling an edit keeps the row and repaints it with its stored values.
void Dataset::cancel()
{
    checkActive();
    if (!isEditing())
        return;
    if (beforeCancel)
        beforeCancel(*this);
    const bool wasInsert = m_state == DatasetState::Insert;
    if (wasInsert)
        removeInsertedRow();
    d->buffer.clear();
    m_modified = false;
    m_state = DatasetState::Browse;
    emit stateChanged();
    if (!wasInsert)
        emit rowChanged(m_current);
    if (afterCancel)
        afterCancel(*this);
    if (wasInsert) {
        emit currentChanged(m_current);
        if (afterScroll)
            afterScroll(*this);
    }
}

// Deleting a row still being inserted is a cancel. In edit state nothing is posted first, and a
// generated DELETE matches the key values as stored, not as edited.
void Dataset::deleteRecord()
{
    checkActive();
    if (m_state == DatasetState::Insert) {
        cancel();
        return;
    }
    if (isEmpty())
        throw UserError(QStringLiteral("Brak zapisu do usunięcia."));
    checkCanModify();
    postDetails();
    if (beforeDelete)
        beforeDelete(*this);
    if (beforeScroll)
        beforeScroll(*this);
    try {
        writeDelete();
    } catch (const FbError &e) {
        if (onDeleteError && onDeleteError(*this, e) == ErrorAction::Abort)
            throw AbortOperation();
        throw;
    }
    if (m_state == DatasetState::Edit) {
        // The unsaved changes go with the deleted row; a refused delete keeps them.
        d->buffer.clear();
        m_modified = false;
        m_state = DatasetState::Browse;
        emit stateChanged();
    }
    const int position = m_current;
    const int source = d->view[position];
    d->view.removeAt(position);
    // Removing from d->rows shifts every later source index down by one, so the view is
    // renumbered. For a view of [2,0,3], deleting position 0 (source 2) leaves [0,3], which
    // becomes [0,2].
    d->rows.removeAt(source);
    for (int &i : d->view)
        if (i > source)
            --i;
    emit rowRemoved(position);
    // The current row keeps its position, clamped to the new last row, or becomes -1 when nothing
    // is left.
    m_current = d->view.isEmpty() ? -1 : qMin(position, int(d->view.size()) - 1);
    m_bof = m_eof = d->view.isEmpty();
    if (afterDelete)
        afterDelete(*this);
    emit currentChanged(m_current);
    if (afterScroll)
        afterScroll(*this);
}

// Checks only the query columns, those with indexes below queryColumns. A required field fails
// when unset, or, for text types, when empty. The length and character checks apply only to text
// values that will be written: writable fields, or, when custom insert or update SQL is set,
// fields assigned in this edit. A size of 0 means no length limit.
void Dataset::validateRow()
{
    const bool explicitSql = !m_insertSql.isEmpty() || !m_updateSql.isEmpty();
    for (int i = 0; i < d->queryColumns; ++i) {
        const Field &f = *d->fields[i];
        const QVariant &v = d->buffer[i];
        const bool text = f.type() == FieldType::Text || f.type() == FieldType::TextBlob;
        if (f.required() && (!v.isValid() || (text && v.toString().isEmpty())))
            throw UserError(QStringLiteral("Pole \"%1\" musi mieć wartość.").arg(f.label()));
        if (!text || !v.isValid() || !(f.isWritable() || (explicitSql && d->changed[i])))
            continue;
        const QString s = v.toString();
        if (f.type() == FieldType::Text && f.size() > 0 && s.size() > f.size())
            throw UserError(QStringLiteral("Tekst w polu \"%1\" jest za długi (najwyżej %2 znaków).").arg(f.label()).arg(f.size()));
        const QChar bad = FirstNonWin1250(s);
        if (!bad.isNull())
            throw UserError(QStringLiteral("Pole \"%1\" zawiera znak \"%2\", którego nie można zapisać w bazie danych.")
                                .arg(f.label(), bad));
    }
}

// Prepared statements are cached by SQL text in d->dml. Each distinct generated statement, such as
// one per set of changed columns, is prepared once and then reused.
Statement &Dataset::statement(const QString &sql)
{
    auto it = d->dml.find(sql);
    if (it == d->dml.end())
        it = d->dml.insert(sql, std::make_shared<Statement>(connection().prepare(sql)));
    return *it.value();
}

// Starts from m_params. For every field, its name gets the current value (the buffer while
// editing, otherwise the stored row). "old_" plus its name gets the stored value, or an invalid
// QVariant when storedRow() gives null. Field entries replace parameters of the same name.
QVariantMap Dataset::rowParams() const
{
    QVariantMap params = m_params;
    const QVariantList *stored = storedRow();
    const QVariantList &now = isEditing() ? d->buffer : *stored;
    for (const auto &f : d->fields) {
        params.insert(f->name(), now.value(f->index()));
        params.insert(QStringLiteral("old_") + f->name(), stored ? stored->value(f->index()) : QVariant());
    }
    return params;
}

namespace {

// Takes the mapped column name, or the field name when no column is mapped, and passes it through
// CheckIdentifier before it goes into SQL text.
QString columnOf(const Field &f) { return CheckIdentifier(f.column().column.isEmpty() ? f.name() : f.column().column); }

} // namespace

// Builds a condition such as "ID = :old_ID AND LINE = :old_LINE" and puts the stored key values
// into params. The WHERE clause therefore finds the row as it was read, even when key fields were
// edited.
QString Dataset::keyCondition(QVariantMap &params)
{
    if (m_keyFields.isEmpty())
        throw std::logic_error("no key fields for table " + m_table.toStdString());
    const QVariantList *stored = storedRow();
    QStringList terms;
    for (const QString &key : m_keyFields) {
        const Field &f = field(key);
        terms << columnOf(f) + QStringLiteral(" = :old_") + f.name();
        params.insert(QStringLiteral("old_") + f.name(), stored->value(f.index()));
    }
    return terms.join(QStringLiteral(" AND "));
}

// Custom insert or update SQL, when set, replaces the generated statement and gets every field
// through rowParams. A generated INSERT lists only writable fields that have a set value, and uses
// DEFAULT VALUES when there are none.
void Dataset::writeRow()
{
    if (m_state == DatasetState::Insert) {
        if (!m_insertSql.isEmpty()) {
            statement(m_insertSql).execute(rowParams());
            return;
        }
        QStringList columns, values;
        QVariantMap params;
        for (const auto &f : d->fields)
            if (f->isWritable() && d->buffer[f->index()].isValid()) {
                columns << columnOf(*f);
                values << QLatin1Char(':') + f->name();
                params.insert(f->name(), d->buffer[f->index()]);
            }
        const QString table = CheckIdentifier(m_table);
        const QString sql = columns.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
        statement(sql).execute(params);
        return;
    }
    if (!m_updateSql.isEmpty()) {
        statement(m_updateSql).execute(rowParams());
        return;
    }
    const QVariantList &stored = *storedRow();
    QStringList sets;
    QVariantMap params;
    for (const auto &f : d->fields) {
        const int i = f->index();
        // A field counts only if it was assigned in this edit and differs from the stored value:
        // assigning 10 over a stored 10 writes nothing.
        if (f->isWritable() && d->changed[i] && d->buffer[i] != stored[i]) {
            sets << columnOf(*f) + QStringLiteral(" = :") + f->name();
            params.insert(f->name(), d->buffer[i]);
        }
    }
    // With no column to set, no statement runs and post still succeeds.
    if (sets.isEmpty())
        return;
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(CheckIdentifier(m_table), sets.join(QStringLiteral(", ")), keyCondition(params));
    // A result of 0 means the key matched no row, which is reported to the user as a row no longer
    // in the database.
    if (statement(sql).execute(params) == 0)
        throw UserError(QStringLiteral("Nie zapisano zmian: tego zapisu nie ma już w bazie danych."));
}

// Custom delete SQL gets every field through rowParams, while the generated DELETE gets only the
// key parameters.
void Dataset::writeDelete()
{
    if (!m_deleteSql.isEmpty()) {
        statement(m_deleteSql).execute(rowParams());
        return;
    }
    QVariantMap params;
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(CheckIdentifier(m_table), keyCondition(params));
    statement(sql).execute(params);
}
