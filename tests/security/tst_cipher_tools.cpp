/*
 * Drives the Szyfrant and Skrotnik windows only through their named child widgets, clicking
 * buttons and reading the line edits a user would see. Field and Click find a child by object name
 * and abort the whole run with qFatal when it is missing, so a renamed widget shows up at once.
 * Type replaces a field's whole content, so a second Type on the same field overwrites rather than
 * appends. Each test builds its own windows on the stack, so no state carries over between tests.
 */
#include "tools/skrotnik/skrotnik_window.h"
#include "tools/szyfrant/szyfrant_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Szyfrant and Skrotnik driven through their buttons, as a user would.
class TestCipherTools : public QObject
{
    Q_OBJECT

private slots:
    void szyfrantRoundTripThroughFields();
    void szyfrantEmptyAndGarbage();
    void szyfrantClearAllEmptiesEveryField();
    void skrotnikHashesUntrimmed();
    void closeButtonsCloseTheWindows();
};

namespace {

QLineEdit *Field(QWidget &window, const char *name)
{
    auto *field = window.findChild<QLineEdit *>(name);
    if (!field)
        qFatal("no field %s", name);
    return field;
}

void Click(QWidget &window, const char *name)
{
    auto *button = window.findChild<QPushButton *>(name);
    if (!button)
        qFatal("no button %s", name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Typed as if pasted: key clicks cannot carry Polish letters.
void Type(QLineEdit *field, const QString &text)
{
    // Selecting everything first makes insert replace the current text; without it the new text
    // would be added at the cursor.
    field->selectAll();
    field->insert(text);
}

}  // namespace

void TestCipherTools::szyfrantRoundTripThroughFields()
{
    TFromSzyfrant window;
    window.show();
    Type(Field(window, "plainInput"), QString::fromUtf8("Hasło Żółw 1"));
    Click(window, "encryptButton");
    const QString encrypted = Field(window, "encrypted")->text();
    // The encrypted form of this 12-character input is expected to be 16 characters long, and the
    // result field must be read-only.
    QCOMPARE(encrypted.size(), 16);
    QVERIFY(Field(window, "encrypted")->isReadOnly());

    // The encrypted text is fed back through the second input, so the round trip goes through the
    // window's fields and not through the library directly.
    Type(Field(window, "encryptedInput"), encrypted);
    Click(window, "decryptButton");
    QCOMPARE(Field(window, "decrypted")->text(), QString::fromUtf8("Hasło Żółw 1"));
    QVERIFY(Field(window, "decrypted")->isReadOnly());
}

void TestCipherTools::szyfrantEmptyAndGarbage()
{
    TFromSzyfrant window;
    window.show();
    // Encrypting with an empty plain field must leave the result empty rather than produce a
    // cipher text.
    Click(window, "encryptButton");
    QCOMPARE(Field(window, "encrypted")->text(), QString());

    Type(Field(window, "encryptedInput"), QStringLiteral("to nie jest szyfr!"));
    Click(window, "decryptButton");
    // Text that is not a valid cipher still yields a 12-character result in the decrypted field
    // instead of an error or empty text.
    QCOMPARE(Field(window, "decrypted")->text().size(), 12);
}

void TestCipherTools::szyfrantClearAllEmptiesEveryField()
{
    TFromSzyfrant window;
    window.show();
    Type(Field(window, "plainInput"), QStringLiteral("abc"));
    Click(window, "encryptButton");
    Type(Field(window, "encryptedInput"), QStringLiteral("QUJD"));
    Click(window, "decryptButton");
    // Clear all must empty the inputs and the read-only results alike, after both operations have
    // filled them.
    Click(window, "clearAllButton");
    for (const char *name : {"plainInput", "encrypted", "encryptedInput", "decrypted"})
        QVERIFY2(Field(window, name)->text().isEmpty(), name);
}

void TestCipherTools::skrotnikHashesUntrimmed()
{
    TFrmSkrotnik window;
    window.show();
    // Hashing with an untouched, empty input still fills the result with a fixed 40-character
    // uppercase hex digest.
    Click(window, "hashButton");
    QCOMPARE(Field(window, "hashed")->text(), QStringLiteral("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"));
    Type(Field(window, "input"), QStringLiteral(" abc"));
    Click(window, "hashButton");
    // A leading blank must change the digest: " abc" may not hash like "abc", so the input is
    // hashed without trimming.
    QVERIFY(Field(window, "hashed")->text() != QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D"));
    Type(Field(window, "input"), QStringLiteral("abc"));
    Click(window, "hashButton");
    // The same digest for "abc" on every run shows the output depends only on the input text.
    QCOMPARE(Field(window, "hashed")->text(), QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D"));
}

void TestCipherTools::closeButtonsCloseTheWindows()
{
    TFromSzyfrant szyfrant;
    TFrmSkrotnik skrotnik;
    szyfrant.show();
    skrotnik.show();
    Click(szyfrant, "closeButton");
    Click(skrotnik, "closeButton");
    // Each window's close button must hide its own window; both are checked after both clicks.
    QVERIFY(!szyfrant.isVisible());
    QVERIFY(!skrotnik.isVisible());
}

QTEST_MAIN(TestCipherTools)
#include "tst_cipher_tools.moc"
