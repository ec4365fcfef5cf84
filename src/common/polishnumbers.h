#pragma once
// Numbers as the user sees and types them: Polish decimal comma, a space as
// the thousands separator.
//   FormatNumber(1233.19, 2, true)           -> "1 233,19"
//   FormatByDisplayFormat(0.013, "0.0000")   -> "0,0130"
//   FormatByDisplayFormat(1233.19, "0.00,")  -> "1 233,19"  (',' = thousands)
//   ParsePolishNumber("1 233,19", &ok)       -> 1233.19  ("" -> 0, ok)
#include <QString>

// Decimals and grouping taken from a display format: the digits after '.'
// are the decimals; a ',' anywhere asks for thousands separators.
struct NumberFormat {
    int decimals = -1;      // -1: as many as the value needs
    bool thousands = false;
    static NumberFormat fromDisplayFormat(const QString &format);
};

QString FormatNumber(double value, int decimals, bool thousands);
QString FormatByDisplayFormat(double value, const QString &displayFormat);
// Groups the integer part of an already formatted number ("-1233,19" -> "-1 233,19").
QString GroupThousands(const QString &plainNumber);

// Accepts "1 233,19", "1233.19", "-0,5", surrounding blanks; empty text is 0.
// Sets *ok to false (and returns 0) for anything else.
double ParsePolishNumber(const QString &text, bool *ok = nullptr);
// Normalises typed text to a plain number text with '.' ("1 233,19" -> "1233.19"),
// empty for empty input; false when the text is not a number.
bool NormalisePolishNumber(const QString &text, QString *plain);
