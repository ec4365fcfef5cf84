#pragma once
#include <QString>

// SHA-1 of the text's Windows-1250 bytes as 40 upper-case hexadecimal digits.
// Used for user passwords and the administrator key; it does not trim.
QString DigestText(const QString &text);
