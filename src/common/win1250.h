#pragma once
// Windows-1250, the single-byte code page of the suite's files and of the
// bytes the cipher and digest work on.
//   QByteArray bytes = ToWin1250("Zażółć");   // unmappable characters become '?'
//   QString text = FromWin1250(bytes);
#include <QByteArray>
#include <QString>

QByteArray ToWin1250(const QString &text);
QString FromWin1250(const QByteArray &bytes);
// True when every character of the text exists in Windows-1250.
bool FitsWin1250(const QString &text);
// The first character that Windows-1250 cannot hold, or a null QChar.
QChar FirstNonWin1250(const QString &text);
