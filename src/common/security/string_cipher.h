#pragma once
#include <QString>

// The string cipher that keeps the database password of the configuration file
// in a printable form. Marvolen, Ustawnik and Szyfrant share it and its key
// phrase (a build setting), so a text encrypted by one decrypts in the others.

// Windows-1250 bytes of the text, CAST-256 CFB-8, standard Base64 with padding.
QString EncryptText(const QString &plainText);

// Never fails: a text that EncryptText did not produce decrypts to some other text.
QString DecryptText(const QString &encryptedText);
