/*
 * Holds an engine error and sorts it into kinds. Foreign-key breaks are found by SQL code, and
 * transliteration and lock conflicts by the status codes it carries.
 */
#include "fberror.h"

namespace {
constexpr qint64 gdsTransliterationFailed = 335544565;
constexpr qint64 gdsUpdateConflict = 335544336; // deadlock / update conflict
constexpr qint64 gdsLockConflict = 335544345;
} // namespace

// An empty engineText falls back to message, so engineText() still has text for errors raised
// without engine detail.
FbError::FbError(const QString &message, int sqlCode, QList<qint64> gdsCodes,
                 const QString &sqlState, const QString &engineText)
    : std::runtime_error(message.toStdString()),
      m_message(message),
      m_sqlCode(sqlCode),
      m_gdsCodes(std::move(gdsCodes)),
      m_sqlState(sqlState),
      m_engineText(engineText.isEmpty() ? message : engineText)
{
}

bool FbError::isForeignKey() const { return m_sqlCode == -530; }

bool FbError::isTransliteration() const { return hasGds(gdsTransliterationFailed); }

bool FbError::isLockConflict() const { return hasGds(gdsUpdateConflict) || hasGds(gdsLockConflict); }
