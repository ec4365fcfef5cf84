#pragma once
// Amounts of the sewage rate tables whose number of decimals depends on the
// row's code (so_tabela_a, so_tabela_d and every dataset that carries one of
// those code columns next to the amount).
//
//   PrecyzjaKwotySoTA("Cl+SO4-RZGW-Gd")  -> 4
//   FormatKwoty(4)                       -> "0.0000,"
//   ParseKwota("0,01234", 4, "Kwota")    -> 0.0123 (half to even)
#include "decimal.h"
#include <QString>

class Field;

// Decimals of a Tabela A amount: 3 for "Cl+SO4", 4 for "Cl+SO4-RZGW-Gd", else 2.
int PrecyzjaKwotySoTA(const QString &kod);
// Decimals of a Tabela D amount: 2 for "T_PRZEMYSL", else 3.
int PrecyzjaKwotySoTD(const QString &kod);
// The same read from the current row of the field's dataset (columns sota_kod,
// sotd_kod); a null field or a dataset without the code column gives the
// default (2 for Tabela A, 3 for Tabela D).
int PrecyzjaKwotySoTA(const Field *kwota);
int PrecyzjaKwotySoTD(const Field *kwota);

// Display format of an amount with n decimals and thousands separators:
// "0," for 0, otherwise "0." + n zeros + ",".
QString FormatKwoty(int decimals);

// Reads a typed amount (Polish or plain decimal point, thousands blanks; an
// empty text is 0) and rounds it half to even to the decimals. A text that is
// not a number or is too large gives a UserError naming the field's label.
Decimal ParseKwota(const QString &text, int decimals, const QString &label);

// Text of an amount in the display format FormatKwoty(decimals), Polish form
// ("1 233,19").
QString KwotaText(const Decimal &value, int decimals);
