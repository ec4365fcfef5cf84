#pragma once
// TMain: the multi-document main window. It owns the main menu with its action table
// (built from the table in mainmenu.cpp), the one-panel status bar, the window-list
// menu "Okno", the login at its first activation, and OpenChildWindow, which opens a
// registered window class as a child window or brings back the open one.
//
// Menu merging: while a child window derived from TbcForm is active, its menu groups
// stand between "Edycja" and "Kartoteki"; they leave when another child becomes active.
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>

class Connection;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

enum class TWindowState { Normal, Minimized, Maximized };

class TMain : public QMainWindow {
  Q_OBJECT
public:
  static constexpr const char *kDesignCaption =
      "Marvolen - System Wyliczania Opłat za Korzystanie ze Środowiska ";
  static constexpr const char *kLoginCaption = "Logowanie do aplikacji";

  explicit TMain(Connection &connection, QWidget *parent = nullptr);
  ~TMain() override;

  // Opens the window class by name, or brings back the first open one when `limit`
  // of them are open already. Returns the child's widget (nullptr for an unknown class).
  QWidget *OpenChildWindow(const QString &className, TWindowState state, int limit = 1);
  QList<QMdiSubWindow *> ChildWindows() const;
  QMdiArea *MdiArea() const { return mdiArea_; }

  // The action of the action table by its name (FileExit1, actZestawienia, ...).
  QAction *Action(const QString &name) const;
  QString StatusText() const;
  QString HelpFile() const { return helpFile_; }
  bool IsLoggedIn() const { return loggedIn_; }

  // The login of the first activation; also callable directly (tests). On failure
  // the program ends with exit code 1.
  void PerformLogin();

protected:
  bool event(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

private:
  void BuildMenu();                 // mainmenu.cpp
  void RunMenuAction(const QString &name);
  void ShowAboutBox();
  void ShowWasteKindsBrowser();
  void UpdateEditActions();
  void UpdateWindowActions();
  void FillWindowMenu();
  void MergeChildMenus(QMdiSubWindow *active);
  void TileChildWindows(Qt::Orientation orientation);

  Connection &connection_;
  QMdiArea *mdiArea_;
  QLabel *statusPanel_;
  QMenu *windowMenu_ = nullptr;
  QMenu *kartotekiMenu_ = nullptr;
  QHash<QString, QAction *> actions_;
  QList<QAction *> windowActions_;
  QList<QAction *> windowListItems_;
  QList<QPointer<QAction>> mergedMenus_;
  QString helpFile_;
  bool loggedIn_ = false;
  bool loginRunning_ = false;
};
