/*
 * Decodes Base64 one group at a time and never rejects input. SextetOf maps each character to its
 * 6-bit value, giving 0 for anything outside the alphabet, '=' included.
 */
#include "common/security/lenient_base64.h"

namespace {

unsigned SextetOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 'A' && u <= 'Z') return u - 'A';
    if (u >= 'a' && u <= 'z') return u - 'a' + 26;
    if (u >= '0' && u <= '9') return u - '0' + 52;
    if (u == '+') return 62;
    if (u == '/') return 63;
    return 0;
}

}  // namespace

QByteArray DecodeBase64Groups(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (qsizetype at = 0; at + 4 <= text.size(); at += 4) {
        const QStringView group = text.mid(at, 4);
        // Packs the four 6-bit values into 24 bits, the first character highest.
        const unsigned bits = SextetOf(group[0]) << 18 | SextetOf(group[1]) << 12
                            | SextetOf(group[2]) << 6 | SextetOf(group[3]);
        // Padding only limits how many of the three bytes are taken: "QQ==" yields one byte,
        // "QUI=" two.
        const int count = group[2] == u'=' ? 1 : group[3] == u'=' ? 2 : 3;
        bytes.append(static_cast<char>(bits >> 16));
        if (count > 1) bytes.append(static_cast<char>(bits >> 8));
        if (count > 2) bytes.append(static_cast<char>(bits));
    }
    return bytes;
}
