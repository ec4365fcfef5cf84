/*
 * Parses the CSV data files built into the program into rows tagged with a step number and keeps
 * each parsed table for the rest of the run. load checks a static cache, fetches the text through
 * DataFileText and hands it to parse, which runs ParseCsv, takes the header, keeps the columns not
 * starting with "_" in lower case and turns each record into a DataRow. rowsOfStep, rowsUpToStep
 * and hasStep filter those rows by step.
 */
#include "data_file.h"

#include "errors.h"
#include "schema_resources.h"

#include <QHash>

QList<QStringList> ParseCsv(const QString &text)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    // fieldStarted records that the current line has produced something, even an empty quoted
    // field, so a line holding only "" gives one record with one empty field while a blank line
    // gives none.
    bool fieldStarted = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < n && text[i + 1] == QLatin1Char('"'))
                field += text[++i];
            else
                quoted = false;
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
            fieldStarted = true;
        } else if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
            fieldStarted = true;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // CRLF counts as one break, and a lone CR also ends a record.
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            // Blank lines yield no record: "a,b\n\nc,d" gives two records.
            if (fieldStarted || !field.isEmpty() || !record.isEmpty()) {
                record << field;
                records << record;
            }
            record.clear();
            field.clear();
            fieldStarted = false;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted)
        throw UserError(QStringLiteral("Niezamknięty cudzysłów w pliku danych."));
    // The last record is kept even when the text does not end in a line break.
    if (fieldStarted || !field.isEmpty() || !record.isEmpty()) {
        record << field;
        records << record;
    }
    return records;
}

const DataFile &DataFile::load(const QString &table)
{
    // Only a successful parse is stored, since a throw comes before the insert; the next load of
    // that table tries again.
    static QHash<QString, DataFile> parsed;
    auto it = parsed.constFind(table);
    if (it != parsed.constEnd())
        return *it;
    const QString text = DataFileText(table);
    // A null text means no such file; an empty text goes on to parse and fails there for having no
    // header.
    if (text.isNull())
        throw UserError(QStringLiteral("Brak pliku danych: data/%1.csv").arg(table));
    return *parsed.insert(table, parse(table, text));
}

DataFile DataFile::parse(const QString &table, const QString &text)
{
    const auto fail = [&](const QString &why) {
        return UserError(QStringLiteral("Błędny plik danych data/%1.csv: %2").arg(table, why));
    };
    QList<QStringList> records;
    try {
        records = ParseCsv(text);
    } catch (const UserError &e) {
        throw fail(e.message());
    }
    if (records.isEmpty())
        throw fail(QStringLiteral("brak nagłówka."));

    DataFile file;
    file.m_table = table;
    QStringList header = records.takeFirst();
    // A byte order mark is removed from the first header name so that name still matches, "_step"
    // included.
    if (!header.isEmpty() && header.first().startsWith(QChar(0xFEFF)))
        header.first().remove(0, 1);
    const int stepIndex = header.indexOf(QStringLiteral("_step"));
    if (stepIndex < 0)
        throw fail(QStringLiteral("brak kolumny _step."));
    QList<int> dataIndexes;
    for (int i = 0; i < header.size(); ++i) {
        if (!header[i].startsWith(QLatin1Char('_'))) {
            dataIndexes << i;
            file.m_columns << header[i].trimmed().toLower();
        }
    }
    for (int r = 0; r < records.size(); ++r) {
        const QStringList &record = records[r];
        // r + 2 counts records with the header as 1, so the first data record is reported as 2.
        if (record.size() != header.size())
            throw fail(QStringLiteral("wiersz %1 ma %2 pól zamiast %3.").arg(r + 2).arg(record.size()).arg(header.size()));
        DataRow row;
        bool ok = false;
        // The step cell is trimmed before toInt(), so " 3 " passes while an empty or non-numeric
        // cell fails.
        row.step = record[stepIndex].trimmed().toInt(&ok);
        if (!ok)
            throw fail(QStringLiteral("wiersz %1 ma błędną wartość _step.").arg(r + 2));
        for (int k = 0; k < dataIndexes.size(); ++k) {
            const QString &cell = record[dataIndexes[k]];
            // A quoted "" is empty after ParseCsv just like a bare empty cell, so both become
            // NULL.
            row.values.insert(file.m_columns[k], cell.isEmpty() ? QVariant() : QVariant(cell));
        }
        file.m_rows << row;
    }
    return file;
}

QList<DataRow> DataFile::rowsOfStep(int step) const
{
    QList<DataRow> result;
    for (const DataRow &row : m_rows)
        if (row.step == step)
            result << row;
    return result;
}

QList<DataRow> DataFile::rowsUpToStep(int step) const
{
    QList<DataRow> result;
    for (const DataRow &row : m_rows)
        if (row.step <= step)
            result << row;
    return result;
}

bool DataFile::hasStep(int step) const
{
    for (const DataRow &row : m_rows)
        if (row.step == step)
            return true;
    return false;
}
