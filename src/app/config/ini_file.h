#pragma once
// A small INI file in Windows-1250 that changes only what it is told to.
//
//   IniFile ini;
//   ini.load(path);                          // false when the file does not exist
//   std::optional<QString> v = ini.value("database", "host");
//   ini.setValue("database", "host", "serwer");
//   ini.save(path);                          // UserError when it cannot be written
//
// Section and key names match in any letter case, as the Windows profile
// functions do; a value is read with the blanks and the quotes around it
// removed. Every line
// that is not changed is written back byte for byte, comments and other
// sections included; a new key goes to the end of its section, a new section
// to the end of the file.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class IniFile {
public:
    bool load(const QString &path);
    // load() before the file is written back: a missing file gives an empty
    // INI, one that exists but cannot be read a UserError, so nothing in it is lost.
    void loadForRewrite(const QString &path);
    std::optional<QString> value(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value);
    QByteArray toBytes() const;
    void save(const QString &path) const;

private:
    struct Line {
        QByteArray raw;     // as in the file, without the line break
        QString section;    // name of the section the line belongs to
        QString key;        // key of a "key=value" line, otherwise empty
        QString value;
    };
    Line parse(const QByteArray &raw, const QString &section) const;
    qsizetype find(const QString &section, const QString &key) const;

    QList<Line> m_lines;
    QByteArray m_lineBreak = "\n";
};
