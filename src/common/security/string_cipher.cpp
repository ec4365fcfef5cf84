/*
 * Turns text into printable ciphertext and back. The text and the build's key phrase become
 * Windows-1250 bytes, Cast256Cfb8 encrypts them, and the result is wrapped in Base64. Decryption
 * reverses these steps, using the lenient group decoder.
 */
#include "common/security/string_cipher.h"

#include "build_settings.h"
#include "common/security/cast256_cfb8.h"
#include "common/security/lenient_base64.h"
#include "common/win1250.h"

namespace {

QByteArray KeyPhraseBytes()
{
    return ToWin1250(QString::fromUtf8(buildsettings::keyPhrase));
}

}  // namespace

QString EncryptText(const QString &plainText)
{
    const QByteArray cipherBytes = Cast256Cfb8(KeyPhraseBytes(), ToWin1250(plainText),
                                               Cfb8Direction::Encrypt);
    return QString::fromLatin1(cipherBytes.toBase64());
}

QString DecryptText(const QString &encryptedText)
{
    const QByteArray plainBytes = Cast256Cfb8(KeyPhraseBytes(), DecodeBase64Groups(encryptedText),
                                              Cfb8Direction::Decrypt);
    return FromWin1250(plainBytes);
}
