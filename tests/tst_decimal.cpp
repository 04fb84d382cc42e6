/*
 * Checks the behaviour of the Decimal type as its tests expect it. A Decimal is read as a scaled
 * integer plus a count of places, so "4.10" is 410 at 2 places. Table-driven slots give rows to
 * QFETCH. The dec() helper from decimal_testing.h turns literal text into a Decimal and stops the
 * run on bad text. Comparisons use Decimal's == operator, which counts places as well as value, so
 * every expected result also fixes the places the operation must give. Overflow and bad arguments
 * are expected to surface as standard exceptions.
 */
#include "decimal_testing.h"

#include <QTest>

#include <limits>
#include <stdexcept>

class tst_Decimal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromString_data();
    void fromString();
    void fromString_rejects_data();
    void fromString_rejects();
    void toString_data();
    void toString();
    void power_data();
    void power();
    void productWithWholeNumber_data();
    void productWithWholeNumber();
    void wholeNumberPlusDecimal();
    void sumAndDifference_data();
    void sumAndDifference();
    void lessThan_data();
    void lessThan();
    void equalityCountsPlaces();
    void outOfRangeThrows();
};

// Text read in, the scaled integer and places it must give, and how it is written back; written
// differs from text only where leading zeros go, e.g. "007.50" becomes 750 at 2 places and prints
// as "7.50".
void tst_Decimal::fromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("scaled");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("written");

    QTest::newRow("one tenth") << "0.1" << qint64(1) << 1 << "0.1";
    QTest::newRow("trailing zero kept") << "4.10" << qint64(410) << 2 << "4.10";
    QTest::newRow("zero with places") << "0.00" << qint64(0) << 2 << "0.00";
    QTest::newRow("three places") << "37.100" << qint64(37100) << 3 << "37.100";
    QTest::newRow("whole number") << "10" << qint64(10) << 0 << "10";
    QTest::newRow("leading zeros dropped") << "007.50" << qint64(750) << 2 << "7.50";
    QTest::newRow("negative") << "-2.05" << qint64(-205) << 2 << "-2.05";
    // Eighteen places is the most fromString accepts here; the "nineteen places" row in the
    // rejects table is turned down.
    QTest::newRow("eighteen places") << "0.000000000000000001" << qint64(1) << 18
                                     << "0.000000000000000001";
    // The qint64 limits at 0 places are accepted exactly; the "too large" and "too small" rejects
    // are one beyond each.
    QTest::newRow("largest") << "9223372036854775807" << std::numeric_limits<qint64>::max() << 0
                             << "9223372036854775807";
    QTest::newRow("smallest") << "-9223372036854775808" << std::numeric_limits<qint64>::min() << 0
                              << "-9223372036854775808";
}

void tst_Decimal::fromString()
{
    QFETCH(QString, text);
    QFETCH(qint64, scaled);
    QFETCH(int, places);
    QFETCH(QString, written);

    const std::optional<Decimal> d = Decimal::fromString(text);
    QVERIFY(d.has_value());
    QCOMPARE(d->scaled(), scaled);
    QCOMPARE(d->places(), places);
    QCOMPARE(d->toString(), written);
}

// The accepted grammar is strict: an optional minus, digits, and an optional point followed by at
// least one digit, with no blanks, plus sign, exponent, separator or non-ASCII digit.
void tst_Decimal::fromString_rejects_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("point only") << ".";
    QTest::newRow("no whole part") << ".5";
    QTest::newRow("no fraction after point") << "5.";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("exponent") << "1e3";
    QTest::newRow("leading blank") << " 1";
    QTest::newRow("trailing blank") << "1 ";
    QTest::newRow("plus sign") << "+1";
    QTest::newRow("minus only") << "-";
    QTest::newRow("comma") << "1,5";
    QTest::newRow("percent") << "5%";
    QTest::newRow("letters") << "abc";
    QTest::newRow("fullwidth digit") << QString::fromUtf8("９");
    QTest::newRow("nineteen places") << "0.1234567890123456789";
    QTest::newRow("too large") << "9223372036854775808";
    QTest::newRow("too small") << "-9223372036854775809";
}

void tst_Decimal::fromString_rejects()
{
    QFETCH(QString, text);
    QVERIFY(!Decimal::fromString(text).has_value());
}

// Builds Decimals straight from scaled integer and places and checks the text, including zeros
// padded between the point and the first digit (5 at 3 places gives "0.005").
void tst_Decimal::toString_data()
{
    QTest::addColumn<qint64>("scaled");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero, no places") << qint64(0) << 0 << "0";
    QTest::newRow("zero, two places") << qint64(0) << 2 << "0.00";
    QTest::newRow("below one") << qint64(35) << 2 << "0.35";
    QTest::newRow("inner zeros") << qint64(5) << 3 << "0.005";
    QTest::newRow("negative below one") << qint64(-5) << 3 << "-0.005";
    QTest::newRow("trailing zero") << qint64(40) << 1 << "4.0";
    QTest::newRow("large, no exponent") << qint64(999999) << 3 << "999.999";
    QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << 0
                                   << "-9223372036854775808";
    // Negating qint64's minimum does not fit in a qint64, so these rows check that the sign and
    // all digits still come out, with and without places.
    QTest::newRow("most negative, places") << std::numeric_limits<qint64>::min() << 18
                                           << "-9.223372036854775808";
}

void tst_Decimal::toString()
{
    QFETCH(qint64, scaled);
    QFETCH(int, places);
    QFETCH(QString, text);
    QCOMPARE(Decimal(scaled, places).toString(), text);
}

// Places multiply with the exponent, so 0.1^3 is scaled 1 at 3 places and 0.1^0 is the whole 1 at
// 0 places; since == counts places, the expected values pin both.
void tst_Decimal::power_data()
{
    QTest::addColumn<Decimal>("base");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<Decimal>("expected");

    QTest::newRow("0.1^1") << dec("0.1") << 1 << dec("0.1");
    QTest::newRow("0.1^2") << dec("0.1") << 2 << dec("0.01");
    QTest::newRow("0.1^3") << dec("0.1") << 3 << dec("0.001");
    QTest::newRow("0.1^0") << dec("0.1") << 0 << dec("1");
    QTest::newRow("1.5^2") << dec("1.5") << 2 << dec("2.25");
    QTest::newRow("-0.2^3") << dec("-0.2") << 3 << dec("-0.008");
}

void tst_Decimal::power()
{
    QFETCH(Decimal, base);
    QFETCH(int, exponent);
    QFETCH(Decimal, expected);
    QCOMPARE(base.pow(exponent), expected);
}

void tst_Decimal::productWithWholeNumber_data()
{
    QTest::addColumn<Decimal>("d");
    QTest::addColumn<qint64>("factor");
    QTest::addColumn<QString>("text");

    // Multiplying by a whole number keeps the Decimal's places: 0.01 is 1 at 2 places, times 10
    // gives 10 at 2 places, written "0.10"; a zero factor still keeps them, giving "0.0".
    QTest::newRow("0.01 x 10 keeps two places") << dec("0.01") << qint64(10) << "0.10";
    QTest::newRow("0.001 x 100") << dec("0.001") << qint64(100) << "0.100";
    QTest::newRow("0.001 x 999") << dec("0.001") << qint64(999) << "0.999";
    QTest::newRow("0.1 x 0") << dec("0.1") << qint64(0) << "0.0";
}

void tst_Decimal::productWithWholeNumber()
{
    QFETCH(Decimal, d);
    QFETCH(qint64, factor);
    QFETCH(QString, text);
    QCOMPARE((d * factor).toString(), text);
}

void tst_Decimal::wholeNumberPlusDecimal()
{
    // The whole number takes the Decimal's places: 4 becomes 400 at 2 places, plus 10 gives 410,
    // which must equal dec("4.10") with its places.
    QCOMPARE(4 + dec("0.10"), dec("4.10"));
    QCOMPARE(37 + dec("0.100"), dec("37.100"));
    QCOMPARE(999 + dec("0.999"), dec("999.999"));
}

void tst_Decimal::sumAndDifference_data()
{
    QTest::addColumn<Decimal>("a");
    QTest::addColumn<Decimal>("b");
    QTest::addColumn<Decimal>("sum");
    QTest::addColumn<Decimal>("difference");

    // Sum and difference take the larger places of the two operands: 1.5 + 0.25 is 150 + 25 = 175
    // at 2 places, and equal operands still give "0.00" rather than "0".
    QTest::newRow("carry into whole part") << dec("4.10") << dec("5.90") << dec("10.00") << dec("-1.80");
    QTest::newRow("equal operands") << dec("4.10") << dec("4.10") << dec("8.20") << dec("0.00");
    QTest::newRow("sum with zero fraction") << dec("1.25") << dec("2.75") << dec("4.00") << dec("-1.50");
    QTest::newRow("borrow") << dec("2.50") << dec("1.75") << dec("4.25") << dec("0.75");
    QTest::newRow("three places") << dec("999.999") << dec("1.001") << dec("1001.000") << dec("998.998");
    QTest::newRow("different places") << dec("1.5") << dec("0.25") << dec("1.75") << dec("1.25");
    QTest::newRow("whole numbers") << dec("7") << dec("9") << dec("16") << dec("-2");
}

void tst_Decimal::sumAndDifference()
{
    QFETCH(Decimal, a);
    QFETCH(Decimal, b);
    QFETCH(Decimal, sum);
    QFETCH(Decimal, difference);
    QCOMPARE(a + b, sum);
    QCOMPARE(a - b, difference);
}

void tst_Decimal::lessThan_data()
{
    QTest::addColumn<Decimal>("a");
    QTest::addColumn<Decimal>("b");
    QTest::addColumn<bool>("less");

    // Order goes by value alone, so 4.1 and 4.10 are neither less than the other even though ==
    // tells them apart.
    QTest::newRow("same places") << dec("4.05") << dec("4.10") << true;
    QTest::newRow("same places, reversed") << dec("4.10") << dec("4.05") << false;
    QTest::newRow("equal value, other places") << dec("4.1") << dec("4.10") << false;
    QTest::newRow("equal value, other places, reversed") << dec("4.10") << dec("4.1") << false;
    QTest::newRow("fraction against whole") << dec("0.999") << dec("1") << true;
    QTest::newRow("more places, larger") << dec("9.999") << dec("9.99") << false;
    QTest::newRow("whole part decides") << dec("10.00") << dec("9.999") << false;
    QTest::newRow("negative below positive") << dec("-0.5") << dec("0.3") << true;
    QTest::newRow("negatives") << dec("-1.25") << dec("-1.2") << true;
    QTest::newRow("extreme places") << dec("0.000000000000000001") << dec("0.1") << true;
    // Bringing qint64's minimum to 18 places would need a factor of 10^18, far beyond qint64, yet
    // the row expects a plain true against the maximum at 18 places (about 9.22).
    QTest::newRow("extreme values") << Decimal(std::numeric_limits<qint64>::min(), 0)
                                    << Decimal(std::numeric_limits<qint64>::max(), 18) << true;
}

void tst_Decimal::lessThan()
{
    QFETCH(Decimal, a);
    QFETCH(Decimal, b);
    QFETCH(bool, less);
    QCOMPARE(a < b, less);
}

// Equality counts places, so equal values written with different places are unequal.
void tst_Decimal::equalityCountsPlaces()
{
    QVERIFY(dec("4.10") == dec("4.10"));
    QVERIFY(dec("4.1") != dec("4.10"));
    QVERIFY(dec("4") != dec("4.0"));
}

void tst_Decimal::outOfRangeThrows()
{
    // Each sum or product that leaves the qint64 range throws std::overflow_error; adding 0.1 to
    // the maximum fails already when the maximum is taken to 1 place.
    const Decimal big = Decimal::whole(std::numeric_limits<qint64>::max());
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, big * 2);
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, big + dec("1"));
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, Decimal::whole(std::numeric_limits<qint64>::min()) - dec("1"));
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, big + dec("0.1"));
    // 0.1^19 would need 19 places, above the 18 allowed, and 100^10 is 10^20, above qint64's
    // maximum of about 9.22 × 10^18.
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, dec("0.1").pow(19));
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, dec("100").pow(10));
    // Negative exponents and places outside 0 to 18 are argument errors, not overflow.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, dec("0.1").pow(-1));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Decimal(1, 19));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Decimal(1, -1));
}

// Decimal needs no application object, so the test runs without one.
QTEST_APPLESS_MAIN(tst_Decimal)
#include "tst_decimal.moc"
