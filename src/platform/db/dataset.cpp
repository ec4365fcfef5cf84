/*
 * Holds the rows of a SELECT in memory and walks them like a cursor. prepareFields describes the
 * columns, readRows fetches every row, and applyOrder builds the view: indexes of rows that pass
 * the filter, sorted; m_current and navigation work on the view. Calculated fields sit after the
 * query columns in each row and are filled by onCalcFields. Fields read values through accessRow,
 * which ProbeGuard can point at any row, so filters, calculations and formatting work on rows
 * other than the current one. Detail datasets reload when the master's linked value changes, after
 * posting or cancelling their own edits.
 */
#include "datasetimpl.h"

#include "errors.h"
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

namespace {

// Points the dataset's fields at another row for the duration of a call.
struct ProbeGuard {
    const QVariantList *&probe;
    QVariantList *&calc;
    const QVariantList *savedProbe;
    QVariantList *savedCalc;
    // Both pointers are saved and restored in the destructor, so guards nest and an exception
    // still restores the previous row. calcRow is set only when calculated values may be written.
    ProbeGuard(const QVariantList *&p, QVariantList *&c, QVariantList *row, bool writable)
        : probe(p), calc(c), savedProbe(p), savedCalc(c)
    {
        probe = row;
        calc = writable ? row : nullptr;
    }
    ~ProbeGuard()
    {
        probe = savedProbe;
        calc = savedCalc;
    }
};

int compareValues(const QVariant &a, const QVariant &b, const QCollator &collator)
{
    // Null sorts before any value and equals another null: invalid against valid gives 0 - 1 = -1.
    if (!a.isValid() || !b.isValid())
        return int(a.isValid()) - int(b.isValid());
    if (a.metaType() == QMetaType::fromType<Decimal>()) {
        const Decimal x = a.value<Decimal>(), y = b.value<Decimal>();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    // The branch follows a's type only; b comes from the same column.
    switch (a.metaType().id()) {
    case QMetaType::QString:
        // Text uses the dataset's collator: case is ignored and Polish alphabet order applies.
        return collator.compare(a.toString(), b.toString());
    case QMetaType::Int:
    case QMetaType::LongLong: {
        const qint64 x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case QMetaType::QDate:
        return a.toDate() < b.toDate() ? -1 : (b.toDate() < a.toDate() ? 1 : 0);
    case QMetaType::QDateTime:
        return a.toDateTime() < b.toDateTime() ? -1 : (b.toDateTime() < a.toDateTime() ? 1 : 0);
    default: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    }
}

} // namespace

Dataset::Dataset(Connection *connection, QObject *parent)
    : QObject(parent), m_connection(connection), d(std::make_unique<Impl>())
{
    d->collator = QCollator(QLocale(QLocale::Polish, QLocale::Poland));
    d->collator.setCaseSensitivity(Qt::CaseInsensitive);
}

Dataset::~Dataset() = default;

void Dataset::setConnection(Connection *connection) { m_connection = connection; }

Connection &Dataset::connection() const
{
    if (!m_connection)
        throw std::logic_error("dataset without a connection");
    return *m_connection;
}

void Dataset::setSql(const QString &select)
{
    // Fields, including calculated ones, are forgotten, so the next prepareFields describes the
    // new statement.
    close();
    m_sql = select;
    d->fields.clear();
    d->byName.clear();
    d->fieldsPrepared = false;
    d->queryColumns = 0;
}

// Names are stored in lower case, so "Id" and "id" set the same parameter.
void Dataset::setParam(const QString &name, const QVariant &value) { m_params.insert(name.toLower(), value); }

QVariant Dataset::param(const QString &name) const { return m_params.value(name.toLower()); }

void Dataset::setUpdateTable(const QString &table, const QStringList &keyFields, const QStringList &writableFields)
{
    m_table = CheckIdentifier(table).toLower();
    m_keyFields.clear();
    for (const QString &k : keyFields)
        m_keyFields << k.toLower();
    m_writableFields.clear();
    for (const QString &w : writableFields)
        m_writableFields << w.toLower();
    // Before fields are described, prepareFields applies these flags later.
    if (d->fieldsPrepared)
        markWritable();
}

void Dataset::markWritable()
{
    for (int i = 0; i < d->queryColumns; ++i) {
        Field &f = *d->fields[i];
        const bool ownColumn = f.column().relation == m_table && !m_table.isEmpty();
        // With table "lata" and no writable list, columns whose relation is lata are writable,
        // while joined columns and expressions are not. A writable NOT NULL column is also
        // required.
        const bool writable = ownColumn && (m_writableFields.isEmpty() || m_writableFields.contains(f.name()));
        f.setWritable(writable);
        f.setRequired(writable && !f.column().nullable);
    }
}

bool Dataset::canModify() const
{
    // Read-only wins; otherwise an update table or any custom insert, update or delete SQL allows
    // changes.
    return !m_readOnly && (!m_table.isEmpty() || !m_insertSql.isEmpty() || !m_updateSql.isEmpty() || !m_deleteSql.isEmpty());
}

void Dataset::addMasterLink(Dataset *master, const QString &masterField, const QString &param)
{
    d->links << Impl::Link{master, masterField.toLower(), param.toLower()};
    master->d->details << this;
    // A move of the master always reloads this detail. A change to a master row reloads it only
    // when that row is current and a linked value differs.
    connect(master, &Dataset::currentChanged, this, [this] { masterChanged(false); });
    connect(master, &Dataset::rowChanged, this, [this, master](int row) {
        if (row == master->recNo())
            masterChanged(true);
    });
}

Field &Dataset::addCalculated(const QString &name, FieldType type, int size)
{
    // Query fields are described first, so calculated fields always get indexes from queryColumns
    // on.
    prepareFields();
    ColumnInfo column;
    column.name = name.toLower();
    column.type = type;
    column.size = size;
    const int index = int(d->fields.size());
    d->fields.push_back(std::make_unique<Field>(*this, column, index, true));
    d->byName.insert(column.name, index);
    // Loaded rows are widened so the new index can be read; the new slots stay null until
    // calculate runs.
    for (QVariantList &row : d->rows)
        row.resize(index + 1);
    return *d->fields.back();
}

void Dataset::prepareFields()
{
    if (d->fieldsPrepared)
        return;
    // Prepared only to read the column descriptions; the statement is freed when this function
    // returns.
    const Statement statement = connection().prepare(m_sql);
    const QList<ColumnInfo> &columns = statement.columns();
    for (int i = 0; i < columns.size(); ++i) {
        d->fields.push_back(std::make_unique<Field>(*this, columns[i], i, false));
        d->byName.insert(columns[i].name, i);
    }
    d->queryColumns = int(columns.size());
    d->fieldsPrepared = true;
    markWritable();
}

QList<Field *> Dataset::fields()
{
    prepareFields();
    QList<Field *> list;
    for (auto &f : d->fields)
        list << f.get();
    return list;
}

Field *Dataset::findField(const QString &name)
{
    prepareFields();
    const auto it = d->byName.constFind(name.toLower());
    return it == d->byName.constEnd() ? nullptr : d->fields[it.value()].get();
}

Field &Dataset::field(const QString &name)
{
    Field *f = findField(name);
    if (!f)
        throw std::invalid_argument("no field " + name.toStdString() + " in the dataset");
    return *f;
}

Field *Dataset::fieldAt(int index)
{
    prepareFields();
    return index >= 0 && index < int(d->fields.size()) ? d->fields[index].get() : nullptr;
}

int Dataset::fieldCount()
{
    prepareFields();
    return int(d->fields.size());
}

const QVariantList *Dataset::accessRow() const
{
    // Order of precedence: a probe row set by ProbeGuard, then the edit buffer, then the current
    // row in view order; with no current row the result is null.
    if (d->probe)
        return d->probe;
    if (isEditing())
        return &d->buffer;
    return m_current >= 0 ? &d->rows[d->view[m_current]] : nullptr;
}

const QVariantList *Dataset::storedRow() const
{
    // A row being inserted has no stored copy yet.
    if (m_state == DatasetState::Insert || m_current < 0)
        return nullptr;
    return &d->rows[d->view[m_current]];
}

QVariant Dataset::valueAt(int row, int fieldIndex) const
{
    if (row < 0 || row >= d->view.size())
        return QVariant();
    // The current row under edit shows the buffer's unsaved values.
    if (row == m_current && isEditing())
        return d->buffer.value(fieldIndex);
    return d->rows[d->view[row]].value(fieldIndex);
}

QString Dataset::textAt(int row, const Field &field, bool display)
{
    if (row < 0 || row >= d->view.size())
        return QString();
    QVariantList *values = row == m_current && isEditing() ? &d->buffer : &d->rows[d->view[row]];
    // Field's text functions read through accessRow, so the guard makes them format this row
    // without allowing writes.
    ProbeGuard guard(d->probe, d->calcRow, values, false);
    return display ? field.displayText() : field.editText();
}

int Dataset::recordCount() const { return int(d->view.size()); }

void Dataset::checkActive() const
{
    if (!isActive())
        throw std::logic_error("the dataset is closed");
}

void Dataset::calculate(QVariantList &row)
{
    if (!onCalcFields || d->calculatedCount() == 0)
        return;
    ProbeGuard guard(d->probe, d->calcRow, &row, true);
    // Calculated slots are reset first, so a handler that skips a field leaves it null instead of
    // stale.
    for (int i = d->queryColumns; i < row.size(); ++i)
        row[i] = QVariant();
    onCalcFields(*this);
}

void Dataset::readRows()
{
    for (const Impl::Link &link : d->links) {
        Dataset *master = link.master;
        const bool onRow = master && master->isActive() && !master->isEmpty();
        // Each link copies the master's current value into this dataset's parameter, or null when
        // the master is closed or empty.
        m_params.insert(link.param, onRow ? master->field(link.field).value() : QVariant());
    }
    // The select is prepared once and reused on every reload until close, or a failed open, frees
    // it.
    if (!d->select)
        d->select = std::make_unique<Statement>(connection().prepare(m_sql));
    QueryResult result = d->select->query(m_params);
    d->rows = std::move(result.rows);
    const int width = int(d->fields.size());
    if (d->calculatedCount() > 0)
        for (QVariantList &row : d->rows) {
            row.resize(width);
            calculate(row);
        }
}

void Dataset::applyOrder(int keepSource)
{
    d->view.clear();
    d->view.reserve(d->rows.size());
    for (int i = 0; i < d->rows.size(); ++i) {
        if (d->filter) {
            ProbeGuard guard(d->probe, d->calcRow, &d->rows[i], false);
            // The filter reads fields through the probe, so it sees row i instead of the current
            // row.
            if (!d->filter(*this))
                continue;
        }
        d->view << i;
    }
    QList<Impl::SortKey> keys;
    // "nazwa desc, rok" gives nazwa descending, then rok in m_sortDescending's direction. Parts
    // split on ',' or ';', and a blank part is skipped.
    for (QString part : m_sortFields.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts)) {
        const QStringList words = part.simplified().split(QLatin1Char(' '));
        if (words.first().isEmpty())
            continue;
        const QString direction = words.value(1).toUpper();
        // A second word starting with DESC sorts descending; any other word sorts ascending.
        const bool descending = direction.isEmpty() ? m_sortDescending : direction.startsWith(QLatin1String("DESC"));
        keys << Impl::SortKey{field(words.first()).index(), descending};
    }
    if (!keys.isEmpty())
        std::stable_sort(d->view.begin(), d->view.end(), [&](int a, int b) {
            for (const Impl::SortKey &k : keys) {
                const int c = compareValues(d->rows[a][k.field], d->rows[b][k.field], d->collator);
                if (c != 0)
                    return k.descending ? c > 0 : c < 0;
            }
            return false;
        });
    // keepSource indexes rows. If it is filtered out or -1, the first visible row becomes current,
    // or -1 when the view is empty.
    m_current = keepSource >= 0 ? int(d->view.indexOf(keepSource)) : -1;
    if (m_current < 0 && !d->view.isEmpty())
        m_current = 0;
}

void Dataset::open()
{
    if (isActive())
        return;
    if (beforeOpen)
        beforeOpen(*this);
    prepareFields();
    // On failure the partial rows and the prepared select are dropped and the dataset stays
    // Inactive before the error is rethrown.
    try {
        readRows();
        applyOrder(-1);
    } catch (...) {
        d->select.reset();
        d->rows.clear();
        d->view.clear();
        throw;
    }
    m_state = DatasetState::Browse;
    m_bof = true;
    m_eof = d->view.isEmpty();
    // Listeners are told in this order: reset, stateChanged, afterOpen, currentChanged,
    // afterScroll.
    emit reset();
    emit stateChanged();
    if (afterOpen)
        afterOpen(*this);
    emit currentChanged(m_current);
    if (afterScroll)
        afterScroll(*this);
}

void Dataset::close()
{
    if (!isActive())
        return;
    checkBrowse();
    if (beforeClose)
        beforeClose(*this);
    d->select.reset();
    d->dml.clear();
    d->rows.clear();
    d->view.clear();
    m_current = -1;
    m_bof = m_eof = true;
    m_state = DatasetState::Inactive;
    emit reset();
    emit stateChanged();
    emit currentChanged(-1);
    if (afterClose)
        afterClose(*this);
}

void Dataset::refresh()
{
    checkActive();
    checkBrowse();
    postDetails();
    // The position number is kept and clamped: on row 7 with 5 rows after the reload, row 4
    // becomes current.
    const int row = m_current;
    readRows();
    applyOrder(-1);
    if (!d->view.isEmpty())
        m_current = qBound(0, row, int(d->view.size()) - 1);
    m_bof = m_eof = d->view.isEmpty();
    emit reset();
    emit currentChanged(m_current);
}

void Dataset::masterChanged(bool onlyWhenDifferent)
{
    if (!isActive())
        return;
    if (onlyWhenDifferent) {
        // The reload is skipped when every link's master value still equals the parameter used for
        // the last read.
        bool same = true;
        for (const Impl::Link &link : d->links) {
            Dataset *master = link.master;
            const QVariant now = master && master->isActive() && !master->isEmpty() ? master->field(link.field).value() : QVariant();
            same = same && now == m_params.value(link.param);
        }
        if (same)
            return;
    }
    if (isEditing())
        checkBrowse();
    readRows();
    applyOrder(-1);
    // After a reload the first row is current (applyOrder(-1)).
    m_bof = true;
    m_eof = d->view.isEmpty();
    emit reset();
    emit currentChanged(m_current);
    if (afterScroll)
        afterScroll(*this);
}

void Dataset::postDetails()
{
    // Details with pending edits post or cancel before the master moves, since the move reloads
    // them.
    for (const QPointer<Dataset> &detail : d->details)
        if (detail && detail->isEditing())
            detail->checkBrowse();
}

void Dataset::checkBrowse()
{
    if (!isEditing())
        return;
    // A modified edit is posted and an unmodified one cancelled.
    if (m_modified)
        post();
    else
        cancel();
}

void Dataset::scrollTo(int row, bool atStart, bool atEnd)
{
    if (beforeScroll)
        beforeScroll(*this);
    m_current = row;
    m_bof = atStart;
    m_eof = atEnd;
    emit currentChanged(row);
    if (afterScroll)
        afterScroll(*this);
}

void Dataset::first()
{
    checkActive();
    checkBrowse();
    postDetails();
    scrollTo(isEmpty() ? -1 : 0, true, isEmpty());
}

void Dataset::last()
{
    checkActive();
    checkBrowse();
    postDetails();
    scrollTo(recordCount() - 1, isEmpty(), true);
}

void Dataset::next()
{
    checkActive();
    checkBrowse();
    // At the last row only eof is set; the position stays and no scroll hooks run.
    if (m_current >= recordCount() - 1) {
        m_eof = true;
        return;
    }
    postDetails();
    scrollTo(m_current + 1, false, false);
}

void Dataset::prior()
{
    checkActive();
    checkBrowse();
    if (m_current <= 0) {
        m_bof = true;
        return;
    }
    postDetails();
    scrollTo(m_current - 1, false, false);
}

void Dataset::moveTo(int row)
{
    checkActive();
    // The same row, or an index outside 0..recordCount()-1, is ignored without ending a pending
    // edit.
    if (row == m_current || row < 0 || row >= recordCount())
        return;
    checkBrowse();
    postDetails();
    if (row < recordCount())
        scrollTo(row, false, false);
}

bool Dataset::locate(const QString &fieldName, const QVariant &value, int options)
{
    checkActive();
    checkBrowse();
    const Field &f = field(fieldName);
    // Case-insensitive or partial searches compare the formatted text. Otherwise the value is
    // converted to the field type, which may throw, and null never matches. With LocatePartialKey
    // alone, "Kra" finds "Kraków" but "kra" does not.
    const bool byText = options & (LocateCaseInsensitive | LocatePartialKey);
    const Qt::CaseSensitivity cs = options & LocateCaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QString needle = value.toString();
    const QVariant typed = byText ? QVariant() : ConvertToType(value, f.type(), f.scale());
    // Rows are searched in view order, so the first match among the filtered, sorted rows wins.
    for (int r = 0; r < d->view.size(); ++r) {
        const QVariant &v = d->rows[d->view[r]][f.index()];
        bool match;
        if (byText) {
            const QString text = FormatValue(v, f.type(), QString());
            match = options & LocatePartialKey ? text.startsWith(needle, cs) : text.compare(needle, cs) == 0;
        } else {
            match = v.isValid() && v == typed;
        }
        if (match) {
            if (r != m_current) {
                postDetails();
                scrollTo(r, false, false);
            }
            return true;
        }
    }
    return false;
}

void Dataset::reorder()
{
    if (!isActive())
        return;
    checkBrowse();
    // The current stored row stays current after re-sorting if it still passes the filter.
    applyOrder(m_current >= 0 ? d->view[m_current] : -1);
    m_bof = m_eof = d->view.isEmpty();
    emit reset();
    emit currentChanged(m_current);
}

void Dataset::setSortFields(const QString &fields)
{
    checkBrowse();
    m_sortFields = fields;
    reorder();
}

void Dataset::setSortDescending(bool descending)
{
    checkBrowse();
    m_sortDescending = descending;
    reorder();
}

void Dataset::setFilter(std::function<bool(Dataset &)> filter)
{
    checkBrowse();
    d->filter = std::move(filter);
    reorder();
}
