// Exact decimals and the conversion of values to a column's type.
#include "catchall.h"
#include "columninfo.h"
#include "decimal.h"
#include <QTest>

// Checks Decimal parsing, formatting, rounding and overflow, and how ConvertToType turns text,
// doubles and decimals into column values or throws UserError.
class TestValues : public QObject {
    Q_OBJECT
private slots:
    void decimalText_data();
    void decimalText();
    void decimalRounding_data();
    void decimalRounding();
    void decimalRefusesGarbage();
    void typedDigitsRoundOnce_data();
    void typedDigitsRoundOnce();
    void conversions();
    void conversionErrors();
};

void TestValues::decimalText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("units");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("back");
    // units is the value times ten to the scale. A comma is accepted as the decimal point, every
    // typed decimal is kept (0,0130 gives 130 at scale 4), and output uses a point.
    QTest::newRow("plain") << "1233.19" << Q_INT64_C(123319) << 2 << "1233.19";
    QTest::newRow("comma") << "0,0130" << Q_INT64_C(130) << 4 << "0.0130";
    QTest::newRow("small negative") << "-0.05" << Q_INT64_C(-5) << 2 << "-0.05";
    QTest::newRow("whole") << "42" << Q_INT64_C(42) << 0 << "42";
}

void TestValues::decimalText()
{
    QFETCH(QString, text);
    QFETCH(qint64, units);
    QFETCH(int, scale);
    QFETCH(QString, back);
    bool ok = false;
    const Decimal d = Decimal::fromString(text, &ok);
    QVERIFY(ok);
    QCOMPARE(d.units(), units);
    QCOMPARE(d.scale(), scale);
    QCOMPARE(d.toString(), back);
}

void TestValues::decimalRounding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("expected");
    // Rounding is half away from zero: 2.345 gives 2.35, -2.345 gives -2.35; a larger scale pads
    // with zeros.
    QTest::newRow("half up") << "2.345" << 2 << "2.35";
    QTest::newRow("half away from zero") << "-2.345" << 2 << "-2.35";
    QTest::newRow("down") << "2.3449" << 2 << "2.34";
    QTest::newRow("to whole") << "399.5" << 0 << "400";
    QTest::newRow("more decimals") << "1.5" << 4 << "1.5000";
}

void TestValues::decimalRounding()
{
    QFETCH(QString, text);
    QFETCH(int, scale);
    QFETCH(QString, expected);
    QCOMPARE(Decimal::fromString(text).rescaled(scale).toString(), expected);
    // Equality compares values, so 2.345 equals 2.3450.
    QCOMPARE(Decimal::fromString(text), Decimal::fromString(text + "0")); // scale does not change the value
}

void TestValues::decimalRefusesGarbage()
{
    // Refused: empty text, two points, letters, exponents and non-ASCII digits.
    for (const char *bad : {"", "1.2.3", "12a", "1e5", "١٢"}) {
        bool ok = true;
        Decimal::fromString(bad, &ok);
        QVERIFY2(!ok, bad);
    }
    // 9e18 times 100 exceeds the qint64 range.
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, Decimal(Q_INT64_C(9000000000000000000), 0).rescaled(2));
    // Doubles are rounded to the scale, not truncated (0.285 is 0.28499... in binary).
    QCOMPARE(Decimal::fromDouble(0.285, 2).toString(), QString("0.29"));
}

void TestValues::typedDigitsRoundOnce_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("awayFromZero");
    QTest::addColumn<QString>("even");
    // The whole typed string is rounded once to the scale. For 0.00125 at scale 4, away-from-zero
    // gives 0.0013 and half-even gives 0.0012; any digit past the half pushes both modes up.
    QTest::newRow("half, odd") << "0.00135" << 4 << "0.0014" << "0.0014";
    QTest::newRow("half, even") << "0.00125" << 4 << "0.0013" << "0.0012";
    QTest::newRow("just over half") << "0.001250000000000000000001" << 4 << "0.0013" << "0.0013";
    QTest::newRow("negative half") << "-2.5" << 0 << "-3" << "-2";
    // 14 integer digits plus 4 decimals fit; 15 plus 4 are refused with false.
    QTest::newRow("18 digits") << "99999999999999.99994" << 4 << "99999999999999.9999" << "99999999999999.9999";
    QTest::newRow("too many digits") << "999999999999999" << 4 << "" << "";
}

void TestValues::typedDigitsRoundOnce()
{
    QFETCH(QString, plain);
    QFETCH(int, scale);
    QFETCH(QString, awayFromZero);
    QFETCH(QString, even);
    Decimal d;
    // The return value reports success, and d is only compared when success is expected.
    QCOMPARE(Decimal::fromPlainText(plain, scale, Decimal::HalfAwayFromZero, &d), !awayFromZero.isEmpty());
    if (!awayFromZero.isEmpty())
        QCOMPARE(d.toString(), awayFromZero);
    QCOMPARE(Decimal::fromPlainText(plain, scale, Decimal::HalfEven, &d), !even.isEmpty());
    if (!even.isEmpty())
        QCOMPARE(d.toString(), even);
}

void TestValues::conversions()
{
    try {
        // A space as thousands separator and a comma as the decimal point are accepted.
        QCOMPARE(ConvertToType("1 233,19", FieldType::Decimal, 2).value<Decimal>().toString(), QString("1233.19"));
        QCOMPARE(ConvertToType(1233.19, FieldType::Decimal, 4).value<Decimal>().toString(), QString("1233.1900"));
        QCOMPARE(ConvertToType("0,5", FieldType::Double, 0).toDouble(), 0.5);
        QCOMPARE(ConvertToType(QVariant::fromValue(Decimal(15, 1)), FieldType::Double, 0).toDouble(), 1.5);
        QCOMPARE(ConvertToType("12", FieldType::Integer, 0).metaType().id(), QMetaType::Int);
        QCOMPARE(ConvertToType("31.01.2024", FieldType::Date, 0).toDate(), QDate(2024, 1, 31));
        QCOMPARE(ConvertToType("2024-01-31", FieldType::DateTime, 0).toDateTime(), QDateTime(QDate(2024, 1, 31), QTime(0, 0)));
        // Empty text converts to no value for a number but to an empty string for text.
        QVERIFY(!ConvertToType("", FieldType::Integer, 0).isValid()); // empty text in a number: no value
        QCOMPARE(ConvertToType("", FieldType::Text, 0).toString(), QString(""));
        QCOMPARE(ConvertToType(QVariant::fromValue(Decimal(125, 2)), FieldType::Text, 0).toString(), QString("1.25"));
    }
    MV_CATCH_ALL
}

void TestValues::conversionErrors()
{
    QVERIFY_THROWS_EXCEPTION(UserError, ConvertToType("abc", FieldType::Integer, 0));
    // Typed "2.5" is refused for an integer column, while the double 2.5 rounds to 3; 3000000000
    // is outside int range.
    QVERIFY_THROWS_EXCEPTION(UserError, ConvertToType("2.5", FieldType::Integer, 0));
    QCOMPARE(ConvertToType(2.5, FieldType::Integer, 0).toInt(), 3); // a computed number rounds
    QVERIFY_THROWS_EXCEPTION(UserError, ConvertToType(Q_INT64_C(3000000000), FieldType::Integer, 0));
    QVERIFY_THROWS_EXCEPTION(UserError, ConvertToType("32.13.2024", FieldType::Date, 0));
}

QTEST_GUILESS_MAIN(TestValues)
#include "tst_values.moc"
