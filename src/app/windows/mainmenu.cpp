// The main menu of TMain: the action table and what each action does.
#include "app/windows/aboutbox.h"
#include "app/windows/mainwindow.h"
#include "app/windows/shellservices.h"
#include "app/windows/versioninfo.h"

#include "auth/appuser.h"
#include "auth/windows/changepasswd.h"
#include "auth/windows/firstlogininfo.h"
#include "common/errors.h"
#include "common/messages.h"
#include "ui/framework/chooserbuttons.h"
#include "ui/framework/windowregistry.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
// One row of the action table. `path` lists the menus from the top ("|" between
// levels); `window` is the class opened with OpenChildWindow (limit 1).
struct MenuEntry {
  // For example, "Ustawienia|Słowniki|Pobór wody" yields three nested menus, the last holding the
  // action.
  const char *path;
  // This is the QAction's object name; actions_ and RunMenuAction both key on it.
  const char *name;
  // "&" marks the mnemonic letter of the caption.
  const char *caption;
  // Key sequence text; an empty string gives no shortcut.
  const char *shortcut;
  // Used as both status tip and tool tip; an empty string leaves both unset.
  const char *hint;
  // nullptr sends the action to RunMenuAction instead of opening a window class.
  const char *window;
  TWindowState state;
  // When true, a separator is added to the entry's menu just before this action.
  bool separatorBefore;
};

// Short aliases keep the rows of the table on one line.
constexpr auto N = TWindowState::Normal;
constexpr auto X = TWindowState::Maximized;
// Shared paths make every entry of a submenu spell it identically; any different spelling would
// create a second submenu.
constexpr const char *kWater = "Ustawienia|Słowniki|Pobór wody";
constexpr const char *kAir = "Ustawienia|Słowniki|Wprowadzanie gazów lub pyłów";
constexpr const char *kSewageRates = "Ustawienia|Słowniki|Ścieki|Stawki opłat";
constexpr const char *kSewage = "Ustawienia|Słowniki|Ścieki";
constexpr const char *kWaste = "Ustawienia|Słowniki|Składowanie odpadów";
constexpr const char *kStatement = "Ustawienia|Słowniki|Zestawienie";

// Actions appear in table order, and each submenu is created where its first entry stands.
const MenuEntry kMenu[] = {
    {"Plik", "FileExit1", "Za&kończ", "", "", nullptr, N, false},
    {"Edycja", "EditCut1", "Wy&tnij", "Ctrl+X", "", nullptr, N, false},
    {"Edycja", "EditCopy1", "&Kopiuj", "Ctrl+C", "", nullptr, N, false},
    {"Edycja", "EditPaste1", "Wkl&ej", "Ctrl+V", "", nullptr, N, false},
    {"Edycja", "EditSelectAll1", "Zazn&acz wszystko", "Ctrl+A", "", nullptr, N, false},
    {"Kartoteki", "actZestawienia", "Zestawienia", "", "", "TZestawienia", X, false},
    {"Kartoteki", "actPodmioty", "Podmioty", "", "Kartoteka podmiotów", "TPodmioty", N, false},
    {"Ustawienia|Słowniki|Aplikacja", "actAppUsers", "&Użytkownicy", "", "", nullptr, N, false},
    {kWater, "actRzgw", "RZGW", "", "", "TRzgw", N, false},
    {kWater, "actTypyUjWody", "&Typy ujęć wody", "", "", "TTypyUjWody", N, false},
    {kWater, "actRdzUjWodyPow", "Rodzaje ujęć wody pow.", "", "", "TRdzUjeciaWodyPow", N, false},
    {kWater, "actStOplPobWody", "Stawki opłat za pobór wody", "", "", "TStOplPobWody", N, false},
    {kWater, "actWspRoznPw", "Współczynniki różnicujące dla poboru wody", "", "", "TWspRoznPw", N, false},
    {kAir, "actPaliwaKotlow", "Paliwa kotłów", "", "", "TPaliwaKotlow", N, false},
    {kAir, "actRdzPlwSilnik", "Rodzaje paliw silnikowych", "", "", "TRdzPlwSilnik", N, false},
    {kAir, "actRdzSilnikow", "Rodzaje &silników", "", "", "TRdzSilnikow", N, false},
    {kAir, "actStSilnikPaliwo", "Stawki silnik-paliwo", "", "", "TStSilnikPaliwo", X, false},
    {kAir, "actSoTG", "Jednostkowe stawki opłat za gazy lub pyły wprowadzane do powietrza", "", "",
     "TSoTG", N, false},
    {kAir, "actStTblB", "Przeładunek paliw - stawki opłat", "", "", "TStTblB", N, false},
    {kAir, "actStTblC", "Gazy lub pyły z kotłów - stawki opłat", "", "", "TStTblC", N, false},
    {kSewageRates, "actSoScTA", "Tabela A", "", "", "TSoScTA", N, false},
    {kSewageRates, "actSoScTB", "Tabela B", "", "", "TSoScTB", N, false},
    {kSewageRates, "actSoScTC", "Tabela C", "", "", "TSoScTC", N, false},
    {kSewageRates, "actSoScTD", "Tabela D", "", "", "TSoScTD", N, false},
    {kSewage, "actRdzOdbSc", "Rodzaje odbiorników ścieków", "", "", "TRdzOdbSc", N, false},
    {kSewage, "actStatPzwWpSc", "Statusy pozwoleń wodnoprawnych dla ścieków", "", "", "TStatPzwWpSc", N, false},
    {kSewage, "actKodyRdzSc", "Kody rodzajów ścieków", "", "", "TKodyRdzSc", N, false},
    {kSewage, "actWspRoznSc", "Współczynniki różnicujące dla ścieków", "", "", "TWspRoznSc", N, false},
    {kSewage, "actWskTaSc", "Wskaźniki Tabeli A dla ścieków", "", "", "TWskTaSc", N, false},
    {kWaste, "actWspRoznOdpd", "Współczynnki różnicujące", "", "", "TWspRoznOdpd", N, false},
    {kWaste, "actPrzeglRodzajOdpadu", "Rodzaje odpadów (przegląd)", "", "", nullptr, N, false},
    {kStatement, "actLataZest", "&Lata zestawień", "", "", "TLataZest", N, false},
    {kStatement, "actPolrocza", "&Półrocza", "", "", "TPolrocza", N, false},
    {kStatement, "actSzPozZestZb", "Szablony poz. zestawienia zbiorczego", "", "", "TSzPozZestZb", X, false},
    {"Ustawienia", "actChangePassword", "Zmień &hasło", "", "Zmień hasło aktualnego użytkownika aplikacji",
     nullptr, N, true},
    {"Okno", "WindowMinimizeAll1", "&Minimalizuj wszystkie", "", "", nullptr, N, false},
    {"Okno", "WindowClose1", "&Zamknij", "", "", nullptr, N, false},
    {"Okno", "WindowCascade1", "Ułóż &kaskadowo", "", "", nullptr, N, true},
    {"Okno", "WindowTileHorizontal1", "Ułóż obok siebie p&ionowo", "", "", nullptr, N, false},
    {"Okno", "WindowTileVertical1", "Ułóż obok siebie p&oziomo", "", "", nullptr, N, false},
    {"Pomoc", "actUserManual", "&Podręcznik użytkownika", "", "", nullptr, N, false},
    {"Pomoc", "actPierwszeLogowanie", "Pierwsze &logowanie ", "", "", nullptr, N, false},
    {"Pomoc", "actAboutBox", "&O programie", "", "", nullptr, N, true},
};

// These classes are checked against the window registry by name, but their actions open through
// RunMenuAction, not through entry.window.
constexpr const char *kUsersWindow = "TAppUsers";
constexpr const char *kWasteKindsChooser = "TWybRdzOdpd";

// Each pair gives an action name and the slot invoked by name on the focused widget. QLineEdit,
// QTextEdit and QPlainTextEdit all have cut, copy, paste and selectAll slots.
const char *const kEditSlots[][2] = {{"EditCut1", "cut"},
                                     {"EditCopy1", "copy"},
                                     {"EditPaste1", "paste"},
                                     {"EditSelectAll1", "selectAll"}};

// Only these three editor types enable the Edit actions; any other focus widget disables them.
bool IsTextEditor(const QWidget *w) {
  return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w) ||
         qobject_cast<const QPlainTextEdit *>(w);
}
}  // namespace

// Builds every menu and action from kMenu. Each call adds another set of top menus, so it is meant
// to run once per window.
void TMain::BuildMenu() {
  // Top-level groups in merge order; a child's own groups go before "Kartoteki".
  QHash<QString, QMenu *> menus;
  // Creating the top menus first fixes their order, whatever order the table uses.
  for (const char *top : {"Plik", "Edycja", "Kartoteki", "Ustawienia", "Okno", "Pomoc"})
    menus.insert(QString::fromUtf8(top), menuBar()->addMenu(QString::fromUtf8(top)));
  kartotekiMenu_ = menus.value(QStringLiteral("Kartoteki"));
  windowMenu_ = menus.value(QStringLiteral("Okno"));

  // The lambda is declared as std::function so it can call itself through the reference it
  // captures.
  std::function<QMenu *(const QString &)> menuFor = [&](const QString &path) {
    if (QMenu *menu = menus.value(path))
      return menu;
    // A missing path is cut at its last "|" and the parent is resolved first. For example,
    // "Ustawienia|Słowniki|Ścieki|Stawki opłat" resolves "Ustawienia|Słowniki|Ścieki" and then
    // adds "Stawki opłat" under it, caching each new level in menus.
    const int cut = path.lastIndexOf(QLatin1Char('|'));
    QMenu *menu = menuFor(path.left(cut))->addMenu(path.mid(cut + 1));
    menus.insert(path, menu);
    return menu;
  };
  // Submenus appear where their first entry is, so "Słowniki" opens "Ustawienia" and
  // "Zmień hasło" follows it.
  for (const MenuEntry &entry : kMenu) {
    QMenu *menu = menuFor(QString::fromUtf8(entry.path));
    if (entry.separatorBefore)
      menu->addSeparator();
    auto *action = menu->addAction(QString::fromUtf8(entry.caption));
    action->setObjectName(QString::fromLatin1(entry.name));
    // An empty shortcut string gives an empty QKeySequence, meaning no shortcut.
    action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
    // hint is a non-null literal in every row, so its first character tells an empty hint from a
    // set one.
    if (*entry.hint) {
      action->setStatusTip(QString::fromUtf8(entry.hint));
      action->setToolTip(QString::fromUtf8(entry.hint));
    }
    // actions_ is keyed by object name; the Edit, users and waste-kind handling below look actions
    // up there.
    actions_.insert(action->objectName(), action);
    const QString name = action->objectName();
    if (entry.window) {
      const QString className = QString::fromLatin1(entry.window);
      const TWindowState state = entry.state;
      // When no window class of that name is registered, the action stays disabled.
      action->setEnabled(IsWindowClassRegistered(className));
      // The inner [&] refers to the outer lambda's own copies of className and state, which live
      // as long as the connection does.
      connect(action, &QAction::triggered, this,
              [this, className, state] { RunGuarded([&] { OpenChildWindow(className, state, 1); }); });
    } else {
      // The object name is captured by value and decides, on each trigger, what RunMenuAction
      // does.
      connect(action, &QAction::triggered, this, [this, name] { RunMenuAction(name); });
    }
    // Only entries whose path is exactly "Okno" go into windowActions_, which UpdateWindowActions
    // enables while child windows exist.
    if (QString::fromUtf8(entry.path) == QStringLiteral("Okno"))
      windowActions_.append(action);
  }
  addActions(actions_.values());  // shortcuts work while the menu is closed
  // These two rows have no window class in the table, so their enabled state is set here from the
  // registry.
  actions_.value(QStringLiteral("actAppUsers"))->setEnabled(IsWindowClassRegistered(QString::fromLatin1(kUsersWindow)));
  actions_.value(QStringLiteral("actPrzeglRodzajOdpadu"))
      ->setEnabled(IsWindowClassRegistered(QString::fromLatin1(kWasteKindsChooser)));
  // The window list is rebuilt each time the menu opens, so it always matches the current child
  // windows.
  connect(windowMenu_, &QMenu::aboutToShow, this, &TMain::FillWindowMenu);
}

// Dispatches an action that has no window class by its object name; an unlisted name does nothing.
void TMain::RunMenuAction(const QString &name) {
  RunGuarded([&] {
    // The Edit actions go to the focused widget's slot of the same meaning. With no focus widget
    // nothing happens, and the return skips the chain below.
    for (const auto &editSlot : kEditSlots)
      if (name == QLatin1String(editSlot[0])) {
        if (QWidget *focus = QApplication::focusWidget())
          QMetaObject::invokeMethod(focus, editSlot[1]);
        return;
      }
    if (name == QLatin1String("FileExit1"))
      close();
    else if (name == QLatin1String("actAppUsers")) {
      // Only an administrator opens the users window; anyone else gets an information box instead.
      if (SessionUserAdministrator())
        OpenChildWindow(QString::fromLatin1(kUsersWindow), TWindowState::Normal, 1);
      else
        ShowInfo(QStringLiteral("Opcja jest dostępna tylko dla administratora aplikacji."));
    } else if (name == QLatin1String("actPrzeglRodzajOdpadu"))
      ShowWasteKindsBrowser();
    else if (name == QLatin1String("actChangePassword"))
      ChangeOwnPassword(connection_);
    else if (name == QLatin1String("WindowMinimizeAll1")) {
      // Every child window is minimized, including those already minimized or hidden behind
      // others.
      for (QMdiSubWindow *sub : mdiArea_->subWindowList())
        sub->showMinimized();
    } else if (name == QLatin1String("WindowClose1"))
      mdiArea_->closeActiveSubWindow();
    else if (name == QLatin1String("WindowCascade1"))
      mdiArea_->cascadeSubWindows();
    else if (name == QLatin1String("WindowTileHorizontal1"))
      TileChildWindows(Qt::Horizontal);
    else if (name == QLatin1String("WindowTileVertical1"))
      TileChildWindows(Qt::Vertical);
    else if (name == QLatin1String("actUserManual"))
      OpenUserManual();
    else if (name == QLatin1String("actPierwszeLogowanie"))
      ShowFirstLoginInfo(false);
    else if (name == QLatin1String("actAboutBox"))
      ShowAboutBox();
  });
}

void TMain::UpdateEditActions() {
  // Enabled only while a text editor has the focus; callers decide when to refresh this.
  const bool enabled = IsTextEditor(QApplication::focusWidget());
  for (const auto &editSlot : kEditSlots)
    if (QAction *action = actions_.value(QLatin1String(editSlot[0])))
      action->setEnabled(enabled);
}

void TMain::UpdateWindowActions() {
  // The Window-menu actions are enabled only while at least one child window exists.
  const bool any = !mdiArea_->subWindowList().isEmpty();
  for (QAction *action : windowActions_)
    action->setEnabled(any);
}

void TMain::FillWindowMenu() {
  // The fixed entries stay; the list of open child windows is rebuilt below them.
  qDeleteAll(windowListItems_);
  windowListItems_.clear();
  const QList<QMdiSubWindow *> children = mdiArea_->subWindowList();
  // With no child windows, no separator is added and the menu ends with its fixed entries.
  if (children.isEmpty())
    return;
  windowListItems_.append(windowMenu_->addSeparator());
  int number = 1;
  for (QMdiSubWindow *sub : children) {
    // The numbers start at 1 and double as mnemonics, for example "&1 Podmioty" for a window with
    // that title.
    QAction *item = windowMenu_->addAction(QStringLiteral("&%1 %2").arg(number++).arg(sub->windowTitle()));
    item->setCheckable(true);
    // Only the active child window is shown checked.
    item->setChecked(sub == mdiArea_->activeSubWindow());
    connect(item, &QAction::triggered, this, [this, sub] {
      // A minimized window is restored before it is activated, so choosing it actually shows it.
      if (sub->isMinimized())
        sub->showNormal();
      mdiArea_->setActiveSubWindow(sub);
    });
    windowListItems_.append(item);
  }
}

void TMain::TileChildWindows(Qt::Orientation orientation) {
  // Horizontal: full-width strips one above another; vertical: side by side.
  QList<QMdiSubWindow *> visible;
  // Minimized windows are left out and keep their place.
  for (QMdiSubWindow *sub : mdiArea_->subWindowList())
    if (!sub->isMinimized())
      visible.append(sub);
  if (visible.isEmpty())
    return;
  const QRect area = mdiArea_->viewport()->rect();
  const int count = static_cast<int>(visible.size());
  for (int i = 0; i < count; ++i) {
    QMdiSubWindow *sub = visible.at(i);
    // showNormal comes first so that a maximized child accepts the new geometry.
    sub->showNormal();
    if (orientation == Qt::Horizontal) {
      // Integer division leaves the remainder unused. For example, three windows in a 500 px high
      // viewport get 166 px each, leaving 2 px empty at the bottom.
      const int h = area.height() / count;
      sub->setGeometry(0, i * h, area.width(), h);
    } else {
      const int w = area.width() / count;
      sub->setGeometry(i * w, 0, w, area.height());
    }
  }
}

void TMain::ShowAboutBox() {
  // The database version is read anew each time the box opens; if it cannot be read, its line is
  // hidden.
  TAboutBox box(FileVersionInfo().fileVersion, DatabaseVersionText(connection_), this);
  box.exec();
}

void TMain::ShowWasteKindsBrowser() {
  // The waste-kind chooser doubles as a browser of the catalogue: no pick, "Zamknij".
  std::unique_ptr<QWidget> chooser(CreateWindowOfClass(QString::fromLatin1(kWasteKindsChooser)));
  auto *dialog = qobject_cast<QDialog *>(chooser.get());
  // When no window was created or it is not a QDialog, nothing is shown.
  if (!dialog)
    return;
  dialog->setWindowTitle(QStringLiteral("Rodzaje odpadów"));
  // The browse-only setting is applied only when the dialog has a TbcChooserButtons child.
  if (auto *buttons = dialog->findChild<TbcChooserButtons *>())
    buttons->SetBrowseOnly();
  dialog->exec();
}
