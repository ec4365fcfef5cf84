/*
 * Hashes the Windows-1250 bytes of the text with Qt's SHA-1 and returns upper-case hex.
 */
#include "common/security/string_digest.h"

#include "common/win1250.h"

#include <QCryptographicHash>

QString DigestText(const QString &text)
{
    const QByteArray digest = QCryptographicHash::hash(ToWin1250(text), QCryptographicHash::Sha1);
    return QString::fromLatin1(digest.toHex().toUpper());
}
