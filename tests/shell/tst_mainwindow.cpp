// TMain: caption and administrator key, menu table, OpenChildWindow reuse and restore,
// menu merging, login at activation, the users entry for non-administrators, about box.
#include "connection.h"
#include "modalhelper.h"
#include "scriptedmessages.h"
#include "shelltestdata.h"
#include "tempdatabase.h"

#include "app/windows/aboutbox.h"
#include "app/windows/mainwindow.h"
#include "app/windows/windowclasses.h"
#include "auth/administrator.h"
#include "auth/appuser.h"
#include "auth/windows/login.h"
#include "common/security/string_digest.h"
#include "ui/framework/tbcform.h"
#include "ui/framework/windowregistry.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace {
// A child window with its own menu group, as the dictionary windows have.
class TTestChild : public TbcForm {
public:
  // Each child adds its own menu group named like its title. The merging test looks for that
  // caption among the main window's top menus.
  explicit TTestChild(const QString &menu) {
    setWindowTitle(menu);
    AddMenuGroup(menu)->addAction(QStringLiteral("pozycja"));
  }
};

// Only visible entries count, so menu groups of inactive children are left out of the list.
QStringList TopMenus(TMain &main) {
  QStringList titles;
  for (QAction *action : main.menuBar()->actions())
    if (action->isVisible())
      titles << action->text();
  return titles;
}

// The plain caption, without the administrator suffix.
const QString kDesign = QString::fromUtf8(TMain::kDesignCaption);

// One line per menu entry: caption, "(shortcut)", "[hint]"; "-" for a separator;
// submenus indented below their entry.
void DumpMenu(const QList<QAction *> &actions, const QString &indent, QStringList &out) {
  for (QAction *action : actions) {
    if (action->isSeparator()) {
      out << indent + QStringLiteral("-");
      continue;
    }
    QString line = indent + action->text();
    if (!action->shortcut().isEmpty())
      line += QStringLiteral(" (") + action->shortcut().toString() + QLatin1Char(')');
    if (!action->statusTip().isEmpty())
      line += QStringLiteral(" [") + action->statusTip() + QLatin1Char(']');
    out << line;
    // Submenus recurse with two more spaces per level, which gives the nested layout of the
    // expected tree.
    if (action->menu())
      DumpMenu(action->menu()->actions(), indent + QStringLiteral("  "), out);
  }
}
}  // namespace

// The database and the window class registrations last for the whole run. Each test builds its own
// TMain on the shared connection.
class TestMainWindow : public QObject {
  Q_OBJECT
  TempDatabase *db = nullptr;

private slots:
  void initTestCase() {
    db = new TempDatabase;
    QVERIFY2(db->isValid(), qPrintable(db->error()));
    try {
      CreateUsersTables(db->connection());
    } catch (const std::exception &e) {
      QFAIL(e.what());
    }
    // The lambda captures this, so the registered classes reach the database only while db lives.
    // Two test classes stand in for TZestawienia and TRzgw.
    RegisterWindowClasses([this]() -> Connection & { return db->connection(); });
    RegisterWindowClass(QStringLiteral("TZestawienia"), [] { return new TTestChild(QStringLiteral("&Zestawienia")); });
    RegisterWindowClass(QStringLiteral("TRzgw"), [] { return new TTestChild(QStringLiteral("&RZGW")); });
  }
  void cleanupTestCase() { delete db; }

  // A TMain built without a key file shows the plain caption. After a digest is set and a key file
  // with "klucz" is written next to the executable, a new TMain shows the administrator suffix.
  // Each TMain is scoped so it is destroyed before the next is built.
  void captionFollowsKeyFile() {
    {
      TMain main(db->connection());
      QCOMPARE(main.windowTitle(), kDesign);
    }
    SetAdministratorKeyDigest(DigestText(QStringLiteral("klucz")));
    QFile key(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromLatin1(kAdministratorKeyFile));
    QVERIFY(key.open(QIODevice::WriteOnly));
    key.write("klucz\n");
    key.close();
    {
      TMain main(db->connection());
      QCOMPARE(main.windowTitle(), kDesign + QStringLiteral(" (TRYB ADMINISTRATORA)"));
      // Together with the exact comparison above, this shows the plain caption ends with
      // "Środowiska " and the suffix adds its own leading space.
      QVERIFY(main.windowTitle().contains(QStringLiteral("Środowiska  (TRYB")));
    }
    // Removing the file and turning the mode off keeps administrator mode from reaching later
    // tests.
    key.remove();
    SetAdministratorMode(false);
  }

  void menuTable() {
    TMain main(db->connection());
    QCOMPARE(TopMenus(main), (QStringList{"Plik", "Edycja", "Kartoteki", "Ustawienia", "Okno", "Pomoc"}));
    QCOMPARE(main.Action(QStringLiteral("FileExit1"))->text(), QStringLiteral("Za&kończ"));
    QCOMPARE(main.Action(QStringLiteral("EditCopy1"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    QCOMPARE(main.Action(QStringLiteral("actPodmioty"))->statusTip(), QStringLiteral("Kartoteka podmiotów"));
    QVERIFY(main.Action(QStringLiteral("actZestawienia"))->isEnabled());    // registered here
    QVERIFY(main.Action(QStringLiteral("actPodmioty"))->isEnabled());       // entity layer registers it
    QVERIFY(main.Action(QStringLiteral("actAppUsers"))->isEnabled());
    // The window entries stay disabled until a child window exists.
    QVERIFY(!main.Action(QStringLiteral("WindowCascade1"))->isEnabled());   // no child yet
    QCOMPARE(main.StatusText(), QStringLiteral("Użytkownik: nie zalogowany"));
    QVERIFY(main.HelpFile().endsWith(QStringLiteral("/tst_shell_mainwindow.chm")));
    int dictionaryEntries = 0;
    // Each name found adds 1, so 6 means every one of these dictionary actions is present.
    for (const char *name : {"actRzgw", "actTypyUjWody", "actSoTG", "actSoScTD", "actWspRoznOdpd", "actSzPozZestZb"})
      dictionaryEntries += main.Action(QString::fromLatin1(name)) != nullptr;
    QCOMPARE(dictionaryEntries, 6);
  }

  void menuTreeMatchesTable() {
    // The whole main menu, word for word, in its order.
    TMain main(db->connection());
    QStringList tree;
    DumpMenu(main.menuBar()->actions(), QString(), tree);
    const QStringList expected{
        "Plik", "  Za&kończ",
        "Edycja", "  Wy&tnij (Ctrl+X)", "  &Kopiuj (Ctrl+C)", "  Wkl&ej (Ctrl+V)", "  Zazn&acz wszystko (Ctrl+A)",
        "Kartoteki", "  Zestawienia", "  Podmioty [Kartoteka podmiotów]",
        "Ustawienia", "  Słowniki",
        "    Aplikacja", "      &Użytkownicy",
        "    Pobór wody", "      RZGW", "      &Typy ujęć wody", "      Rodzaje ujęć wody pow.",
        "      Stawki opłat za pobór wody", "      Współczynniki różnicujące dla poboru wody",
        "    Wprowadzanie gazów lub pyłów", "      Paliwa kotłów", "      Rodzaje paliw silnikowych",
        "      Rodzaje &silników", "      Stawki silnik-paliwo",
        "      Jednostkowe stawki opłat za gazy lub pyły wprowadzane do powietrza",
        "      Przeładunek paliw - stawki opłat", "      Gazy lub pyły z kotłów - stawki opłat",
        "    Ścieki", "      Stawki opłat", "        Tabela A", "        Tabela B", "        Tabela C",
        "        Tabela D", "      Rodzaje odbiorników ścieków", "      Statusy pozwoleń wodnoprawnych dla ścieków",
        "      Kody rodzajów ścieków", "      Współczynniki różnicujące dla ścieków",
        "      Wskaźniki Tabeli A dla ścieków",
        "    Składowanie odpadów", "      Współczynnki różnicujące", "      Rodzaje odpadów (przegląd)",
        "    Zestawienie", "      &Lata zestawień", "      &Półrocza", "      Szablony poz. zestawienia zbiorczego",
        "  -", "  Zmień &hasło [Zmień hasło aktualnego użytkownika aplikacji]",
        "Okno", "  &Minimalizuj wszystkie", "  &Zamknij", "  -", "  Ułóż &kaskadowo",
        "  Ułóż obok siebie p&ionowo", "  Ułóż obok siebie p&oziomo",
        "Pomoc", "  &Podręcznik użytkownika", "  Pierwsze &logowanie ", "  -", "  &O programie"};
    QCOMPARE(tree, expected);
  }

  // A second open of a class that is already open returns the same widget and restores the
  // requested state instead of creating a child. TZestawienia is minimised and reopened maximised,
  // so the count stays 1.
  void openChildWindowReusesAndRestores() {
    TMain main(db->connection());
    main.show();
    QWidget *first = main.OpenChildWindow(QStringLiteral("TZestawienia"), TWindowState::Maximized, 1);
    QVERIFY(first);
    QVERIFY(main.Action(QStringLiteral("WindowCascade1"))->isEnabled());
    QMdiSubWindow *sub = main.ChildWindows().first();
    QVERIFY(sub->isMaximized());
    sub->showMinimized();
    QCOMPARE(main.OpenChildWindow(QStringLiteral("TZestawienia"), TWindowState::Maximized, 1), first);
    QCOMPARE(main.ChildWindows().size(), 1);
    QVERIFY(sub->isMaximized());

    main.OpenChildWindow(QStringLiteral("TRzgw"), TWindowState::Normal, 1);
    QMdiSubWindow *dict = main.MdiArea()->activeSubWindow();
    dict->showMinimized();
    // Asking for Minimized on an already open, minimised child brings it back normal and active,
    // neither minimised nor maximised.
    main.OpenChildWindow(QStringLiteral("TRzgw"), TWindowState::Minimized, 1);  // minimised wanted: normal
    QVERIFY(!dict->isMinimized());
    QVERIFY(!dict->isMaximized());
    QCOMPARE(main.MdiArea()->activeSubWindow(), dict);
    QCOMPARE(main.ChildWindows().size(), 2);
    // An unregistered class name yields null.
    QVERIFY(!main.OpenChildWindow(QStringLiteral("TNieznane"), TWindowState::Normal, 1));
  }

  void activeChildMenuIsMerged() {
    TMain main(db->connection());
    main.show();
    main.OpenChildWindow(QStringLiteral("TZestawienia"), TWindowState::Normal, 1);
    // The active child's group is inserted after Edycja. Opening TRzgw replaces it with "&RZGW",
    // and closing that child brings "&Zestawienia" back.
    QCOMPARE(TopMenus(main),
             (QStringList{"Plik", "Edycja", "&Zestawienia", "Kartoteki", "Ustawienia", "Okno", "Pomoc"}));
    main.OpenChildWindow(QStringLiteral("TRzgw"), TWindowState::Normal, 1);
    QCOMPARE(TopMenus(main), (QStringList{"Plik", "Edycja", "&RZGW", "Kartoteki", "Ustawienia", "Okno", "Pomoc"}));
    main.MdiArea()->closeActiveSubWindow();
    // The count is polled because the closed sub-window leaves the list after the close call
    // returns.
    QTRY_COMPARE(main.ChildWindows().size(), 1);
    QCOMPARE(TopMenus(main),
             (QStringList{"Plik", "Edycja", "&Zestawienia", "Kartoteki", "Ustawienia", "Okno", "Pomoc"}));
  }

  void loginAtActivationOnce() {
    ScriptedMessages messages;
    TMain main(db->connection());
    int dialogs = 0;
    // The handler is armed before show, so it answers the login dialog that activation opens. It
    // also counts the dialogs to prove only one was shown.
    WhenModal<TLogin>([&dialogs](TLogin *dialog) {
      ++dialogs;
      dialog->edtUser->setText(QStringLiteral("JKOWAL"));
      dialog->edtPassword->setText(QStringLiteral("haslo"));
      dialog->accept();
    });
    main.show();
    main.activateWindow();
    QTRY_VERIFY(main.IsLoggedIn());
    QCOMPARE(dialogs, 1);
    // The stored " Jan " and "Kowalski " appear trimmed in the status line, and the window is
    // maximised after login.
    QCOMPARE(main.StatusText(), QStringLiteral("Użytkownik: Jan Kowalski"));
    QVERIFY(main.isMaximized());
    // A later deactivate and activate pair must not open the login again. After 50 ms no modal
    // widget exists.
    QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
    QApplication::sendEvent(&main, &deactivate);
    QApplication::sendEvent(&main, &activate);
    QTest::qWait(50);
    QVERIFY(!QApplication::activeModalWidget());
  }

  void usersEntryForNonAdministrator() {
    ScriptedMessages messages;
    SetSessionUser(LoadAppUser(db->connection(), QStringLiteral("JKOWAL")));
    TMain main(db->connection());
    // For a non-administrator session user, the users entry only shows an information message and
    // opens no child. After the session user is switched to ADMIN, the same action opens the users
    // window.
    main.Action(QStringLiteral("actAppUsers"))->trigger();
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Opcja jest dostępna tylko dla administratora aplikacji.")});
    QCOMPARE(messages.shown.first().kind, MessageKind::Information);
    QVERIFY(main.ChildWindows().isEmpty());
    SetSessionUser(LoadAppUser(db->connection(), QStringLiteral("ADMIN")));
    main.Action(QStringLiteral("actAppUsers"))->trigger();
    QCOMPARE(main.ChildWindows().size(), 1);
    QCOMPARE(main.ChildWindows().first()->windowTitle(), QStringLiteral("Użytkownicy aplikacji"));
  }

  void aboutBoxHidesEmptyLines() {
    // With no db_ver table the database version text is empty. The about box hides the line whose
    // value is empty and fills the other with its prefix.
    QCOMPARE(DatabaseVersionText(db->connection()), QString());  // no db_ver table here
    TAboutBox box(QString(), QStringLiteral("7"));
    box.show();
    QVERIFY(!box.lblVersion->isVisible());
    QCOMPARE(box.lblDbVersion->text(), QStringLiteral("wer. bazy danych: 7"));
    TAboutBox full(QStringLiteral("1.0.0"), QString());
    full.show();
    QCOMPARE(full.lblVersion->text(), QStringLiteral("wer. 1.0.0"));
    QVERIFY(!full.lblDbVersion->isVisible());
  }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
