/*
 * Runs the marvolen-admin executable, whose path comes from the MARVOLEN_ADMIN macro, as a child
 * process and checks what it writes to standard output. The expected text is computed in this
 * process with EncryptText, DecryptText's input and DigestText, so the tool and the library must
 * agree. Successful commands must exit with 0 and print the result followed by one newline. Usage
 * errors must exit with 2 and print nothing on standard output.
 */
#include "common/security/string_cipher.h"
#include "common/security/string_digest.h"

#include <QProcess>
#include <QtTest>

// marvolen-admin encrypt, decrypt and digest, run as an administrator would.
class TestAdminCrypto : public QObject
{
    Q_OBJECT

private slots:
    void commands_data();
    void commands();
    void wrongUseExitsWithTwo_data();
    void wrongUseExitsWithTwo();
};

namespace {

// Outcome of one run: the exit code and the decoded standard output, or -1 and the process error
// text when the run did not finish in time.
struct Result {
    int exitCode;
    QString out;
};

Result RunAdmin(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(QStringLiteral(MARVOLEN_ADMIN), arguments);
    // Input is written and the write channel closed before waiting, so a command given "-" reads
    // to end of input instead of blocking until the timeout.
    process.write(input);
    process.closeWriteChannel();
    // Ten seconds per run; a hung or unstartable tool turns into exit code -1, which then fails
    // the exit-code comparison.
    if (!process.waitForFinished(10000))
        return {-1, process.errorString()};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

}  // namespace

void TestAdminCrypto::commands_data()
{
    const QString polish = QString::fromUtf8("Hasło żółw");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("output");
    QTest::newRow("encrypt") << QStringList{"encrypt", polish} << QByteArray() << EncryptText(polish);
    // With "-" only the first line of standard input counts and its CRLF ending is dropped, so the
    // expected result is the encryption of the Polish text alone, not of "next line".
    QTest::newRow("encrypt stdin") << QStringList{"encrypt", "-"} << (polish.toUtf8() + "\r\nnext line\n")
                                   << EncryptText(polish);
    QTest::newRow("decrypt") << QStringList{"decrypt", EncryptText(polish)} << QByteArray() << polish;
    // Blanks around the argument are kept, so the digest is of " a " exactly, not of "a".
    QTest::newRow("digest keeps blanks") << QStringList{"digest", " a "} << QByteArray() << DigestText(" a ");
    // Empty standard input is digested as the empty string rather than treated as an error.
    QTest::newRow("digest empty stdin") << QStringList{"digest", "-"} << QByteArray() << DigestText(QString());
}

void TestAdminCrypto::commands()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, output);
    const Result result = RunAdmin(arguments, input);
    QCOMPARE(result.exitCode, 0);
    // Exactly one trailing newline is expected after the result; any other framing fails.
    QCOMPARE(result.out, output + u'\n');
}

void TestAdminCrypto::wrongUseExitsWithTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"szyfruj"};
    QTest::newRow("no text") << QStringList{"digest"};
    QTest::newRow("two texts") << QStringList{"encrypt", "a", "b"};
}

void TestAdminCrypto::wrongUseExitsWithTwo()
{
    QFETCH(QStringList, arguments);
    const Result result = RunAdmin(arguments);
    QCOMPARE(result.exitCode, 2);
    // A usage error may explain itself elsewhere, but standard output must stay empty.
    QCOMPARE(result.out, QString());
}

QTEST_APPLESS_MAIN(TestAdminCrypto)
#include "tst_admin_crypto.moc"
