/*
 * Checks DigestText against fixed SHA-1 digests and checks its form, forty uppercase hex digits
 * for any input.
 */
#include "common/security/string_digest.h"

#include <QRegularExpression>
#include <QtTest>

class TestStringDigest : public QObject
{
    Q_OBJECT

private slots:
    void knownDigests_data();
    void knownDigests();
    void alwaysFortyUpperHex();
};

void TestStringDigest::knownDigests_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digest");
    // The standard SHA-1 of zero bytes and of "abc", written in uppercase.
    QTest::newRow("empty") << QString() << "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709";
    QTest::newRow("abc") << "abc" << "A9993E364706816ABA3E25717850C26C9CD0D89D";
    // the Windows-1250 bytes of the text, not its UTF-8 bytes
    QTest::newRow("polish") << QString::fromUtf8("Zażółć gęślą jaźń") << "52D9B81B4D8819B29D2FB5D19B4A3803E7CE5D87";
}

void TestStringDigest::knownDigests()
{
    QFETCH(QString, text);
    QFETCH(QString, digest);
    QCOMPARE(DigestText(text), digest);
}

void TestStringDigest::alwaysFortyUpperHex()
{
    const QRegularExpression form("^[0-9A-F]{40}$");
    // A thousand copies of 'ż' check long non-ASCII input; a failure prints only the first ten
    // characters.
    for (const QString &text : {QString("a"), QString("a "), QString(1000, u'ż')})
        QVERIFY2(form.match(DigestText(text)).hasMatch(), qPrintable(text.left(10)));
    // A trailing blank is part of the digested text, not trimmed.
    QVERIFY(DigestText("a") != DigestText("a "));
}

QTEST_APPLESS_MAIN(TestStringDigest)
#include "tst_string_digest.moc"
