/*
 * Prepares Firebird statements written with named parameters and runs them, converting between
 * QVariant values and the engine's binary message buffers. PrepareStatement parses the names,
 * prepares the SQL and records a Slot per input and output entry plus a ColumnInfo per output
 * column. execute and query call bind, which converts each parameter found by its placeholder's
 * name and writes it into inBuffer through write; after each execute or fetch, readRow decodes
 * outBuffer through read. Every run happens in the caller's transaction or in a short one that
 * inTransaction commits, or rolls back on failure. Engine errors become FbError, and
 * transliteration errors are reworded to name the offending parameter.
 */
#include "fbinternal.h"

#include "decimal.h"
#include "errors.h"
#include "win1250.h"
#include <QDateTime>
#include <cstring>
#include <vector>

using namespace Firebird;

namespace {

// Layout of one message entry, copied from metadata so buffers can be addressed without further
// metadata calls: the type with its nullable bit cleared, a negative scale for fixed-point values,
// the byte length, the charset id, and the byte offsets of the value and of its null indicator.
struct Slot {
    unsigned type = 0;
    int subType = 0;
    int scale = 0;
    unsigned length = 0;
    unsigned charset = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
};

// Returns one Slot per entry in the metadata's own order, which is the placeholder order for input
// and the column order for output.
QVector<Slot> readSlots(IMessageMetadata *meta, ThrowStatusWrapper *st)
{
    QVector<Slot> entries;
    const unsigned count = meta->getCount(st);
    entries.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        Slot s;
        // Firebird sets the lowest type bit on nullable entries; clearing it lets every switch
        // compare against the plain SQL_* constants.
        s.type = meta->getType(st, i) & ~1u;
        s.subType = meta->getSubType(st, i);
        s.scale = meta->getScale(st, i);
        s.length = meta->getLength(st, i);
        s.charset = meta->getCharSet(st, i);
        s.offset = meta->getOffset(st, i);
        s.nullOffset = meta->getNullOffset(st, i);
        entries << s;
    }
    return entries;
}

// Integer types with a negative scale are fixed-point, so SQL_LONG with scale -2 maps to Decimal.
// Types not listed, including SQL_TEXT and SQL_VARYING, fall through to Text.
FieldType fieldType(const Slot &s)
{
    switch (s.type) {
    case SQL_SHORT:
    case SQL_LONG:
        return s.scale < 0 ? FieldType::Decimal : FieldType::Integer;
    case SQL_INT64:
        return s.scale < 0 ? FieldType::Decimal : FieldType::BigInt;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return FieldType::Double;
    case SQL_TYPE_DATE:
        return FieldType::Date;
    case SQL_TYPE_TIME:
        return FieldType::Time;
    case SQL_TIMESTAMP:
        return FieldType::DateTime;
    case SQL_BLOB:
        // Only blob subtype 1 holds text; every other subtype is read and written as raw bytes.
        return s.subType == 1 ? FieldType::TextBlob : FieldType::Blob;
    case SQL_BOOLEAN:
        return FieldType::Boolean;
    default:
        return FieldType::Text;
    }
}

// Turns a declared byte length into characters for ColumnInfo::size, comparing only the low byte
// of the charset id. A UTF8 column declared as 40 bytes gives 40 / 4 = 10 characters; other
// charsets count one byte per character.
int bytesPerChar(unsigned charset)
{
    switch (charset & 0xFF) {
    case 4: return 4; // UTF8
    case 3: return 3; // UNICODE_FSS
    default: return 1;
    }
}

bool isText(const Slot &s) { return s.type == SQL_TEXT || s.type == SQL_VARYING; }

} // namespace

// inBuffer is refilled on every bind. outBuffer is sized once at prepare time and overwritten by
// every execute or fetch, which is why rows are decoded right after each fetch.
struct Statement::Impl {
    Connection::Impl *conn = nullptr;
    IStatement *statement = nullptr;
    IMessageMetadata *inMeta = nullptr;
    IMessageMetadata *outMeta = nullptr;
    QString sql;
    // names keeps each parameter name once, for parameterNames; positional keeps one name per
    // placeholder in SQL order, repeats included.
    QStringList names;
    QStringList positional;
    QVector<Slot> in, out;
    QList<ColumnInfo> columns;
    bool hasCursor = false;
    std::vector<unsigned char> inBuffer, outBuffer;

    // Drops both metadata references and frees the statement; if free throws, release is called
    // instead so the interface is still let go.
    ~Impl()
    {
        if (inMeta)
            inMeta->release();
        if (outMeta)
            outMeta->release();
        if (statement) {
            FbStatus st(conn->master);
            try {
                statement->free(&st);
            } catch (const FbException &) {
                statement->release();
            }
        }
    }

    // Fills the input message; returns the metadata it follows (the prepared
    // one, or a copy with longer text entries that the caller releases).
    IMessageMetadata *bind(const QVariantMap &params, ITransaction *tra, ThrowStatusWrapper *st);
    void write(const Slot &s, const QVariant &value, ITransaction *tra, ThrowStatusWrapper *st);
    QVariantList readRow(ITransaction *tra, ThrowStatusWrapper *st);
    QVariant read(const Slot &s, ITransaction *tra, ThrowStatusWrapper *st);
    FbError translate(const FbException &e, const QVariantMap &params) const;
};

namespace {

// Tries the exact name first, then a case-insensitive scan, so placeholder KWOTA matches the map
// key "kwota". A name not in the map gives an invalid QVariant.
QVariant lookup(const QVariantMap &params, const QString &name)
{
    auto it = params.constFind(name);
    if (it != params.constEnd())
        return it.value();
    for (auto i = params.constBegin(); i != params.constEnd(); ++i)
        if (i.key().compare(name, Qt::CaseInsensitive) == 0)
            return i.value();
    return QVariant();
}

// memcpy lets values of any size sit at any byte offset in the message buffers without alignment
// requirements.
template <typename T> void put(unsigned char *at, T value) { std::memcpy(at, &value, sizeof(T)); }
template <typename T> T get(const unsigned char *at)
{
    T value;
    std::memcpy(&value, at, sizeof(T));
    return value;
}

// Gives the integer the engine stores for a scaled column. A Decimal is rescaled to -scale digits
// and its units are taken, so 12.5 at scale -2 becomes 1250; any other type goes through
// toLongLong with no scaling.
qint64 integerUnits(const QVariant &v, int scale)
{
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>().rescaled(-scale).units();
    return v.toLongLong();
}

[[noreturn]] void outOfRange(const QVariant &v)
{
    throw UserError(QStringLiteral("Wartość %1 jest poza zakresem.").arg(v.toString()));
}

} // namespace

// Returns inMeta, or a rebuilt copy that the caller must release when it differs from inMeta.
IMessageMetadata *Statement::Impl::bind(const QVariantMap &params, ITransaction *tra, ThrowStatusWrapper *st)
{
    // Statements without parameters keep the prepared metadata and leave inBuffer as it is.
    if (in.isEmpty())
        return inMeta;
    QVariantList values;
    values.reserve(in.size());
    QVector<int> longer; // text entries whose value exceeds the declared length
    for (int i = 0; i < in.size(); ++i) {
        const Slot &s = in[i];
        // Values are matched to entries by position, so a name used twice in the SQL is looked up
        // once for each of its placeholders.
        QVariant v = lookup(params, positional.value(i));
        // Untyped (SQL_NULL) entries get the value unconverted; others are converted to the
        // entry's field type with -scale decimals, e.g. scale -2 gives 2 decimals.
        if (s.type != SQL_NULL)
            v = ConvertToType(v, fieldType(s), -s.scale);
        // Text is measured in UTF-8 bytes against the declared byte length. A 12-character string
        // with 3 two-byte letters takes 15 bytes, so it counts as longer for a 12-byte entry.
        if (isText(s) && v.isValid()) {
            const QByteArray bytes = v.toString().toUtf8();
            if (unsigned(bytes.size()) > s.length)
                longer << i;
            v = bytes;
        }
        values << v;
    }
    IMessageMetadata *meta = inMeta;
    QVector<Slot> entries = in;
    if (!longer.isEmpty()) {
        // Send such texts whole so the engine reports a truncation instead of
        // the wrapper cutting them.
        IMetadataBuilder *builder = inMeta->getBuilder(st);
        try {
            for (int i : longer) {
                // SQL_VARYING + 1 keeps the entry nullable; its length becomes the value's exact
                // byte count.
                builder->setType(st, i, SQL_VARYING + 1);
                builder->setLength(st, i, unsigned(values[i].toByteArray().size()));
            }
            meta = builder->getMetadata(st);
        } catch (...) {
            builder->release();
            throw;
        }
        builder->release();
        // New lengths move offsets and change the message length, so the slots are reread from the
        // rebuilt metadata before anything is written.
        entries = readSlots(meta, st);
    }
    // The buffer is sized for whichever metadata is sent and zero-filled, so bytes no case writes
    // stay zero.
    inBuffer.assign(meta->getMessageLength(st), 0);
    try {
        for (int i = 0; i < entries.size(); ++i)
            write(entries[i], values[i], tra, st);
    } catch (...) {
        // Only a rebuilt copy belongs to this call; the prepared inMeta stays owned by Impl.
        if (meta != inMeta)
            meta->release();
        throw;
    }
    return meta;
}

void Statement::Impl::write(const Slot &s, const QVariant &value, ITransaction *tra, ThrowStatusWrapper *st)
{
    unsigned char *at = inBuffer.data() + s.offset;
    // The null indicator is written for every entry: 0 for a value, -1 for an invalid one, and a
    // null entry needs nothing more.
    put<short>(inBuffer.data() + s.nullOffset, value.isValid() ? 0 : -1);
    if (!value.isValid())
        return;
    IUtil *util = conn->util;
    switch (s.type) {
    case SQL_SHORT: {
        const qint64 n = integerUnits(value, s.scale);
        // The range check works on the scaled integer, so 400.00 in a SMALLINT column with scale
        // -2 becomes 40000 and is rejected.
        if (n < -32768 || n > 32767)
            outOfRange(value);
        put<qint16>(at, qint16(n));
        break;
    }
    case SQL_LONG: {
        const qint64 n = integerUnits(value, s.scale);
        if (n < INT32_MIN || n > INT32_MAX)
            outOfRange(value);
        put<qint32>(at, qint32(n));
        break;
    }
    // No range check is made here because integerUnits already yields a qint64.
    case SQL_INT64:
        put<qint64>(at, integerUnits(value, s.scale));
        break;
    case SQL_FLOAT:
        put<float>(at, float(value.toDouble()));
        break;
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        put<double>(at, value.toDouble());
        break;
    case SQL_TEXT: {
        const QByteArray bytes = value.toByteArray();
        // CHAR is space-padded to its full length. bind changes any longer value into a VARYING
        // entry of exactly its size, so copied bytes never exceed s.length here.
        std::memset(at, ' ', s.length);
        std::memcpy(at, bytes.constData(), bytes.size());
        break;
    }
    case SQL_VARYING: {
        const QByteArray bytes = value.toByteArray();
        // VARCHAR is stored as a 16-bit byte count followed by the bytes.
        put<quint16>(at, quint16(bytes.size()));
        std::memcpy(at + 2, bytes.constData(), bytes.size());
        break;
    }
    case SQL_TYPE_DATE: {
        const QDate d = value.toDate();
        put<ISC_DATE>(at, util->encodeDate(d.year(), d.month(), d.day()));
        break;
    }
    case SQL_TYPE_TIME: {
        const QTime t = value.toTime();
        // Firebird time fractions count tenths of a millisecond, so 250 ms is stored as 2500.
        put<ISC_TIME>(at, util->encodeTime(t.hour(), t.minute(), t.second(), t.msec() * 10));
        break;
    }
    case SQL_TIMESTAMP: {
        const QDateTime dt = value.toDateTime();
        ISC_TIMESTAMP ts;
        ts.timestamp_date = util->encodeDate(dt.date().year(), dt.date().month(), dt.date().day());
        const QTime t = dt.time();
        ts.timestamp_time = util->encodeTime(t.hour(), t.minute(), t.second(), t.msec() * 10);
        put<ISC_TIMESTAMP>(at, ts);
        break;
    }
    case SQL_BLOB: {
        // The blob is created in the same transaction, and only its id goes into the message; text
        // blobs are written as UTF-8.
        const QByteArray bytes = s.subType == 1 ? value.toString().toUtf8() : value.toByteArray();
        ISC_QUAD id;
        IBlob *blob = conn->attached()->createBlob(st, tra, &id, 0, nullptr);
        try {
            // Written in segments of at most 32768 bytes, so 70000 bytes go as 32768, 32768 and
            // 4464. An empty value writes no segment and still creates a blob.
            for (qsizetype pos = 0; pos < bytes.size(); pos += 32768)
                blob->putSegment(st, unsigned(qMin<qsizetype>(32768, bytes.size() - pos)), bytes.constData() + pos);
            blob->close(st);
        } catch (...) {
            blob->release();
            throw;
        }
        put<ISC_QUAD>(at, id);
        break;
    }
    case SQL_BOOLEAN:
        put<FB_BOOLEAN>(at, value.toBool() ? FB_TRUE : FB_FALSE);
        break;
    // Other types keep zeroed value bytes; only the null indicator is set for them.
    default:
        break;
    }
}

QVariant Statement::Impl::read(const Slot &s, ITransaction *tra, ThrowStatusWrapper *st)
{
    const unsigned char *at = outBuffer.data() + s.offset;
    // A nonzero null indicator yields an invalid QVariant.
    if (get<short>(outBuffer.data() + s.nullOffset))
        return QVariant();
    IUtil *util = conn->util;
    switch (s.type) {
    case SQL_SHORT:
        // A scaled integer becomes a Decimal with -scale digits, so a stored 1250 at scale -2
        // reads as 12.50. An unscaled SMALLINT is widened to qint32.
        return s.scale < 0 ? QVariant::fromValue(Decimal(get<qint16>(at), -s.scale)) : QVariant(qint32(get<qint16>(at)));
    case SQL_LONG:
        return s.scale < 0 ? QVariant::fromValue(Decimal(get<qint32>(at), -s.scale)) : QVariant(get<qint32>(at));
    case SQL_INT64:
        return s.scale < 0 ? QVariant::fromValue(Decimal(get<qint64>(at), -s.scale)) : QVariant(get<qint64>(at));
    case SQL_FLOAT:
        return QVariant(double(get<float>(at)));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return QVariant(get<double>(at));
    case SQL_TEXT: {
        // CHAR values come back space-padded, so trailing spaces are stripped before decoding; a
        // value of only spaces reads as an empty string.
        unsigned n = s.length;
        while (n > 0 && at[n - 1] == ' ')
            --n;
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(at), n));
    }
    case SQL_VARYING:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(at + 2), get<quint16>(at)));
    case SQL_TYPE_DATE: {
        unsigned y, m, d;
        util->decodeDate(get<ISC_DATE>(at), &y, &m, &d);
        return QVariant(QDate(int(y), int(m), int(d)));
    }
    case SQL_TYPE_TIME: {
        unsigned h, mi, sec, frac;
        util->decodeTime(get<ISC_TIME>(at), &h, &mi, &sec, &frac);
        // Fractions in tenths of a millisecond are divided by 10, so 2500 reads as 250 ms.
        return QVariant(QTime(int(h), int(mi), int(sec), int(frac / 10)));
    }
    case SQL_TIMESTAMP: {
        const auto ts = get<ISC_TIMESTAMP>(at);
        unsigned y, m, d, h, mi, sec, frac;
        util->decodeDate(ts.timestamp_date, &y, &m, &d);
        util->decodeTime(ts.timestamp_time, &h, &mi, &sec, &frac);
        return QVariant(QDateTime(QDate(int(y), int(m), int(d)), QTime(int(h), int(mi), int(sec), int(frac / 10))));
    }
    case SQL_BLOB: {
        auto id = get<ISC_QUAD>(at);
        IBlob *blob = conn->attached()->openBlob(st, tra, &id, 0, nullptr);
        QByteArray bytes;
        try {
            char chunk[16384];
            unsigned got = 0;
            for (;;) {
                // Reads in 16 KB chunks. RESULT_SEGMENT means a chunk held only part of a segment,
                // so reading goes on; any other result, such as end of data, ends the loop.
                const int r = blob->getSegment(st, sizeof chunk, chunk, &got);
                if (r != IStatus::RESULT_OK && r != IStatus::RESULT_SEGMENT)
                    break;
                bytes.append(chunk, got);
            }
            blob->close(st);
        } catch (...) {
            blob->release();
            throw;
        }
        return s.subType == 1 ? QVariant(QString::fromUtf8(bytes)) : QVariant(bytes);
    }
    case SQL_BOOLEAN:
        return QVariant(bool(get<FB_BOOLEAN>(at)));
    default:
        return QVariant();
    }
}

// Decodes the current outBuffer into one value per output column, in column order.
QVariantList Statement::Impl::readRow(ITransaction *tra, ThrowStatusWrapper *st)
{
    QVariantList row;
    row.reserve(out.size());
    for (const Slot &s : out)
        row << read(s, tra, st);
    return row;
}

FbError Statement::Impl::translate(const FbException &e, const QVariantMap &params) const
{
    FbError error = ToFbError(conn->util, e);
    // Only transliteration errors are reworded; all others are returned as converted.
    if (!error.isTransliteration())
        return error;
    // Name the parameter that carries the character the database cannot hold.
    for (int i = 0; i < positional.size(); ++i) {
        // Parameters are checked in placeholder order, and the first text holding a character
        // outside Windows-1250 is named, keeping the engine's codes and text. If none is found,
        // the converted error is returned.
        const QString text = lookup(params, positional[i]).toString();
        const QChar bad = FirstNonWin1250(text);
        if (!bad.isNull())
            return FbError(QStringLiteral("Pole \"%1\" zawiera znak \"%2\", którego nie można zapisać w bazie danych (Windows-1250).")
                               .arg(positional[i], bad),
                           error.sqlCode(), error.gdsCodes(), error.sqlState(), error.engineText());
    }
    return error;
}

Statement PrepareStatement(Connection::Impl &c, const QString &sql, ITransaction *transaction)
{
    auto d = std::make_unique<Statement::Impl>();
    d->conn = &c;
    d->sql = sql;
    // Named placeholders are rewritten for the engine, and positional receives one name per
    // placeholder.
    const ParsedSql parsed = ParseNamedParameters(sql);
    d->positional = parsed.positional;
    for (const QString &name : parsed.positional)
        if (!d->names.contains(name))
            d->names << name;
    FbStatus st(c.master);
    try {
        d->statement = c.attached()->prepare(&st, transaction, 0, parsed.sql.toUtf8().constData(), SQL_DIALECT_V6,
                                             IStatement::PREPARE_PREFETCH_METADATA);
        // Cursor statements return rows through fetches. Without a cursor, a statement with output
        // entries still fills outBuffer once on execute.
        d->hasCursor = d->statement->getFlags(&st) & IStatement::FLAG_HAS_CURSOR;
        d->inMeta = d->statement->getInputMetadata(&st);
        d->outMeta = d->statement->getOutputMetadata(&st);
        d->in = readSlots(d->inMeta, &st);
        d->out = readSlots(d->outMeta, &st);
        // Sized once for the output message, because every fetch writes the same layout.
        d->outBuffer.assign(d->outMeta->getMessageLength(&st), 0);
        for (int i = 0; i < d->out.size(); ++i) {
            const Slot &s = d->out[i];
            ColumnInfo col;
            // Alias, relation and field names are trimmed and lowercased before they are stored.
            col.name = QString::fromUtf8(d->outMeta->getAlias(&st, i)).trimmed().toLower();
            col.relation = QString::fromUtf8(d->outMeta->getRelation(&st, i)).trimmed().toLower();
            col.column = QString::fromUtf8(d->outMeta->getField(&st, i)).trimmed().toLower();
            col.type = fieldType(s);
            col.scale = -s.scale;
            // Size is a character count for text columns and 0 for every other type.
            col.size = isText(s) ? int(s.length) / bytesPerChar(s.charset) : 0;
            col.nullable = d->outMeta->isNullable(&st, i);
            d->columns << col;
        }
    } catch (const FbException &e) {
        // Engine errors during prepare are rethrown as FbError.
        throw ToFbError(c.util, e);
    }
    return Statement(std::move(d));
}

Statement::Statement(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Statement::Statement(Statement &&other) noexcept = default;
Statement &Statement::operator=(Statement &&other) noexcept = default;
Statement::~Statement() = default;

const QString &Statement::sql() const { return d->sql; }
const QStringList &Statement::parameterNames() const { return d->names; }
const QList<ColumnInfo> &Statement::columns() const { return d->columns; }
// True for cursor statements and for statements without a cursor that still have output entries.
bool Statement::returnsRows() const { return d->hasCursor || !d->out.isEmpty(); }

namespace {

// Runs work in the caller's transaction, or in a short one committed at once.
template <typename Work> auto inTransaction(Connection::Impl &c, Transaction *transaction, Work work)
{
    // With a caller's transaction nothing is committed or rolled back here; that is left to the
    // caller.
    if (transaction)
        return work(static_cast<ITransaction *>(transaction->handle()));
    ITransaction *own = c.startTransaction();
    try {
        auto result = work(own);
        CommitOrRollback(c, own);
        return result;
    } catch (...) {
        // Any exception rolls back the short transaction, and then the exception is rethrown.
        RollbackQuietly(c, own);
        throw;
    }
}

} // namespace

int Statement::execute(const QVariantMap &params, Transaction *transaction)
{
    // Cursor statements go through query, and the count of fetched rows is returned, so every row
    // is read and then discarded.
    if (d->hasCursor)
        return int(query(params, transaction).rows.size());
    return inTransaction(*d->conn, transaction, [&](ITransaction *tra) {
        FbStatus st(d->conn->master);
        IMessageMetadata *meta = nullptr;
        try {
            meta = d->bind(params, tra, &st);
            // Output entries, if any, land in outBuffer, but execute does not decode them.
            d->statement->execute(&st, tra, meta, d->inBuffer.data(), d->outMeta, d->outBuffer.data());
            if (meta != d->inMeta)
                meta->release();
            // The count comes from the engine's affected-records figure for this execution.
            return int(d->statement->getAffectedRecords(&st));
        } catch (const FbException &e) {
            if (meta && meta != d->inMeta)
                meta->release();
            // The rebuilt metadata is released above, and the engine error is rethrown as FbError,
            // naming the parameter when a character could not be stored.
            throw d->translate(e, params);
        }
    });
}

QueryResult Statement::query(const QVariantMap &params, Transaction *transaction)
{
    return inTransaction(*d->conn, transaction, [&](ITransaction *tra) {
        FbStatus st(d->conn->master);
        QueryResult result;
        result.columns = d->columns;
        IMessageMetadata *meta = nullptr;
        IResultSet *cursor = nullptr;
        try {
            meta = d->bind(params, tra, &st);
            if (d->hasCursor) {
                cursor = d->statement->openCursor(&st, tra, meta, d->inBuffer.data(), d->outMeta, 0);
                // Rows are fetched until fetchNext stops returning RESULT_OK, and each row is
                // decoded at once, before the next fetch overwrites outBuffer.
                while (cursor->fetchNext(&st, d->outBuffer.data()) == IStatus::RESULT_OK)
                    result.rows << d->readRow(tra, &st);
                cursor->close(&st);
                // Cleared after close so the error path below does not release a closed cursor.
                cursor = nullptr;
            } else {
                d->statement->execute(&st, tra, meta, d->inBuffer.data(), d->outMeta, d->outBuffer.data());
                // Without a cursor there is at most one row, taken from the output entries.
                if (!d->out.isEmpty())
                    result.rows << d->readRow(tra, &st);
            }
            if (meta != d->inMeta)
                meta->release();
            return result;
        } catch (const FbException &e) {
            if (cursor)
                cursor->release();
            if (meta && meta != d->inMeta)
                meta->release();
            throw d->translate(e, params);
        }
    });
}
