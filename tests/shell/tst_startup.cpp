// The start sequence on real embedded databases: configuration missing, database
// unreachable, database version above 7, a refused login and a full start-login-close.
#include "connection.h"
#include "connectparams.h"
#include "modalhelper.h"
#include "scriptedmessages.h"
#include "tempdatabase.h"

#include "app/schema/database_creator.h"
#include "app/windows/mainwindow.h"
#include "app/windows/startup.h"
#include "auth/windows/login.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Writes the INI with CRLF line endings, naming an embedded database with user SYSDBA and an empty
// password. A failed open ends only this helper, through QVERIFY's return, and marks the running
// slot as failed.
void WriteConfig(const QString &file, const QString &database) {
  QFile ini(file);
  QVERIFY(ini.open(QIODevice::WriteOnly));
  ini.write("[database]\r\nembedded=YES\r\ndatabase=" + database.toUtf8() + "\r\nuser=SYSDBA\r\npassword=\r\n");
}

// Logs in with the given password once the login dialog shows; when it succeeds, closes
// the main window so that the message loop ends.
void LoginThenClose(const QString &password) {
  WhenModal<TLogin>([password](TLogin *dialog) {
    dialog->edtUser->setText(QStringLiteral("ADMIN"));
    dialog->edtPassword->setText(password);
    dialog->accept();
    // The check runs 50 ms after accept() has returned to the event loop. Only a TMain whose
    // IsLoggedIn() is true is closed, so after a refused login nothing is closed here and the
    // start sequence ends on its own.
    QTimer::singleShot(50, [] {
      for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *main = qobject_cast<TMain *>(w); main && main->IsLoggedIn())
          main->close();
    });
  });
}
}  // namespace

// One temporary folder serves every slot. The database created in initTestCase is reused by the
// later slots, which run in declaration order, so versionAboveSeven must set its metadata back to
// 7 before the two login slots run.
class TestStartup : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  QString config() const { return dir.filePath(QStringLiteral("Marvolen.ini")); }
  QString database() const { return dir.filePath(QStringLiteral("Marvolen.fdb")); }
  // RunStartSequence gets the INI path and the folder with a trailing slash. The slots below
  // expect 1 for each failed start and 0 for a full login followed by a close.
  int Start() { return RunStartSequence(config(), dir.path() + QLatin1Char('/'), 0); }

private slots:
  void initTestCase() {
    TempDatabase prepare;  // sets up the embedded environment (lock folder)
    QVERIFY(prepare.isValid());
    try {
      // The params come from a TempDatabase only to reuse its embedded settings; the database path
      // is swapped for the shared Marvolen.fdb.
      ConnectParams params = prepare.params();
      params.database = database();
      // The 7 matches the metadata value versionAboveSeven restores. "tajne" is the password the
      // successful login in startLoginAndClose types for ADMIN.
      CreateDatabase(params, 7, QStringLiteral("tajne"));
    } catch (const std::exception &e) {
      QFAIL(e.what());
    }
  }

  void missingConfiguration() {
    ScriptedMessages messages;
    // With no INI file, the start fails with 1 and shows exactly one message whose text contains
    // the missing path.
    QFile::remove(config());
    QCOMPARE(Start(), 1);
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY(messages.shown.first().text.contains(config()));
  }

  void unreachableDatabase() {
    ScriptedMessages messages;
    // brak.fdb is never created, so the attach fails and one Error message is expected.
    WriteConfig(config(), dir.filePath(QStringLiteral("brak.fdb")));
    QCOMPARE(Start(), 1);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().kind, MessageKind::Error);
  }

  void versionAboveSeven() {
    ScriptedMessages messages;
    WriteConfig(config(), database());
    ConnectParams params;
    {
      // The block ends the TempDatabase, and its own file goes with its folder; only the copied
      // params survive.
      TempDatabase any;
      params = any.params();
    }
    params.database = database();
    try {
      Connection c;
      c.attach(params);
      c.execute(QStringLiteral("UPDATE db_ver SET metadata = 8"));
      // This connection detaches before Start so that the start sequence opens the file on its
      // own. It attaches again afterwards to put the version back to 7.
      c.detach();
      QCOMPARE(Start(), 1);
      c.attach(params);
      c.execute(QStringLiteral("UPDATE db_ver SET metadata = 7"));
    } catch (const std::exception &e) {
      QFAIL(e.what());
    }
    QCOMPARE(messages.texts(),
             QStringList{QStringLiteral("Aplikacja zostanie zamknięta ze względu na nieodpowiednią wersję bazy danych.")});
  }

  void refusedLoginEnds() {
    ScriptedMessages messages;
    WriteConfig(config(), database());
    // A wrong password makes the start return 1 with the single login error text. The queued close
    // finds no logged-in window.
    LoginThenClose(QStringLiteral("zle"));
    QCOMPARE(Start(), 1);
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Błędna nazwa użytkownika lub hasło.")});
  }

  void startLoginAndClose() {
    ScriptedMessages messages;
    WriteConfig(config(), database());
    LoginThenClose(QStringLiteral("tajne"));
    // 0 is expected only when the login with "tajne" succeeds and closing the main window ends the
    // message loop. Any message shown fails the slot and prints its texts.
    QCOMPARE(Start(), 0);
    QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join('\n')));
  }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
