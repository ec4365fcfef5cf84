// The texts by which printouts describe permits and their validity.
#include "permit_texts.h"
#include <QtTest>

namespace {
// Issue date used in every permit description that the rows below expect.
const QDate Issued(2011, 3, 14);
const QDate From(2011, 4, 1);
const QDate To(2021, 3, 31);
// Expected description for number "A/1", authority "Starosta" and Issued. Each part is written as
// "label: value;".
const QString Full = QStringLiteral("Numer: A/1; Data wydania: 2011-03-14; Organ wydający: Starosta;");
const QString Second = QStringLiteral("Numer: B/2; Data wydania: 2011-03-14; Organ wydający: Wojewoda;");
// Separator placed between two joined descriptions: CRLF, three dashes, CRLF.
const QString Sep = QStringLiteral("\r\n --- \r\n");
} // namespace

class TestPermitTexts : public QObject {
    Q_OBJECT
private slots:
    void description_data();
    void description();
    void validity_data();
    void validity();
    void join_data();
    void join();
    void waterIntake_data();
    void waterIntake();
    void byStatus_data();
    void byStatus();
};

// Number and authority are trimmed, as in " A/1 " and "Starosta ". A blank part drops its whole
// segment, and all parts blank gives an empty text.
void TestPermitTexts::description_data()
{
    QTest::addColumn<QString>("numer");
    QTest::addColumn<QString>("organ");
    QTest::addColumn<QDate>("data");
    QTest::addColumn<QString>("expected");
    QTest::newRow("full") << " A/1 " << "Starosta " << Issued << Full;
    QTest::newRow("no number") << "  " << "Starosta" << Issued << "Data wydania: 2011-03-14; Organ wydający: Starosta;";
    // Without an authority, the text keeps the space that follows the date segment and has no
    // final label.
    QTest::newRow("no authority") << "A/1" << "" << Issued << "Numer: A/1; Data wydania: 2011-03-14; ";
    QTest::newRow("no date") << "A/1" << "Starosta" << QDate() << "Numer: A/1; Organ wydający: Starosta;";
    QTest::newRow("nothing") << "" << " " << QDate() << "";
}

void TestPermitTexts::description()
{
    QFETCH(QString, numer);
    QFETCH(QString, organ);
    QFETCH(QDate, data);
    QFETCH(QString, expected);
    QCOMPARE(OpisPozwolenia(numer, organ, data), expected);
}

// Only the "to only" row starts with a space, because the "od" part before " do" is absent.
void TestPermitTexts::validity_data()
{
    QTest::addColumn<QDate>("od");
    QTest::addColumn<QDate>("doDnia");
    QTest::addColumn<QString>("expected");
    QTest::newRow("both") << From << To << "od 2011-04-01 do 2021-03-31";
    QTest::newRow("from only") << From << QDate() << "od 2011-04-01";
    QTest::newRow("to only") << QDate() << To << " do 2021-03-31";
    QTest::newRow("none") << QDate() << QDate() << "";
}

void TestPermitTexts::validity()
{
    QFETCH(QDate, od);
    QFETCH(QDate, doDnia);
    QFETCH(QString, expected);
    QCOMPARE(OkresObowiazywania(od, doDnia), expected);
}

// A text of only whitespace counts as empty. The separator appears only when both texts are
// non-blank, and a single kept text is returned as given.
void TestPermitTexts::join_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("expected");
    QTest::newRow("both") << "a" << "b" << QString("a" + Sep + "b");
    QTest::newRow("first only") << "a" << "  " << "a";
    QTest::newRow("second only") << " " << "b" << "b";
    QTest::newRow("blank") << " " << "" << "";
}

void TestPermitTexts::join()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, expected);
    QCOMPARE(PolaczOpisy(first, second), expected);
}

// By status, the rows expect: 100 gives "Brak pozwolenia"; 101 gives one description; 102 gives
// two descriptions joined by Sep; 103 gives "pozwolenie niewymagane", with ": " and the untrimmed
// reason when that reason is not blank; any other status gives empty texts.
void TestPermitTexts::waterIntake_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("numer2");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("opis");
    QTest::addColumn<QString>("okres");
    const QString validity = QStringLiteral("od 2011-04-01 do 2021-03-31");
    QTest::newRow("100 none") << 100 << "B/2" << "" << "Brak pozwolenia" << "";
    QTest::newRow("101 one") << 101 << "B/2" << "" << Full << validity;
    QTest::newRow("102 two") << 102 << "B/2" << "" << QString(Full + Sep + Second) << QString(validity + Sep + validity);
    // With the second permit missing, only the first description remains, but the validity is
    // still doubled because OkresPozwoleniaWp gets both date ranges.
    QTest::newRow("102 second missing") << 102 << "" << "" << Full << QString(validity + Sep + validity);
    QTest::newRow("103 no reason") << 103 << "" << "  " << "pozwolenie niewymagane" << "";
    QTest::newRow("103 reason") << 103 << "" << "ujęcie awaryjne " << "pozwolenie niewymagane: ujęcie awaryjne " << "";
    QTest::newRow("other") << 7 << "B/2" << "x" << "" << "";
}

void TestPermitTexts::waterIntake()
{
    QFETCH(int, status);
    QFETCH(QString, numer2);
    QFETCH(QString, reason);
    QFETCH(QString, opis);
    QFETCH(QString, okres);
    // a missing second permit comes from an outer join: all its columns are null
    const QString organ2 = numer2.isEmpty() ? QString() : QStringLiteral("Wojewoda");
    // Authority and date follow the number, so an empty numer2 stands for a whole second permit
    // missing.
    const QDate data2 = numer2.isEmpty() ? QDate() : Issued;
    QCOMPARE(OpisPozwoleniaWp(status, "A/1", "Starosta", Issued, numer2, organ2, data2, reason), opis);
    // The same range is passed for both permits, so status 102 expects validity + Sep + validity.
    QCOMPARE(OkresPozwoleniaWp(status, From, To, From, To), okres);
}

// These codes differ from the water-intake rows: 100 means a permit, 101 means none (written in
// lower case), and 102 means not required.
void TestPermitTexts::byStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("opis");
    QTest::addColumn<QString>("okres");
    QTest::newRow("100 permit") << 100 << Full << "od 2011-04-01 do 2021-03-31";
    QTest::newRow("101 none") << 101 << "brak pozwolenia" << "";
    QTest::newRow("102 not required") << 102 << "pozwolenie niewymagane" << "";
    QTest::newRow("other") << 0 << "" << "";
}

void TestPermitTexts::byStatus()
{
    QFETCH(int, status);
    QFETCH(QString, opis);
    QFETCH(QString, okres);
    QCOMPARE(OpisPozwoleniaStatus(status, "A/1", "Starosta", Issued), opis);
    QCOMPARE(OkresPozwoleniaStatus(status, From, To), okres);
}

QTEST_MAIN(TestPermitTexts)
#include "tst_permit_texts.moc"
