#pragma once
#include <QByteArray>
#include <QStringView>

// Base64 decoding that never fails, for the encrypted text of the string cipher.
// The text is read four characters at a time: a "=" in the third place gives one
// byte, a "=" only in the fourth gives two, otherwise three. A final group of
// fewer than four characters is ignored. A character outside the alphabet
// (or a "=" in the first two places) counts as the value 0.
QByteArray DecodeBase64Groups(QStringView text);
