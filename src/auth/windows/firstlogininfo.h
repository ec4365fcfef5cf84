#pragma once
// TFirstLoginInfo: the first-login information, the rich-text document
// FirstTimeLogin.html beside the executable, in a small window that stays on top.
#include <QWidget>

class QTextBrowser;

class TFirstLoginInfo : public QWidget {
  Q_OBJECT
public:
  explicit TFirstLoginInfo(QWidget *parent = nullptr);
  QTextBrowser *reInfo;

protected:
  void showEvent(QShowEvent *event) override;
};

inline constexpr const char *kFirstLoginDocument = "FirstTimeLogin.html";

// Shows the window unless it is open already; beside = 80 px left of the main window
// level with its top, otherwise 30 px right of its left edge and 80 px below its top.
void ShowFirstLoginInfo(bool besideMainWindow);
// The open window, or nullptr.
TFirstLoginInfo *FirstLoginInfoWindow();
