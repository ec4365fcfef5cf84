// Precision rules of the sewage amounts: decimals by code, display format,
// half-to-even rounding of typed text in the Polish form.
#include "dict/dmdict.h"
#include "dict/kwoty.h"
#include "errors.h"

#include <QtTest>

class TestDictKwoty : public QObject {
    Q_OBJECT
private slots:
    void decimalsByCode_data();
    void decimalsByCode();
    void formatKwoty_data();
    void formatKwoty();
    void shownWithRowPrecision_data();
    void shownWithRowPrecision();
    void typedTextRoundedHalfToEven_data();
    void typedTextRoundedHalfToEven();
    void badTextNamesTheField_data();
    void badTextNamesTheField();
    void kodRodzajStr();
};

void TestDictKwoty::decimalsByCode_data()
{
    QTest::addColumn<QChar>("tabela");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("decimals");
    // Table A: Cl+SO4-RZGW-Gd gives 4 decimals and Cl+SO4 gives 3; the other codes tried,
    // lower-case cl+so4 and an empty code included, take the default 2.
    QTest::newRow("A Gdańsk") << QChar('a') << "Cl+SO4-RZGW-Gd" << 4;
    QTest::newRow("A Cl+SO4") << QChar('a') << "Cl+SO4" << 3;
    QTest::newRow("A BZT5") << QChar('a') << "BZT5" << 2;
    QTest::newRow("A case counts") << QChar('a') << "cl+so4" << 2;
    QTest::newRow("A empty") << QChar('a') << "" << 2;
    // Table D: T_PRZEMYSL gives 2, while PORTY and an empty code give 3.
    QTest::newRow("D T_PRZEMYSL") << QChar('d') << "T_PRZEMYSL" << 2;
    QTest::newRow("D PORTY") << QChar('d') << "PORTY" << 3;
    QTest::newRow("D empty") << QChar('d') << "" << 3;
}

void TestDictKwoty::decimalsByCode()
{
    QFETCH(QChar, tabela);
    QFETCH(QString, kod);
    QFETCH(int, decimals);
    QCOMPARE(tabela == 'a' ? PrecyzjaKwotySoTA(kod) : PrecyzjaKwotySoTD(kod), decimals);
    // No field at all gives the default of the table.
    QCOMPARE(PrecyzjaKwotySoTA(static_cast<const Field *>(nullptr)), 2);
    QCOMPARE(PrecyzjaKwotySoTD(static_cast<const Field *>(nullptr)), 3);
}

void TestDictKwoty::formatKwoty_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("format");
    // The number of zeros after the point equals the decimals, and the format ends in a comma; 0
    // decimals leaves out the point entirely.
    QTest::newRow("0") << 0 << "0,";
    QTest::newRow("2") << 2 << "0.00,";
    QTest::newRow("4") << 4 << "0.0000,";
}

void TestDictKwoty::formatKwoty()
{
    QFETCH(int, decimals);
    QFETCH(QString, format);
    QCOMPARE(FormatKwoty(decimals), format);
}

void TestDictKwoty::shownWithRowPrecision_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Gdańsk 0.013") << "0.0130" << PrecyzjaKwotySoTA("Cl+SO4-RZGW-Gd") << "0,0130";
    QTest::newRow("Cl+SO4 0.046") << "0.0460" << PrecyzjaKwotySoTA("Cl+SO4") << "0,046";
    QTest::newRow("BZT5 3.92") << "3.9200" << PrecyzjaKwotySoTA("BZT5") << "3,92";
    QTest::newRow("PORTY 0.064") << "0.064" << PrecyzjaKwotySoTD("PORTY") << "0,064";
    QTest::newRow("T_PRZEMYSL 0.27") << "0.270" << PrecyzjaKwotySoTD("T_PRZEMYSL") << "0,27";
    // Thousands are grouped with a blank, the decimal separator is a comma, and decimals are
    // padded: 1234567.5 with 3 gives 1 234 567,500.
    QTest::newRow("thousands") << "1233.19" << 2 << "1 233,19";
    QTest::newRow("millions") << "1234567.5" << 3 << "1 234 567,500";
    QTest::newRow("negative") << "-1234.5" << 2 << "-1 234,50";
    // Display rounds a half up, 3.9250 to 3,93, unlike typed text, which rounds half to even.
    QTest::newRow("format rounds a half up") << "3.9250" << 2 << "3,93";
    // A negative value that rounds to zero shows without a minus sign.
    QTest::newRow("negative zero") << "-0.0004" << 3 << "0,000";
}

void TestDictKwoty::shownWithRowPrecision()
{
    QFETCH(QString, stored);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    QCOMPARE(KwotaText(Decimal::fromString(stored), decimals), shown);
}

void TestDictKwoty::typedTextRoundedHalfToEven_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("stored");
    // Text may use a comma or a point and blanks between thousands; the result's text has exactly
    // the given decimals, so "7" with 3 gives 7.000 and empty text gives 0.000.
    QTest::newRow("Gdańsk 0,01234") << "0,01234" << 4 << "0.0123";
    QTest::newRow("BZT5 3,929") << "3,929" << 2 << "3.93";
    // Exact ties go to the even last digit: 3,925 to 3.92, 3,935 to 3.94 and -0,125 to -0.12.
    QTest::newRow("tie to even down") << "3,925" << 2 << "3.92";
    QTest::newRow("tie to even up") << "3,935" << 2 << "3.94";
    QTest::newRow("above the tie") << "3,925001" << 2 << "3.93";
    // Rounded once from all the typed digits: this lies just above the tie, so 3.93; rounding
    // first to 4 decimals would make it the tie 3,9250 and then 3.92.
    QTest::newRow("many decimals, once") << "3,9250499999999999999" << 2 << "3.93";
    QTest::newRow("negative tie") << "-0,125" << 2 << "-0.12";
    // 1233.195 is a tie; its last kept digit 9 is odd, so it goes up to 1233.20.
    QTest::newRow("point and blanks") << " 1 233.195 " << 2 << "1233.20";
    QTest::newRow("empty is zero") << "" << 3 << "0.000";
    QTest::newRow("whole number") << "7" << 3 << "7.000";
}

void TestDictKwoty::typedTextRoundedHalfToEven()
{
    QFETCH(QString, typed);
    QFETCH(int, decimals);
    QFETCH(QString, stored);
    try {
        QCOMPARE(ParseKwota(typed, decimals, QStringLiteral("Kwota")).toString(), stored);
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
}

void TestDictKwoty::badTextNamesTheField_data()
{
    QTest::addColumn<QString>("typed");
    // Each must throw a UserError whose message contains the label passed in; 17 digits is too
    // large.
    QTest::newRow("letters") << "abc";
    QTest::newRow("two commas") << "1,2,3";
    QTest::newRow("too large") << "12345678901234567";
}

void TestDictKwoty::badTextNamesTheField()
{
    QFETCH(QString, typed);
    try {
        ParseKwota(typed, 4, QStringLiteral("Kwota [zł/kg]"));
        // Reached only when the text was accepted.
        QFAIL("accepted");
    } catch (const UserError &e) {
        QVERIFY2(e.message().contains(QStringLiteral("Kwota [zł/kg]")), qPrintable(e.message()));
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
}

void TestDictKwoty::kodRodzajStr()
{
    // The code is trimmed and joined to the kind by " - ".
    QCOMPARE(TdmfDict::KodRodzajStr(QStringLiteral(" 01 01 03* "), QStringLiteral("Odpady")),
             QStringLiteral("01 01 03* - Odpady"));
}

QTEST_GUILESS_MAIN(TestDictKwoty)
#include "tst_dict_kwoty.moc"
