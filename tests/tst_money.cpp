/*
 * Tests Money as a fixed-point amount of ten-thousandths, so raw 125000 is 12,50, read from
 * German-style text where the comma marks decimals and the point groups thousands. Each `_data`
 * slot builds a table of named rows, and the slot of the same name fetches each row and compares
 * results. The tests cover parsing from QString and from UTF-8 bytes, conversion from double, the
 * two cent formats and a read-back check. They also cover the gross, net and VAT-share helpers and
 * the left and right padding helpers.
 */
#include "core/Money.h"

#include <QTest>
#include <cmath>
#include <limits>

// Registers the optional type with Qt's meta-type system, so QTest columns and QFETCH can carry
// "no result" rows as std::nullopt.
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

// Reduces an optional Money to its optional raw count, so QCOMPARE can match failed parses against
// nullopt and successful ones against exact units.
std::optional<qint64> rawOf(const std::optional<Money>& m) {
    return m ? std::optional<qint64>(m->raw()) : std::nullopt;
}

// Parses with the text reader and unwraps with value(), so a text that does not parse throws
// std::bad_optional_access instead of yielding a default amount.
Money m(const char* german) {
    return Money::fromText(QString::fromUtf8(german)).value();
}

// The "smallest" rows use -kMax rather than the qint64 minimum, so the accepted text range is
// symmetric.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

} // namespace

class MoneyTest : public QObject {
    Q_OBJECT
private slots:
    void fromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint64>>("units");
        const std::optional<qint64> none;
        // Expected units are the amount times 10000: 12,50 gives 125000.
        QTest::newRow("comma decimals") << "12,50" << std::optional<qint64>(125000);
        QTest::newRow("whole") << "-7" << std::optional<qint64>(-70000);
        // The point groups thousands: "1.234,5" is 1234,5, which is 12345000 units.
        QTest::newRow("grouped") << "1.234,5" << std::optional<qint64>(12345000);
        // With no comma, the point is still read as grouping: 12.5 becomes 125, not 12,5.
        QTest::newRow("point is grouping, not decimals")
            << "12.5" << std::optional<qint64>(1250000);
        QTest::newRow("blanks and plus") << "  +3,25 " << std::optional<qint64>(32500);
        QTest::newRow("no whole digits") << "-,5" << std::optional<qint64>(-5000);
        QTest::newRow("trailing comma") << "12," << std::optional<qint64>(120000);
        QTest::newRow("minus zero") << "-0,00" << std::optional<qint64>(0);
        // Digits past the fourth decimal round to the nearest unit: 8,403351 gives 84033,51 units,
        // which rounds to 84034.
        QTest::newRow("fifth decimal above half") << "8,403351" << std::optional<qint64>(84034);
        QTest::newRow("fifth decimal below half") << "8,403349" << std::optional<qint64>(84033);
        // An exact half goes to the even neighbour: 123456,5 units becomes 123456, while 123457,5
        // in the next row becomes 123458.
        QTest::newRow("half to even, down") << "12,34565" << std::optional<qint64>(123456);
        QTest::newRow("half to even, up") << "12,34575" << std::optional<qint64>(123458);
        // -1,5 units rounds to the even -2, so halves are rounded symmetrically for negatives.
        QTest::newRow("negative half to even") << "-0,00015" << std::optional<qint64>(-2);
        QTest::newRow("tiny rounds to zero") << "0,000006" << std::optional<qint64>(0);
        // 0,6 of a unit rounds up to 1, while 0,06 in the row above rounds to 0.
        QTest::newRow("six tenths of a unit") << "0,00006" << std::optional<qint64>(1);
        // Either case of e is taken: 1,5E3 is 1500, which is 15000000 units; 125e-2 is 1,25, which
        // is 12500 units.
        QTest::newRow("exponent") << "1,5E3" << std::optional<qint64>(15000000);
        QTest::newRow("negative exponent") << "125e-2" << std::optional<qint64>(12500);
        // Grouping points may appear anywhere in the whole part, and this text is exactly qint64
        // max in units; one unit more, in the "beyond range" row, gives no value.
        QTest::newRow("largest") << "922.337.203.685.477,5807" << std::optional<qint64>(kMax);
        QTest::newRow("smallest") << "-922337203685477,5807" << std::optional<qint64>(-kMax);
        QTest::newRow("long decimals exact")
            << "1,00000000000000000000000001" << std::optional<qint64>(10000);
        QTest::newRow("beyond range") << "922337203685477,5808" << none;
        QTest::newRow("far beyond range") << "1e30" << none;
        // Empty, blank-only, sign-only, non-numeric, doubled separators, inner blanks, trailing
        // symbols and an exponent with no digits all yield nullopt.
        QTest::newRow("empty") << "" << none;
        QTest::newRow("blanks only") << "   " << none;
        QTest::newRow("sign only") << "-" << none;
        QTest::newRow("word") << "abc" << none;
        QTest::newRow("two commas") << "1,2,3" << none;
        QTest::newRow("point after comma") << "1,2.3" << none;
        QTest::newRow("blank inside") << "1 234" << none;
        QTest::newRow("currency sign") << "12€" << none;
        QTest::newRow("bare exponent") << "12e" << none;
    }
    // Compares raw units rather than Money objects, so a mismatch prints plain numbers or nullopt.
    void fromText() {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, units);
        QCOMPARE(rawOf(Money::fromText(text)), units);
    }
    // The UTF-8 reader of stored texts answers exactly as the text reader, on the same table
    // and on the plain forms it reads itself (fourteen whole digits, four decimals).
    void fromUtf8_data() {
        // Reuses every row of the text table and adds rows aimed at the plain stored form, so both
        // readers are checked against one set of expectations.
        fromText_data();
        const std::optional<qint64> none;
        // Fourteen whole digits with four decimals gives 99999999999999,9999, which is
        // 999999999999999999 units; the next row shows fifteen whole digits, still within range.
        QTest::newRow("fourteen whole digits")
            << "99999999999999,9999" << std::optional<qint64>(999999999999999999);
        QTest::newRow("fifteen whole digits")
            << "100000000000000" << std::optional<qint64>(1000000000000000000);
        QTest::newRow("one decimal") << "-0,5" << std::optional<qint64>(-5000);
        QTest::newRow("empty") << "" << none;
        QTest::newRow("minus alone") << "-" << none;
    }
    void fromUtf8() {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, units);
        // The same row goes through both readers, so a difference between them fails even when
        // only one of them is wrong.
        QCOMPARE(rawOf(Money::fromUtf8(text.toUtf8())), units);
        QCOMPARE(rawOf(Money::fromText(text)), units);
    }

    void fromDouble_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<std::optional<qint64>>("units");
        const std::optional<qint64> none;
        // Conversion rounds the double to whole units: 12.5 gives 125000, and -8.40336134 gives
        // -84033,6134 units, which rounds to -84034.
        QTest::newRow("plain") << 12.5 << std::optional<qint64>(125000);
        QTest::newRow("negative") << -8.40336134 << std::optional<qint64>(-84034);
        // Exact halves of a unit (these doubles are exact binary fractions).
        QTest::newRow("exact half to even down") << 0.03125 << std::optional<qint64>(312);
        QTest::newRow("exact half to even up") << 0.09375 << std::optional<qint64>(938);
        QTest::newRow("negative exact half") << -0.03125 << std::optional<qint64>(-312);
        // The double nearest to 0.00005 lies above the half, though value * 10000 rounds to
        // exactly 0.5; the nearest to 0.00025 lies above 2.5 units, to 0.00035 below 3.5.
        QTest::newRow("just above half, product rounds onto it")
            << 0.00005 << std::optional<qint64>(1);
        QTest::newRow("above 2.5 units") << 0.00025 << std::optional<qint64>(3);
        QTest::newRow("below 3.5 units") << 0.00035 << std::optional<qint64>(3);
        // 922337203685477.0 times 10000 is still below qint64 max, while 1e15 in the next row
        // gives 1e19 units, which is out of range.
        QTest::newRow("near the top")
            << 922337203685477.0 << std::optional<qint64>(9223372036854770000);
        QTest::newRow("out of range") << 1e15 << none;
        // Infinity and NaN have no unit count, so both yield nullopt.
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << none;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << none;
    }
    void fromDouble() {
        QFETCH(double, value);
        QFETCH(std::optional<qint64>, units);
        QCOMPARE(rawOf(Money::fromDouble(value)), units);
    }

    // Each row gives raw units, then the expected text with no grouping, then the expected text
    // with points every three whole digits.
    void format_data() {
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("grouped");
        QTest::newRow("zero") << qint64(0) << "0,00"
                              << "0,00";
        // Formatting rounds to cents with the half going away from zero: 123450 units is 1234,50
        // cents, which shows as 12,35.
        QTest::newRow("half a cent up") << qint64(123450) << "12,35"
                                        << "12,35";
        QTest::newRow("negative half a cent away") << qint64(-50) << "-0,01"
                                                   << "-0,01";
        QTest::newRow("below half a cent") << qint64(123449) << "12,34"
                                           << "12,34";
        QTest::newRow("negative whole") << qint64(-70000) << "-7,00"
                                        << "-7,00";
        // -49 units rounds to zero cents and prints with no minus sign.
        QTest::newRow("negative rounding to zero") << qint64(-49) << "0,00"
                                                   << "0,00";
        // Rounding can carry into a new digit: 9999950 units is 999,995, which becomes 1000,00 and
        // is grouped as 1.000,00.
        QTest::newRow("carry into thousands") << qint64(9999950) << "1000,00"
                                              << "1.000,00";
        QTest::newRow("hundreds not grouped") << qint64(1000000) << "100,00"
                                              << "100,00";
        QTest::newRow("millions") << qint64(-12345678910) << "-1234567,89"
                                  << "-1.234.567,89";
        // Both qint64 extremes format without overflow, and the minimum shows the same digits as
        // the maximum with a minus sign.
        QTest::newRow("largest") << kMax << "922337203685477,58"
                                 << "922.337.203.685.477,58";
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "-922337203685477,58"
                                  << "-922.337.203.685.477,58";
    }
    void format() {
        QFETCH(qint64, units);
        QFETCH(QString, plain);
        QFETCH(QString, grouped);
        // fromRaw takes units directly, so these rows test formatting alone, with no parsing
        // involved.
        QCOMPARE(Money::fromRaw(units).format00(), plain);
        QCOMPARE(Money::fromRaw(units).formatGrouped(), grouped);
    }

    void formatReadsBack() {
        // Every amount text written to the data file must read back as the same cents.
        for (qint64 cents : {qint64(0), qint64(1), qint64(-1), qint64(99), qint64(123456789),
                             qint64(-100000000001)}) {
            // Raw values are whole cents times 100, so formatting to two decimals loses nothing
            // and both texts must parse back to the same raw count.
            const Money a = Money::fromRaw(cents * 100);
            QCOMPARE(rawOf(Money::fromText(a.format00())), std::optional<qint64>(a.raw()));
            QCOMPARE(rawOf(Money::fromText(a.formatGrouped())), std::optional<qint64>(a.raw()));
        }
    }

    // All columns are German-style texts, so expected results such as 8,4034 are given to the unit
    // and compared after parsing.
    void vat_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("brutto"); // BruttoAusNetto(amount, rate)
        QTest::addColumn<QString>("netto");  // NettoAusBrutto(amount, rate)
        QTest::addColumn<QString>("mwst");   // MwstAnteil(amount, rate)
        // Gross is the amount times (100 + rate) / 100: 119 at 19 gives 141,61. Net is the amount
        // divided by 1,19, which gives 100, and the share is the difference, 19.
        QTest::newRow("119 at 19") << "119"
                                   << "19"
                                   << "141,61"
                                   << "100"
                                   << "19";
        // 10 / 1,19 = 8,403361…, which rounds to 8,4034; the share is 10 - 8,4034 = 1,5966, so net
        // and share add to the amount exactly.
        QTest::newRow("10 at 19") << "10"
                                  << "19"
                                  << "11,9"
                                  << "8,4034"
                                  << "1,5966";
        QTest::newRow("100 at 7") << "100"
                                  << "7"
                                  << "107"
                                  << "93,4579"
                                  << "6,5421";
        QTest::newRow("100 at 19") << "100"
                                   << "19"
                                   << "119"
                                   << "84,0336"
                                   << "15,9664";
        // A zero rate leaves gross and net equal to the amount and makes the share zero.
        QTest::newRow("rate 0") << "100"
                                << "0"
                                << "100"
                                << "100"
                                << "0";
        QTest::newRow("50 at rate 0") << "50"
                                      << "0"
                                      << "50"
                                      << "50"
                                      << "0";
        QTest::newRow("amount 0") << "0"
                                  << "19"
                                  << "0"
                                  << "0"
                                  << "0";
        QTest::newRow("negative amount") << "-119"
                                         << "19"
                                         << "-141,61"
                                         << "-100"
                                         << "-19";
        // A fractional rate works the same way: 107,7 at 7,7 gives a net of 100 and a share of
        // 7,7, and a gross of 107,7 × 1,077 = 115,9929.
        QTest::newRow("fractional rate") << "107,7"
                                         << "7,7"
                                         << "115,9929"
                                         << "100"
                                         << "7,7";
        // 100 + rate is zero: the factor divides by zero, so the two report 0.
        QTest::newRow("rate -100") << "50"
                                   << "-100"
                                   << "0"
                                   << "0"
                                   << "0";
        // The VAT share beyond the range of Money: the net amount comes back unchanged (the net
        // and the share at this size carry the double steps' own imprecision).
        QTest::newRow("share out of range") << "900000000000000"
                                            << "19"
                                            << "900000000000000"
                                            << "756302521008403,375"
                                            << "143697478991596,625";
    }
    void vat() {
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, brutto);
        QFETCH(QString, netto);
        QFETCH(QString, mwst);
        // The amount and the rate go through the same text reader, and value() throws if a table
        // entry fails to parse. In the "share out of range" row, the expected gross is the amount
        // itself, since 900000000000000 × 1,19 lies above the Money range.
        const Money a = Money::fromText(amount).value();
        const Money r = Money::fromText(rate).value();
        QCOMPARE(BruttoAusNetto(a, r).raw(), Money::fromText(brutto).value().raw());
        QCOMPARE(NettoAusBrutto(a, r).raw(), Money::fromText(netto).value().raw());
        QCOMPARE(MwstAnteil(a, r).raw(), Money::fromText(mwst).value().raw());
    }

    void netAndShareAddUpToGross() {
        // Posting books the share, the entry panel shows the net amount: together they must
        // always give back the gross amount, to the unit.
        for (const char* rate : {"19", "7", "16", "5,5", "0,1"}) {
            // Steps of 137 cents from -20,00 to 2000,00 cover negative values, zero and many
            // different remainders for each rate.
            for (qint64 cents = -2000; cents <= 200000; cents += 137) {
                const Money gross = Money::fromRaw(cents * 100);
                const Money r = m(rate);
                // Adds the net amount and the VAT share as Money and requires the exact raw gross.
                // This holds when the share is computed as the gross minus the net.
                QCOMPARE((NettoAusBrutto(gross, r) + MwstAnteil(gross, r)).raw(), gross.raw());
            }
        }
    }

    void betragAuffuellen() {
        // The blank count depends on the text length as its index: a 3-character text gets 12
        // leading blanks and a 7-character text gets 5. Empty texts and texts of 10 or more
        // characters get none.
        const int blanks[] = {0, 16, 14, 12, 10, 8, 6, 5, 3, 2, 0, 0};
        for (int len = 0; len < int(std::size(blanks)); ++len) {
            const QString text(len, QLatin1Char('9'));
            // Blanks go in front of the text, so digits line up on the right.
            QCOMPARE(BetragAuffuellen(text), QString(blanks[len], QLatin1Char(' ')) + text);
        }
    }

    void bezeichnungAuffuellen() {
        for (int len = 0; len <= 32; ++len) {
            const QString text(len, QLatin1Char('x'));
            // For lengths 1 to 30, the text is followed by 62 - 2·len blanks. Empty texts and
            // longer texts are returned unpadded.
            const int blanks = (len >= 1 && len <= 30) ? 62 - 2 * len : 0;
            QCOMPARE(BezeichnungAuffuellen(text), text + QString(blanks, QLatin1Char(' ')));
        }
        // "Kasse" has 5 characters, so 62 - 10 = 52 blanks follow, for a size of 57.
        QCOMPARE(BezeichnungAuffuellen(QStringLiteral("Kasse")).size(), 5 + 52);
    }
};

// Runs every private slot with no application object; each `_data` slot supplies rows to the slot
// of the same name.
QTEST_APPLESS_MAIN(MoneyTest)
#include "tst_money.moc"
