#pragma once
// An error reported by the Firebird engine (or found while binding values).
//   try { conn.execute(...); }
//   catch (const FbError &e) { if (e.isDuplicateKey()) ...; e.message(); }
#include <QList>
#include <QString>
#include <stdexcept>

class FbError : public std::runtime_error {
public:
    FbError(const QString &message, int sqlCode = 0, QList<qint64> gdsCodes = {},
            const QString &sqlState = {}, const QString &engineText = {});

    // The text to show: the engine's own text, or a Polish text that replaces
    // it where the wrapper knows better (a character outside Windows-1250).
    const QString &message() const { return m_message; }
    const QString &engineText() const { return m_engineText; }
    int sqlCode() const { return m_sqlCode; }
    const QList<qint64> &gdsCodes() const { return m_gdsCodes; }
    const QString &sqlState() const { return m_sqlState; }
    bool hasGds(qint64 code) const { return m_gdsCodes.contains(code); }

    bool isDuplicateKey() const { return m_sqlCode == -803; }  // unique or primary key
    bool isForeignKey() const;                                   // -530
    bool isTransliteration() const;                              // -802, text outside WIN1250
    bool isLockConflict() const;                                 // -901/-913 update conflicts

private:
    QString m_message;
    int m_sqlCode;
    QList<qint64> m_gdsCodes;
    QString m_sqlState;
    QString m_engineText;
};
