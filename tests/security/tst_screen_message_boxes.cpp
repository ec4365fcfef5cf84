/*
 * Checks the on-screen message boxes by answering each modal QMessageBox from a zero-delay timer.
 * AnswerNextBox records the box's caption, text, icon, button texts and modality into a Seen, then
 * clicks the button whose text matches. Each test arms AnswerNextBox before the call that opens
 * the box, because that call blocks in the box's own event loop until the timer's lambda closes
 * it. A ScreenMessageBoxes object is constructed before each call under test.
 */
#include "common/ui/polish_translations.h"
#include "common/ui/screen_message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

// The message boxes on screen: caption, icon, Polish buttons, the answer.
class TestScreenMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void askYesNo_data();
    void askYesNo();
    void showUsesIconOfItsKind_data();
    void showUsesIconOfItsKind();
    void qtTextsArePolish();
};

namespace {

// Snapshot of the box at the moment it was answered; modal is true only for Qt::ApplicationModal,
// not for window modality.
struct Seen {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool modal = false;
};

// Waits for the modal box, notes what it shows and clicks the button with the given text.
void AnswerNextBox(Seen &seen, const QString &buttonText)
{
    // The lambda captures seen by reference, so the caller's Seen must outlive the box; the
    // blocking call returns only after the box is closed, so it does.
    QTimer::singleShot(0, [&seen, buttonText] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // When no modal box is active yet, the lambda re-arms itself for the next event-loop pass
        // instead of failing, and keeps doing so until a box appears.
        if (!box) {
            AnswerNextBox(seen, buttonText);
            return;
        }
        // Assigning the whole aggregate empties buttons from any earlier snapshot before the loop
        // appends to it.
        seen = {box->windowTitle(), box->text(), box->icon(), {}, box->windowModality() == Qt::ApplicationModal};
        QAbstractButton *chosen = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            seen.buttons << button->text();
            if (button->text() == buttonText)
                chosen = button;
        }
        // With no button of the wanted text, done(0) still closes the box so the test cannot hang;
        // the wrong answer then shows in the comparisons.
        if (chosen)
            chosen->click();
        else
            box->done(0);
    });
}

}  // namespace

void TestScreenMessageBoxes::askYesNo_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("answer");
    // The rows click the Polish labels, so they pass only if the box's buttons carry those texts.
    QTest::newRow("yes") << "Tak" << true;
    QTest::newRow("no") << "Nie" << false;
}

void TestScreenMessageBoxes::askYesNo()
{
    QFETCH(QString, button);
    QFETCH(bool, answer);
    ScreenMessageBoxes boxes;
    Seen seen;
    AnswerNextBox(seen, button);
    QCOMPARE(AskYesNo(QString::fromUtf8("Usunąć bieżący zapis?")), answer);
    QCOMPARE(seen.caption, QStringLiteral("Decyzja"));
    QCOMPARE(seen.text, QString::fromUtf8("Usunąć bieżący zapis?"));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.buttons.size(), 2);
    QVERIFY(seen.buttons.contains("Tak") && seen.buttons.contains("Nie"));
    QVERIFY(seen.modal);
}

void TestScreenMessageBoxes::showUsesIconOfItsKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("icon");
    QTest::newRow("error") << int(MessageKind::Error) << QString::fromUtf8("Błąd") << int(QMessageBox::Critical);
    QTest::newRow("warning") << int(MessageKind::Warning) << QString::fromUtf8("Ostrzeżenie") << int(QMessageBox::Warning);
    QTest::newRow("information") << int(MessageKind::Information) << "Komunikat" << int(QMessageBox::Information);
}

void TestScreenMessageBoxes::showUsesIconOfItsKind()
{
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(int, icon);
    ScreenMessageBoxes boxes;
    Seen seen;
    AnswerNextBox(seen, "OK");
    const QString text = QStringLiteral("pierwszy wiersz\ndrugi <b>wiersz</b>");
    messageBoxes()->show(MessageKind(kind), caption, text);
    QCOMPARE(seen.caption, caption);
    QCOMPARE(seen.text, text);
    QCOMPARE(int(seen.icon), icon);
    QCOMPARE(seen.buttons, QStringList{"OK"});
}

void TestScreenMessageBoxes::qtTextsArePolish()
{
    // The QPlatformTheme context holds Qt's standard button texts such as Cancel; the check passes
    // only once the translations are installed on the application.
    InstallPolishTranslations(*qApp);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
}

QTEST_MAIN(TestScreenMessageBoxes)
#include "tst_screen_message_boxes.moc"
