/*
 * Checks the string cipher in layers: single CAST-256 blocks against fixed known answers from
 * Botan, the project's Cast256Cfb8 against Botan's CFB mode with 8-bit feedback, then EncryptText
 * and DecryptText with their Base64 and Windows-1250 steps. The helpers rebuild the scheme the
 * tests expect, where the key is the SHA-1 of the Windows-1250 key phrase and the IV is the
 * encryption of an all-zero block under that key. Decrypting malformed text is checked to give a
 * predictable length instead of failing, and DecodeBase64Groups is checked group by group.
 */
#include "build_settings.h"
#include "common/security/cast256_cfb8.h"
#include "common/security/lenient_base64.h"
#include "common/security/string_cipher.h"
#include "common/win1250.h"

#include <botan/block_cipher.h>
#include <botan/cipher_mode.h>
#include <botan/hash.h>

#include <QtTest>

class TestStringCipher : public QObject
{
    Q_OBJECT

private slots:
    void rfc2612Vectors_data();
    void rfc2612Vectors();
    void matchesLibraryCfb8();
    void roundTrip_data();
    void roundTrip();
    void sameTextSameResult();
    void firstByteIsInitialVectorXorCipher();
    void damagedByteGarblesOnlySixteenFollowing();
    void garbageNeverFails_data();
    void garbageNeverFails();
    void base64Groups_data();
    void base64Groups();
    void polishLettersAsWin1250Bytes();
};

namespace {

QByteArray KeyPhrase()
{
    // The phrase becomes Windows-1250 bytes before use, so any Polish letter in it counts as one
    // byte.
    return ToWin1250(QString::fromUtf8(buildsettings::keyPhrase));
}

QByteArray EncryptBlock(const QByteArray &key, QByteArray block)
{
    // Raw single-block CAST-256 with no mode; block must hold exactly the cipher's 16 bytes and is
    // encrypted in place on the copy.
    auto cipher = Botan::BlockCipher::create_or_throw("CAST-256");
    cipher->set_key(reinterpret_cast<const uint8_t *>(key.constData()), key.size());
    cipher->encrypt(reinterpret_cast<uint8_t *>(block.data()));
    return block;
}

QByteArray Sha1(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

}  // namespace

void TestStringCipher::rfc2612Vectors_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("cipherText");
    QTest::newRow("128-bit") << QByteArray::fromHex("2342bb9efa38542c0af75647f29f615d")
                             << QByteArray::fromHex("c842a08972b43d20836c91d1b7530f6b");
    QTest::newRow("192-bit") << QByteArray::fromHex("2342bb9efa38542cbed0ac83940ac298bac77a7717942863")
                             << QByteArray::fromHex("1b386c0210dcadcbdd0e41aa08a7a7e8");
    QTest::newRow("256-bit")
        << QByteArray::fromHex("2342bb9efa38542cbed0ac83940ac2988d7c47ce264908461cc1b5137ae6b604")
        << QByteArray::fromHex("4f6a2038286897b9c9870136553317fa");
}

void TestStringCipher::rfc2612Vectors()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, cipherText);
    // An all-zero block is encrypted under each key size; hex is compared so a mismatch prints
    // readably.
    QCOMPARE(EncryptBlock(key, QByteArray(16, '\0')).toHex(), cipherText.toHex());
}

// Our CFB-8 against the library's own CFB mode with 8-bit feedback, same key and IV.
void TestStringCipher::matchesLibraryCfb8()
{
    const QByteArray key = Sha1(KeyPhrase());
    const QByteArray iv = EncryptBlock(key, QByteArray(16, '\0'));
    QByteArray data;
    // 300 bytes span many blocks, with values wrapping modulo 256: i*7+3 gives 3, 10, 17 and so
    // on, and i = 40 gives 283, stored as 27.
    for (int i = 0; i < 300; ++i)
        data.append(static_cast<char>(i * 7 + 3));

    auto mode = Botan::Cipher_Mode::create_or_throw("CAST-256/CFB(8)", Botan::ENCRYPTION);
    mode->set_key(reinterpret_cast<const uint8_t *>(key.constData()), key.size());
    mode->start(reinterpret_cast<const uint8_t *>(iv.constData()), iv.size());
    Botan::secure_vector<uint8_t> buffer(data.begin(), data.end());
    // finish processes the whole buffer in place; CFB needs no padding, so 300 bytes come out.
    mode->finish(buffer);
    const QByteArray expected(reinterpret_cast<const char *>(buffer.data()), buffer.size());

    QCOMPARE(Cast256Cfb8(KeyPhrase(), data, Cfb8Direction::Encrypt).toHex(), expected.toHex());
    // Decrypting the library's output must give the original bytes back, checking the other
    // direction too.
    QCOMPARE(Cast256Cfb8(KeyPhrase(), expected, Cfb8Direction::Decrypt), data);
}

void TestStringCipher::roundTrip_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<int>("encryptedLength");
    QTest::addColumn<QString>("padding");
    // The expected length is Base64 of one byte per character, 4*ceil(n/3), with two '=' when n
    // mod 3 is 1 and one when it is 2; "ab" gives 2 bytes, 4 characters and one '='.
    QTest::newRow("empty") << QString() << 0 << QString();
    QTest::newRow("one") << "a" << 4 << "==";
    QTest::newRow("two") << "ab" << 4 << "=";
    QTest::newRow("three") << "abc" << 4 << "";
    QTest::newRow("four") << "abcd" << 8 << "==";
    // 22 characters give 22 bytes only if every Polish letter takes one byte: ceil(22/3)*4 = 32,
    // and 22 mod 3 = 1 gives two '='.
    QTest::newRow("polish") << QString::fromUtf8("Zażółć gęślą jaźń ŻÓŁW") << 32 << "==";
    // 200 bytes make 67 groups, 268 characters, and 200 mod 3 = 2 gives one '='.
    QTest::newRow("200") << QString(200, QChar(u'x')) << 268 << "=";
    // Leading and trailing blanks must survive: 9 bytes, 12 characters, no padding.
    QTest::newRow("blanks kept") << "  hasło  " << 12 << "";
}

void TestStringCipher::roundTrip()
{
    QFETCH(QString, plain);
    QFETCH(int, encryptedLength);
    QFETCH(QString, padding);
    const QString encrypted = EncryptText(plain);
    QCOMPARE(encrypted.size(), encryptedLength);
    const QString ending = encrypted.right(2);
    // Counts '=' only in the last two characters, the only places Base64 padding can be.
    QCOMPARE(ending.size() - QString(ending).remove(u'=').size(), padding.size());
    QCOMPARE(DecryptText(encrypted), plain);
}

void TestStringCipher::sameTextSameResult()
{
    // The IV is fixed, so equal texts always encrypt to equal results.
    QCOMPARE(EncryptText("SYSDBA"), EncryptText("SYSDBA"));
    QVERIFY(EncryptText("SYSDBA") != EncryptText("SYSDBB"));
}

void TestStringCipher::firstByteIsInitialVectorXorCipher()
{
    const QByteArray key = Sha1(KeyPhrase());
    const QByteArray iv = EncryptBlock(key, QByteArray(16, '\0'));
    // In CFB-8 the first keystream block is E(IV), and its first byte is XORed with the first
    // plain byte.
    const QByteArray firstKeyStream = EncryptBlock(key, iv);
    const QByteArray cipherBytes = QByteArray::fromBase64(EncryptText("Q").toLatin1());
    // One character gives one cipher byte, since CFB-8 keeps the length.
    QCOMPARE(cipherBytes.size(), 1);
    QCOMPARE(static_cast<char>(cipherBytes[0] ^ firstKeyStream[0]), 'Q');
}

// One damaged cipher byte garbles its own plain byte and the 16 after it, never more.
void TestStringCipher::damagedByteGarblesOnlySixteenFollowing()
{
    const QByteArray plain = QByteArray("The quick brown fox jumps over the lazy dog, twice over: 0123456789");
    QByteArray cipherBytes = Cast256Cfb8(KeyPhrase(), plain, Cfb8Direction::Encrypt);
    const int damaged = 10;
    // XOR with 0x5A changes chosen bits of cipher byte 10.
    cipherBytes[damaged] = static_cast<char>(cipherBytes[damaged] ^ 0x5A);
    const QByteArray decrypted = Cast256Cfb8(KeyPhrase(), cipherBytes, Cfb8Direction::Decrypt);
    QCOMPARE(decrypted.left(damaged), plain.left(damaged));
    // The damaged byte's own plain byte carries exactly the same XOR, being XORed straight with
    // the keystream.
    QCOMPARE(static_cast<char>(decrypted[damaged] ^ plain[damaged]), static_cast<char>(0x5A));
    // The damaged byte then sits in the 16-byte feedback register for the next 16 steps, so bytes
    // 11 to 26 come out wrong, compared as a whole.
    QVERIFY(decrypted.mid(damaged + 1, 16) != plain.mid(damaged + 1, 16));
    // From byte 27 on the register no longer holds it, and decryption recovers.
    QCOMPARE(decrypted.mid(damaged + 17), plain.mid(damaged + 17));
}

void TestStringCipher::garbageNeverFails_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    // Nine characters make two full groups of four, six bytes; the ninth is dropped and characters
    // outside the alphabet count as zero instead of failing.
    QTest::newRow("not base64") << "hasło!@#$" << 6;
    // Only complete groups of four count: "QUJDQQ" gives 3 bytes and "Q" none; a group with '='
    // third gives one byte, as "====" does, '=' fourth gives two, and padding inside the text ends
    // only its own group, so "QQ==QUI=" gives 1 + 2.
    QTest::newRow("partial group") << "QUJD" "QQ" << 3;
    QTest::newRow("single char") << "Q" << 0;
    QTest::newRow("all padding") << "====" << 1;
    QTest::newRow("inner padding") << "QQ==QUI=" << 3;
    QTest::newRow("non-latin") << QString::fromUtf8("中文中文€€€€") << 6;
    QTest::newRow("blanks") << "    " << 3;
}

void TestStringCipher::garbageNeverFails()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    // CFB-8 and a one-byte-per-character code page both keep the length, so the text's length
    // equals the decoded byte count.
    QCOMPARE(DecryptText(text).size(), length);
}

void TestStringCipher::base64Groups_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("three bytes") << "QUJD" << QByteArray("ABC");
    QTest::newRow("one byte") << "QQ==" << QByteArray("A");
    QTest::newRow("two bytes") << "QUI=" << QByteArray("AB");
    QTest::newRow("five characters") << "QUJDR" << QByteArray("ABC");
    // '+' and '/' are 62 and 63: 111110 111111 111110 111111 regroups into fb ff bf.
    QTest::newRow("alphabet ends") << "+/+/" << QByteArray::fromHex("fbffbf");
    // 'Q' is 16 and '*' counts as 0: 010000 000000 gives the first byte 01000000, which is 0x40,
    // '@'.
    QTest::newRow("outside counts as zero") << "Q*==" << QByteArray("@");
}

void TestStringCipher::base64Groups()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(DecodeBase64Groups(text).toHex(), bytes.toHex());
}

// Polish letters are enciphered as their Windows-1250 bytes.
void TestStringCipher::polishLettersAsWin1250Bytes()
{
    const QByteArray cipherBytes = QByteArray::fromBase64(EncryptText(QString::fromUtf8("żółw")).toLatin1());
    // Decrypting the raw cipher bytes skips DecryptText's code-page step, so the result is exactly
    // the enciphered bytes, four of them, one per letter.
    QCOMPARE(Cast256Cfb8(KeyPhrase(), cipherBytes, Cfb8Direction::Decrypt).toHex(), QByteArray("bff3b377"));
}

// No QApplication object: these checks need neither an event loop nor widgets.
QTEST_APPLESS_MAIN(TestStringCipher)
#include "tst_string_cipher.moc"
