// Login, administrator key, password dialog, users data module and windows, rights.
#include "connection.h"
#include "modalhelper.h"
#include "scriptedmessages.h"
#include "shelltestdata.h"
#include "tempdatabase.h"

#include "auth/administrator.h"
#include "auth/appuser.h"
#include "auth/dmfappusers.h"
#include "auth/dmfuprawn.h"
#include "auth/windows/appuser.h"
#include "auth/windows/appusers.h"
#include "auth/windows/changepasswd.h"
#include "auth/windows/firstlogininfo.h"
#include "auth/windows/login.h"
#include "auth/windows/uprawnuzytkow.h"
#include "common/security/string_digest.h"
#include "recordhelpers.h"

#include <QLabel>
#include <QTextBrowser>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kCaption = QStringLiteral("Logowanie do aplikacji");
}

// One TempDatabase on the heap, freed in cleanupTestCase, is shared by every slot. Its rows and
// the session user carry over between slots, so slots that change a password or a right put the
// seeded state back.
class TestUsers : public QObject {
  Q_OBJECT
  TempDatabase *db = nullptr;
  Connection &conn() { return db->connection(); }
  // Counts the ap_uf rows for one user; rightsToggledTwiceLeaveNoRow uses it to see a right
  // granted and then removed.
  int Rights(int userId) {
    return conn().queryValue(QStringLiteral("SELECT COUNT(*) FROM ap_uf WHERE apuf_au_id = :id"),
                             {{QStringLiteral("id"), userId}}).toInt();
  }

private slots:
  void initTestCase() {
    db = new TempDatabase;
    QVERIFY2(db->isValid(), qPrintable(db->error()));
    try {
      // Seeds the rows the slots rely on, as their checks show: JKOWAL with password "haslo",
      // ADMIN with "tajne" and administrator status, inactive NIECZYNNY, and user 101.
      CreateUsersTables(conn());
    } catch (const std::exception &e) {
      QFAIL(e.what());
    }
  }
  void cleanupTestCase() { delete db; }

  void checkLogin_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    // " JKOWAL " with "haslo  " passes, so both name and password are trimmed before comparison.
    // The "case matters" row shows the login itself is not upper-cased by CheckLogin.
    QTest::newRow("trimmed") << " JKOWAL " << "haslo  " << true << "";
    QTest::newRow("wrong password") << "JKOWAL" << "zle" << false << "Błędna nazwa użytkownika lub hasło.";
    QTest::newRow("unknown user") << "NIKT" << "haslo" << false << "Błędna nazwa użytkownika lub hasło.";
    QTest::newRow("case matters") << "jkowal" << "haslo" << false << "Błędna nazwa użytkownika lub hasło.";
    // An inactive user gets a message of its own naming the login, while a wrong password and an
    // unknown user share one text.
    QTest::newRow("inactive") << "NIECZYNNY" << "haslo" << false << "Użytkownik NIECZYNNY ma status \"nieaktywny\".";
  }
  void checkLogin() {
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    ScriptedMessages messages;
    try {
      QCOMPARE(CheckLogin(conn(), name, password, kCaption), ok);
    } catch (const std::exception &e) {
      QFAIL(e.what());
    }
    // On success no message is shown and the session user becomes JKOWAL, a non-administrator.
    // Every failure shows exactly one Error box under the caption passed in.
    if (ok) {
      QVERIFY(messages.shown.isEmpty());
      QCOMPARE(SessionUserLogin(), QStringLiteral("JKOWAL"));
      QCOMPARE(SessionUserDisplayName(), QStringLiteral("Jan Kowalski"));
      QVERIFY(!SessionUserAdministrator());
    } else {
      QCOMPARE(messages.shown.size(), 1);
      QCOMPARE(messages.shown.first().kind, MessageKind::Error);
      QCOMPARE(messages.shown.first().caption, kCaption);
      QCOMPARE(messages.shown.first().text, message);
    }
  }

  void loginDialogUpperCasesAndLogsIn() {
    ScriptedMessages messages;
    // WhenModal runs the lambda once Login shows TLogin modally. The edit upper-cases typed keys
    // but keeps the leading space (" admin" becomes " ADMIN"), and the trimming in the check then
    // matches ADMIN.
    WhenModal<TLogin>([](TLogin *dialog) {
      QTest::keyClicks(dialog->edtUser, QStringLiteral(" admin"));
      QCOMPARE(dialog->edtUser->text(), QStringLiteral(" ADMIN"));
      QTest::keyClicks(dialog->edtPassword, QStringLiteral("tajne"));
      dialog->accept();
    });
    QVERIFY(Login(conn(), kCaption));
    QCOMPARE(SessionUserLogin(), QStringLiteral("ADMIN"));
    QVERIFY(SessionUserAdministrator());
  }

  void loginCancelled() {
    // Rejecting the dialog makes Login return false without checking any user.
    WhenModal<TLogin>([](TLogin *dialog) { dialog->reject(); });
    QVERIFY(!Login(conn(), kCaption));
  }

  void administratorKey_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("admin");
    // Only the first line of the file counts, after surrounding blanks are trimmed. "klucz" on a
    // later line or inside "kluczyk" does not match.
    QTest::newRow("first line") << QByteArray("klucz\r\n inny\n") << true;
    QTest::newRow("blanks trimmed") << QByteArray("  klucz  ") << true;
    QTest::newRow("other text") << QByteArray("kluczyk\n") << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("second line only") << QByteArray("\nklucz\n") << false;
    QTest::newRow("Windows-1250 text") << QByteArray("\xaf" "aba kluczy\n") << true;  // "Żaba kluczy"
  }
  void administratorKey() {
    QFETCH(QByteArray, content);
    QFETCH(bool, admin);
    QTemporaryDir dir;
    // The expected digest is chosen per row, so the Windows-1250 row is compared with "Żaba
    // kluczy" and every other row with "klucz".
    const bool polish = content.startsWith('\xaf');
    SetAdministratorKeyDigest(DigestText(polish ? QStringLiteral("Żaba kluczy") : QStringLiteral("klucz")));
    // With no key file in the folder the check is false.
    QVERIFY(!CheckAdministratorKey(dir.path()));  // no file yet
    QFile file(dir.filePath(QString::fromLatin1(kAdministratorKeyFile)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // CheckAdministratorKey also switches administrator mode to its result. The mode is reset so
    // that later slots do not run as administrator.
    QCOMPARE(CheckAdministratorKey(dir.path()), admin);
    QCOMPARE(IsAdministratorMode(), admin);
    SetAdministratorMode(false);
  }

  void firstLoginInfoOnceAndSilentWithoutDocument() {
    // The document sits next to the test binary. It is removed first so that the first call finds
    // none.
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromLatin1(kFirstLoginDocument);
    QFile::remove(path);
    ShowFirstLoginInfo(false);
    // The window exists right after the call. QTRY_VERIFY then polls until it closes itself.
    QVERIFY(FirstLoginInfoWindow());
    QTRY_VERIFY(!FirstLoginInfoWindow());  // no document: the window closes itself
    QFile document(path);
    QVERIFY(document.open(QIODevice::WriteOnly));
    document.write("<p>Pierwsze logowanie</p>");
    document.close();
    ShowFirstLoginInfo(false);
    TFirstLoginInfo *first = FirstLoginInfoWindow();
    // A second call while the window is open returns the same window instead of opening another.
    // Once the document exists, the window stays open after a short wait.
    ShowFirstLoginInfo(true);
    QCOMPARE(FirstLoginInfoWindow(), first);
    QTest::qWait(20);
    QVERIFY(FirstLoginInfoWindow());
    QVERIFY(first->reInfo->toPlainText().contains(QStringLiteral("Pierwsze logowanie")));
    first->close();
    // Closing the window clears FirstLoginInfoWindow(). The document is removed so that later runs
    // start without it.
    QTRY_VERIFY(!FirstLoginInfoWindow());
    QFile::remove(path);
  }

  void passwordDialogComparesTrimmed() {
    ScriptedMessages messages;
    TChangePasswd dialog(QStringLiteral("JKOWAL"));
    dialog.show();
    QCOMPARE(dialog.edtLogin->text(), QStringLiteral("JKOWAL"));
    dialog.edtPassword1->setText(QStringLiteral("abc"));
    dialog.edtPassword2->setText(QStringLiteral("abd"));
    // "abc" against "abd" keeps the dialog open with one mismatch message. The second try, " abc
    // ", equals "abc" after trimming, so the dialog closes as Accepted.
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(messages.texts(),
             QStringList{QStringLiteral("Hasło wprowadzone powtórnie jest inne niż wprowadzone za pierwszym razem.")});
    dialog.edtPassword2->setText(QStringLiteral(" abc "));
    dialog.accept();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }

  void changeOwnPassword() {
    ScriptedMessages messages;
    // ChangeOwnPassword acts on the session user, so JKOWAL is loaded into the session first.
    SetSessionUser(LoadAppUser(conn(), QStringLiteral("JKOWAL")));
    WhenModal<TChangePasswd>([](TChangePasswd *dialog) {
      dialog->edtPassword1->setText(QStringLiteral(" nowe "));
      dialog->edtPassword2->setText(QStringLiteral("nowe"));
      dialog->accept();
    });
    ChangeOwnPassword(conn());
    // The stored digest equals the digest of the trimmed "nowe". The success message names the
    // login.
    QCOMPARE(LoadAppUser(conn(), QStringLiteral("JKOWAL")).passwordDigest, DigestText(QStringLiteral("nowe")));
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Hasło użytkownika JKOWAL zostało zmieniono")});
    // Puts back "haslo" so the shared database keeps JKOWAL's seeded password.
    SetUserPassword(conn(), QStringLiteral("JKOWAL"), DigestText(QStringLiteral("haslo")));
  }

  void newUserHasNoPassword() {
    ScriptedMessages messages;
    TdmfAppUsers dmf(conn());
    try {
      dmf.qryAU.open();
      dmf.qryAU.insert();
      // A new record starts with an id above 1000, active set to 1 and administrator set to 0.
      QVERIFY(dmf.qryAU.field(QStringLiteral("au_id")).asInteger() > 1000);
      QCOMPARE(dmf.qryAU.field(QStringLiteral("au_active")).asInteger(), 1);
      QCOMPARE(dmf.qryAU.field(QStringLiteral("au_administrator")).asInteger(), 0);
      dmf.qryAU.field(QStringLiteral("au_login")).setValue(QStringLiteral("NOWY"));
      // false opens the item for editing, while readOnlyItemHidesSave passes true. A new user has
      // no password, so lblNoPassword shows.
      TAppUser item(dmf.qryAU, false);
      item.show();
      QVERIFY(item.lblNoPassword->isVisible());
      item.accept();  // the last name is required
      QVERIFY(item.isVisible());
      // The refused save leaves the record in Insert state, so it can still be completed.
      QCOMPARE(dmf.qryAU.state(), DatasetState::Insert);
      item.edtLastName->setText(QStringLiteral("Nowicki"));
      // setText does not emit textEdited, because Qt sends it only for user edits. The signal is
      // therefore emitted by hand for whatever the item connects to it.
      emit item.edtLastName->textEdited(QStringLiteral("Nowicki"));
      item.accept();
      QVERIFY(!item.isVisible());
      QVERIFY(dmf.qryAU.locate(QStringLiteral("au_login"), QStringLiteral("NOWY")));
      // The computed column shows "-" for a user without a password. The digest of an empty text
      // counts as no password, and the digest of any other text as set.
      QCOMPARE(dmf.qryAU.field(QStringLiteral("clc_f_jest_pw")).asString(), QStringLiteral("-"));
      QVERIFY(!IsPasswordSet(DigestText(QString())));
      QVERIFY(IsPasswordSet(DigestText(QStringLiteral("x"))));
    } catch (const std::exception &e) {
      QFAIL(e.what());
    }
  }

  void duplicateLoginKeepsItemOpen() {
    ScriptedMessages messages;
    TdmfAppUsers dmf(conn());
    dmf.qryAU.open();
    dmf.qryAU.insert();
    dmf.qryAU.field(QStringLiteral("au_login")).setValue(QStringLiteral("ADMIN"));
    dmf.qryAU.field(QStringLiteral("au_last_name")).setValue(QStringLiteral("Drugi"));
    TAppUser item(dmf.qryAU, false);
    item.show();
    // ADMIN already exists, so saving keeps the item open with the duplicate-key message. reject()
    // then cancels the insert and returns the dataset to Browse.
    item.accept();
    QVERIFY(item.isVisible());
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Użytkownik aplikacji o takim kluczu już istnieje.")});
    item.reject();
    QCOMPARE(dmf.qryAU.state(), DatasetState::Browse);
  }

  void usersWindowColumnsAndActions() {
    TAppUsers window(conn());
    window.show();
    QStringList titles;
    // Reads each grid column title in display order to compare against the expected list.
    for (int c = 0; c < window.pnl->grid->ColumnCount(); ++c)
      titles << window.pnl->grid->ColumnTitle(c);
    QCOMPARE(titles, (QStringList{"Kod użytkownika", "Imię", "Nazwisko", "Funkcja", "Aktywny", "Administrator",
                                  "Ust. hasło", "Uwagi", "Nr sys."}));
    // Searching in the window works on the login column.
    QCOMPARE(window.SearchData.FieldName, QStringLiteral("au_login"));
    QCOMPARE(window.actViewUser->text(), QStringLiteral("Da&ne pojazdu"));
    QCOMPARE(window.actViewUser->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
    QCOMPARE(window.pnl->acts->actDodaj->toolTip(), QStringLiteral("Dodaj użytkownika"));
    QCOMPARE(window.pnl->acts->actZapisz->toolTip(), QStringLiteral("Zapisz użytkownika"));
    QCOMPARE(window.actUprawn->toolTip(), QStringLiteral("Uprawnienia użytkownika"));
    QCOMPARE(window.MenuGroups().size(), 1);
    QCOMPARE(window.MenuGroups().first()->title(), QStringLiteral("&Użytkownicy"));
  }

  void readOnlyItemHidesSave() {
    TdmfAppUsers dmf(conn());
    dmf.qryAU.open();
    // true opens the item read-only. The save and change-password buttons are hidden, the cancel
    // button reads "Zamknij" and the login edit is read-only.
    TAppUser item(dmf.qryAU, true);
    item.show();
    QVERIFY(!item.btnZapisz->isVisible());
    QVERIFY(!item.btnZmienHaslo->isVisible());
    QCOMPARE(item.btnAnuluj->text(), QStringLiteral("Zamknij"));
    QVERIFY(item.edtLogin->isReadOnly());
  }

  void rightsToggledTwiceLeaveNoRow() {
    // The session user is ADMIN because the granted row records the session login in apuf_uc.
    SetSessionUser(LoadAppUser(conn(), QStringLiteral("ADMIN")));
    TdmfUprawn dmf(conn());
    try {
      // User 101 gets two right rows. Toggling right 102 adds an ap_uf row and shows "+", and the
      // cursor stays on 102. Toggling again deletes the row and shows "-".
      dmf.OpenForUser(101);
      QCOMPARE(dmf.qryUprawn.recordCount(), 2);
      QVERIFY(dmf.qryUprawn.locate(QStringLiteral("uf_id"), 102));
      dmf.ToggleRight();
      QCOMPARE(dmf.qryUprawn.field(QStringLiteral("uf_id")).asInteger(), 102);
      QCOMPARE(dmf.qryUprawn.field(QStringLiteral("clc_ma_uprawn")).asString(), QStringLiteral("+"));
      QCOMPARE(Rights(101), 1);
      QCOMPARE(conn().queryValue(QStringLiteral("SELECT apuf_uc FROM ap_uf")).toString(), QStringLiteral("ADMIN"));
      dmf.ToggleRight();
      QCOMPARE(dmf.qryUprawn.field(QStringLiteral("clc_ma_uprawn")).asString(), QStringLiteral("-"));
      QCOMPARE(Rights(101), 0);
    } catch (const std::exception &e) {
      QFAIL(e.what());
    }
  }

  void rightsWindowCaption_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("shown");
    // RightsDisplayName puts the last name first, then the first initial with a dot ("Jan",
    // "Kowalski" gives "Kowalski J."). With no first name it gives the last name alone.
    QTest::newRow("both") << "Jan" << "Kowalski" << "Kowalski J.";
    QTest::newRow("no first name") << "" << "Kowalski" << "Kowalski";
  }
  void rightsWindowCaption() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, shown);
    TUprawnUzytkow window(conn(), 101, RightsDisplayName(first, last));
    QCOMPARE(window.windowTitle(), QStringLiteral("Uprawnienia użytkownika ") + shown);
  }
};

QTEST_MAIN(TestUsers)
#include "tst_users.moc"
