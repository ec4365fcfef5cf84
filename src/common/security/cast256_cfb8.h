#pragma once
#include <QByteArray>
#include <QByteArrayView>

// CAST-256 (RFC 2612) in cipher feedback mode with 8-bit feedback.
// Key: the SHA-1 digest of the key phrase, used whole as a 160-bit key.
// Initial vector: the encryption of a block of 16 zero bytes under that key.
// The cipher set-up is made afresh for every call and its key material is
// wiped before the call returns.
enum class Cfb8Direction { Encrypt, Decrypt };

QByteArray Cast256Cfb8(QByteArrayView keyPhrase, QByteArrayView data, Cfb8Direction direction);
