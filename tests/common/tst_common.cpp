// Shared helpers: message boxes, Windows-1250 text, Polish numbers, guarded actions.
#include "errors.h"
#include "idname.h"
#include "messages.h"
#include "polishnumbers.h"
#include "scriptedmessages.h"
#include "win1250.h"
#include <QTest>

class TestCommon : public QObject {
    Q_OBJECT
private slots:
    void messageBoxCaptions();
    void withoutGuiQuestionsAnswerNo();
    void guardedActions();
    void win1250RoundTrip();
    void win1250Unmappable();
    void formatNumbers_data();
    void formatNumbers();
    void parseNumbers_data();
    void parseNumbers();
    void clearIdName();
};

void TestCommon::messageBoxCaptions()
{
    // msgs records every message shown, with its caption and kind, and answers questions from its
    // `answers` queue.
    ScriptedMessages msgs;
    SetApplicationTitle("System Wyliczania Opłat za Korzystanie ze Środowiska");
    msgs.answers << true;
    QVERIFY(AskYesNo("Usunąć?"));
    QVERIFY(!AskYesNo("Znowu?")); // empty queue answers No
    ShowError("e");
    ShowErrorCaption("c", "Błąd usuwania zapisu");
    ShowWarning("w");
    ShowInfo("i");
    ShowGeneralError("g");
    QStringList captions;
    for (const auto &s : msgs.shown)
        captions << s.caption;
    // Both questions use "Decyzja", ShowError uses "Błąd", and ShowErrorCaption uses its own
    // caption. Then come the warning and the info. ShowGeneralError takes the application title
    // set above.
    QCOMPARE(captions, QStringList({"Decyzja", "Decyzja", "Błąd", "Błąd usuwania zapisu", "Ostrzeżenie", "Komunikat",
                                    "System Wyliczania Opłat za Korzystanie ze Środowiska"}));
    QCOMPARE(msgs.shown[4].kind, MessageKind::Warning);
    QCOMPARE(msgs.shown[5].kind, MessageKind::Information);
    QCOMPARE(msgs.shown[6].kind, MessageKind::Error);
    // The title is reset so that later tests see none.
    SetApplicationTitle(QString());
}

void TestCommon::withoutGuiQuestionsAnswerNo()
{
    // With no message-box handler, every question answers No.
    setMessageBoxes(nullptr);
    QVERIFY(!AskYesNo("Usunąć bieżący zapis?"));
}

void TestCommon::guardedActions()
{
    ScriptedMessages msgs;
    QVERIFY(RunGuarded([] {}));
    // AbortOperation fails the action without showing a message, as the next check confirms.
    QVERIFY(!RunGuarded([] { throw AbortOperation(); }));
    QVERIFY(msgs.shown.isEmpty());
    QVERIFY(!RunGuarded([] { throw UserError("Zła wartość: ąę"); }));
    QVERIFY(!RunGuarded([] { throw std::runtime_error("engine text"); }));
    // UserError and std::exception texts are shown unchanged, Polish letters included, in the
    // order thrown.
    QCOMPARE(msgs.texts(), QStringList({"Zła wartość: ąę", "engine text"}));
}

void TestCommon::win1250RoundTrip()
{
    const QString polish = "ĄąĆćĘęŁłŃńÓóŚśŹźŻż €„”–";
    const QByteArray bytes = ToWin1250(polish);
    // The encoding is one byte per character, so sizes match.
    QCOMPARE(bytes.size(), polish.size());
    QCOMPARE(bytes.left(2), QByteArray("\xA5\xB9"));
    QCOMPARE(FromWin1250(bytes), polish);
    // Every byte survives the way back, the five unassigned ones included.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // All 256 byte values survive decoding and re-encoding.
    QCOMPARE(ToWin1250(FromWin1250(all)), all);
}

void TestCommon::win1250Unmappable()
{
    // Characters outside the code page become '?', while ß has its own single byte.
    QCOMPARE(ToWin1250("a☃ß"), QByteArray("a?\xDF"));
    QVERIFY(!FitsWin1250("☃"));
    QVERIFY(FitsWin1250("Żółć"));
    // The result is the first character that does not fit: the snowman, not the euro sign after
    // it, which fits.
    QCOMPARE(FirstNonWin1250("ab☃€"), QChar(0x2603));
}

void TestCommon::formatNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    // "0.00," means two decimals with space-grouped thousands and a decimal comma. An empty format
    // prints as many decimals as needed.
    QTest::newRow("thousands") << 1233.19 << "0.00," << "1 233,19";
    QTest::newRow("millions negative") << -1234567.5 << "0.00," << "-1 234 567,50";
    QTest::newRow("four decimals") << 0.013 << "0.0000" << "0,0130";
    QTest::newRow("rounded") << 2.345 << "0.00" << "2,35";
    // A negative value that rounds to zero loses its minus sign.
    QTest::newRow("no minus zero") << -0.001 << "0.00" << "0,00";
    // Rounding can carry into a new thousands group: 999.6 gives "1 000".
    QTest::newRow("whole") << 999.6 << "0," << "1 000";
    QTest::newRow("as needed") << 12.5 << "" << "12,5";
}

void TestCommon::formatNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(FormatByDisplayFormat(value, format), expected);
}

void TestCommon::parseNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    // Empty text is a valid zero. Surrounding spaces, space grouping and either decimal sign are
    // accepted.
    QTest::newRow("empty") << "" << true << 0.0;
    QTest::newRow("grouped") << " 1 233,19 " << true << 1233.19;
    QTest::newRow("dot") << "1233.19" << true << 1233.19;
    QTest::newRow("negative") << "-0,5" << true << -0.5;
    QTest::newRow("letters") << "12a" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    // Exponents are rejected like any other bad text, and every failure returns 0.
    QTest::newRow("exponent") << "1e5" << false << 0.0;
}

void TestCommon::parseNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // `parsed` starts as the opposite of the expected flag, so the check proves ParsePolishNumber
    // actually set it.
    bool parsed = !ok;
    QCOMPARE(ParsePolishNumber(text, &parsed), value);
    QCOMPARE(parsed, ok);
}

void TestCommon::clearIdName()
{
    TIdName v{1001, "Kraków"};
    ClearIdName(v);
    // ClearIdName resets the value to a default-constructed TIdName.
    QCOMPARE(v, TIdName{});
    const QVariant item = QVariant::fromValue(TScIdName{5, "x"});
    // TScIdName round-trips through QVariant, as the combo items in FillIdNameCombo require.
    QCOMPARE(item.value<TScIdName>().id, 5);
}

QTEST_GUILESS_MAIN(TestCommon)
#include "tst_common.moc"
