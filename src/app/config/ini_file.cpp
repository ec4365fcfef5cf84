/*
 * Keeps an INI file as a list of lines, each holding its raw bytes, the section it falls under
 * and, for key=value lines, the parsed key and value. load splits the bytes and carries the
 * current section from each line to the next; value and setValue find the first line matching
 * section and key in any case. setValue replaces that line or inserts a new one, and toBytes and
 * save join the raw bytes with the line break found on load, so only lines passed through setValue
 * get new bytes.
 */
#include "app/config/ini_file.h"

#include "common/errors.h"
#include "common/win1250.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QString TrimBlanks(const QString &text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && IsBlank(text[from])) ++from;
    while (to > from && IsBlank(text[to - 1])) --to;
    return text.mid(from, to - from);
}

// As the Windows profile functions read it: blanks around the value go, and
// so do quotes (single or double) that enclose it.
QString ValueText(const QString &text)
{
    QString value = TrimBlanks(text);
    // Quotes go only when both ends match: ' "a b" ' reads as a b, "'x\"" stays as it is, and a
    // lone quote is kept because it is shorter than two characters.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

bool IniFile::load(const QString &path)
{
    // Cleared first, so a failed load leaves an empty INI rather than the lines of an earlier
    // file.
    m_lines.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray content = file.readAll();
    // One CRLF anywhere makes every line be written back with CRLF, because each line's own "\r"
    // is removed below.
    m_lineBreak = content.contains("\r\n") ? "\r\n" : "\n";
    // One final break is dropped so the split yields no empty last line; toBytes adds a break
    // after every line, restoring it and giving one to a file that had none.
    if (content.endsWith('\n'))
        content.chop(1);
    if (content.isEmpty())
        return true;
    QString section;
    for (QByteArray raw : content.split('\n')) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        m_lines.append(parse(raw, section));
        // parse keeps the section passed in unless the line is a header, so each line inherits the
        // section of the last header above it, and lines before any header get an empty section.
        section = m_lines.last().section;
    }
    return true;
}

void IniFile::loadForRewrite(const QString &path)
{
    if (!load(path) && QFileInfo::exists(path))
        throw UserError(QStringLiteral("Nie można odczytać pliku konfiguracyjnego %1; niczego nie zapisano.").arg(path));
}

IniFile::Line IniFile::parse(const QByteArray &raw, const QString &section) const
{
    Line line{raw, section, {}, {}};
    // Comment lines starting with ";" and lines with no "=" keep an empty key, and find() skips
    // them.
    const QString text = TrimBlanks(FromWin1250(raw));
    if (text.startsWith(u'[') && text.endsWith(u']')) {
        line.section = TrimBlanks(text.mid(1, text.size() - 2));
    } else if (!text.startsWith(u';')) {
        const qsizetype equals = text.indexOf(u'=');
        // equals > 0 rejects a line such as "=x", which gets no key.
        if (equals > 0) {
            line.key = TrimBlanks(text.left(equals));
            line.value = ValueText(text.mid(equals + 1));
        }
    }
    return line;
}

qsizetype IniFile::find(const QString &section, const QString &key) const
{
    // The first match wins, so a duplicate key further down is never read or changed.
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (!m_lines[i].key.isEmpty() && SameName(m_lines[i].section, section) && SameName(m_lines[i].key, key))
            return i;
    }
    return -1;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const qsizetype at = find(section, key);
    if (at < 0)
        return std::nullopt;
    return m_lines[at].value;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    QString oneLine = value;
    // The value is kept to one line: "a\r\nb" is written as "a  b".
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    const QByteArray raw = ToWin1250(key + u'=' + oneLine);

    const qsizetype existing = find(section, key);
    if (existing >= 0) {
        m_lines[existing] = parse(raw, section);
        return;
    }
    // after the last non-empty line of the section, or a new section at the end
    qsizetype insertAt = -1;
    // Blank lines do not move insertAt, so a new key lands after the section's last entry and
    // before the blank lines that follow it: with "[database]", "host=a", "", "[other]" it goes in
    // at index 2.
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (SameName(m_lines[i].section, section) && !TrimBlanks(FromWin1250(m_lines[i].raw)).isEmpty())
            insertAt = i + 1;
    }
    // For a missing section the header is appended and the key goes right after it, so insertAt -
    // 1 always points at a line of the wanted section.
    if (insertAt < 0) {
        const QString header = u'[' + section + u']';
        m_lines.append(parse(ToWin1250(header), section));
        insertAt = m_lines.size();
    }
    // The section name comes from the line before, so the new line takes the spelling already in
    // the file rather than the argument's.
    const QString sectionName = m_lines[insertAt - 1].section;
    m_lines.insert(insertAt, parse(raw, sectionName));
}

QByteArray IniFile::toBytes() const
{
    QByteArray bytes;
    for (const Line &line : m_lines)
        bytes += line.raw + m_lineBreak;
    return bytes;
}

void IniFile::save(const QString &path) const
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);  // a writable file in a folder the user may not write to
    if (!file.open(QIODevice::WriteOnly) || file.write(toBytes()) < 0 || !file.commit())
        throw UserError(QStringLiteral("Nie można zapisać pliku konfiguracyjnego %1:\n%2").arg(path, file.errorString()));
}
