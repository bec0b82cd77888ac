/*
 * Unit tests for the small helpers the rest of the program relies on: PBKDF2-SHA256 key derivation
 * checked against Qt's own digestor, half-away-from-zero rounding of doubles, path and file
 * helpers, German country names, and the German date text, parser and serial day count. Each slot
 * stands alone. Each data-driven test pairs a _data slot that builds the rows with a slot that
 * QFETCHes them in the same column order. Doubles are compared as 17-digit text through exact().
 * The one slot that changes the default locale sets it back before it ends.
 */
#include "core/GermanFormat.h"
#include "core/LocaleInfo.h"
#include "core/Money.h"
#include "core/Pbkdf2.h"
#include "core/SystemTools.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPasswordDigestor>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

// Registers std::optional<QDate> with the meta-type system so it can serve as a QTest data column
// and be QFETCHed in parseDate.
Q_DECLARE_METATYPE(std::optional<QDate>)

namespace {

// Doubles compared to the last bit, written so that a failure shows both values.
QString exact(double v) {
    // Seventeen significant digits round-trip any double, so equal strings mean equal doubles, and
    // a mismatch prints every digit of both sides.
    return QString::number(v, 'g', 17);
}

} // namespace

class UtilitiesTest : public QObject {
    Q_OBJECT
private slots:
    // The password key derivation gives the same bytes as Qt's own, so stored passwords keep
    // their meaning; one published vector anchors both.
    void pbkdf2_data() {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<int>("length");
        // Sixty-four bytes are two full 32-byte SHA-256 blocks; only the first 16 bytes of this
        // row are also checked against the hex constant below.
        QTest::newRow("one round") << QByteArray("passwd") << QByteArray("salt") << 1 << 64;
        QTest::newRow("stored form") << QByteArray("Mops") << QByteArray(16, '\x5a') << 1000 << 32;
        // Twenty bytes are less than one block, so the key is a cut first block; the password goes
        // in as its UTF-8 bytes.
        QTest::newRow("umlauts, short key")
            << QStringLiteral("Geheimnis-äöü").toUtf8() << QByteArray("s") << 3 << 20;
        // Seventy bytes need three blocks, 32 + 32 + 6, and the empty password checks that a null
        // QByteArray is accepted.
        QTest::newRow("empty password, three blocks") << QByteArray() << QByteArray("x") << 2 << 70;
    }
    void pbkdf2() {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, rounds);
        QFETCH(int, length);
        const QByteArray key = pbkdf2Sha256(password, salt, rounds, length);
        // The length is checked on its own first, so a wrong size is reported before the byte
        // comparison.
        QCOMPARE(key.size(), length);
        QCOMPARE(key, QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, salt,
                                                         rounds, quint64(length)));
        // Only this row has a fixed expected output; the other rows rest on agreement with Qt's
        // derivation.
        if (QTest::currentDataTag() == QByteArrayLiteral("one round"))
            QCOMPARE(key.toHex().left(32), QByteArray("55ac046e56e3089fec1691c22544b605"));
    }

    void round_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        // The doubles of these halves lie a hair below the half; on paper they round up.
        QTest::newRow("2,675") << 2.675 << 2 << 2.68;
        // In doubles 1.005 × 100 is 100.49999999999999, so multiplying, adding a half and flooring
        // would give 1,00, while the row demands 1,01.
        QTest::newRow("1,005") << 1.005 << 2 << 1.01;
        QTest::newRow("0,285") << 0.285 << 2 << 0.29;
        QTest::newRow("1,15 to one place") << 1.15 << 1 << 1.2;
        // Negative values also round away from zero, mirroring the positive 1,005 row.
        QTest::newRow("negative half away from zero") << -1.005 << 2 << -1.01;
        // 0.125 is exact in binary, so a true half goes up to 0,13, not to the even 0,12.
        QTest::newRow("exact half") << 0.125 << 2 << 0.13;
        // Whole-number halves also go away from zero: 2,5 gives 3 and −2,5 gives −3, not 2 and −2.
        QTest::newRow("whole half") << 2.5 << 0 << 3.0;
        QTest::newRow("negative whole half") << -2.5 << 0 << -3.0;
        QTest::newRow("below half") << 84.0336 << 2 << 84.03;
        // The carry runs into a new digit: 999999,995 becomes 1000000 exactly.
        QTest::newRow("carry through nines") << 999999.995 << 2 << 1000000.0;
        QTest::newRow("trailing zero dropped") << 8.4034 << 2 << 8.4;
        QTest::newRow("already short") << 12.5 << 2 << 12.5;
        // 0,0049 stays below half a cent and drops to zero; 0,005 on the next row reaches it and
        // gives 0,01.
        QTest::newRow("tiny") << 0.0049 << 2 << 0.0;
        QTest::newRow("tiny half") << 0.005 << 2 << 0.01;
        QTest::newRow("far below") << 1e-9 << 2 << 0.0;
        // 1e20 has no fraction to lose, and the result must come back as the very same double.
        QTest::newRow("large") << 1e20 << 2 << 1e20;
        QTest::newRow("no places") << 123.456 << 0 << 123.0;
        // A negative count is handled like zero places, not as rounding to tens.
        QTest::newRow("negative places count as none") << 123.456 << -1 << 123.0;
    }
    void round() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        QCOMPARE(exact(SystemTools().Round(value, decimals)), exact(expected));
    }

    void roundGivesNoNegativeZero() {
        // −0,004 rounds to zero, and the sign bit must be clear so that text built from the result
        // cannot read −0.
        const double r = SystemTools().Round(-0.004, 2);
        QCOMPARE(r, 0.0);
        QVERIFY(!std::signbit(r));
        // NaN passes through as NaN rather than turning into a number.
        QVERIFY(std::isnan(SystemTools().Round(std::nan(""), 2)));
    }

    void roundOfNetAmounts_data() {
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<double>("net");
        // The entry panel shows the net amount of a gross amount rounded to cents.
        QTest::newRow("119 at 19") << "119"
                                   << "19" << 100.0;
        // 100 / 1,19 is 84,0336…, rounded to 84,03; 10 / 1,19 on the next row is 8,4034…, giving
        // 8,4.
        QTest::newRow("100 at 19") << "100"
                                   << "19" << 84.03;
        QTest::newRow("10 at 19") << "10"
                                  << "19" << 8.4;
        // 0,06 / 1,07 is 0,0561, above the half cent, so it rounds up to 0,06.
        QTest::newRow("0,06 at 7: 0,0561") << "0,06"
                                           << "7" << 0.06;
    }
    void roundOfNetAmounts() {
        QFETCH(QString, gross);
        QFETCH(QString, rate);
        QFETCH(double, net);
        // Both texts use the decimal comma, and value() relies on each of them parsing.
        const Money n =
            NettoAusBrutto(Money::fromText(gross).value(), Money::fromText(rate).value());
        QCOMPARE(exact(SystemTools().Round(n.toDouble(), 2)), exact(net));
    }

    void paths() {
        const SystemTools t;
        // A path ends in exactly one slash: a run of slashes collapses to one, the root stays "/",
        // and an empty path stays empty rather than becoming "/".
        QCOMPARE(t.PathWithTrailingSeparator(QStringLiteral("/opt/belvix")),
                 QStringLiteral("/opt/belvix/"));
        QCOMPARE(t.PathWithTrailingSeparator(QStringLiteral("/opt/belvix/")),
                 QStringLiteral("/opt/belvix/"));
        QCOMPARE(t.PathWithTrailingSeparator(QStringLiteral("/opt/belvix//")),
                 QStringLiteral("/opt/belvix/"));
        QCOMPARE(t.PathWithTrailingSeparator(QStringLiteral("/")), QStringLiteral("/"));
        QCOMPARE(t.PathWithTrailingSeparator(QString()), QString());
    }

    void fileExists() {
        // QTemporaryDir removes the folder and the file in it when it leaves scope.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("RiDu.lgr"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const SystemTools t;
        QVERIFY(t.FileExists(file));
        // A folder path never counts as a file.
        QVERIFY(!t.FileExists(dir.path())); // a folder is no file
        QVERIFY(!t.FileExists(dir.filePath(QStringLiteral("fehlt.lgr"))));
        // An empty path is never an existing file.
        QVERIFY(!t.FileExists(QString()));
    }

    void registryIsEmpty() {
        // RegistryText answers with an empty string for this key and value name in the
        // local-machine hive, and the test pins that empty answer.
        QCOMPARE(SystemTools().RegistryText(SystemTools::HKEY_LOCAL_MACHINE,
                                            QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\"
                                                           "CurrentVersion\\"),
                                            QStringLiteral("ProductName")),
                 QString());
    }

    void countryNames_data() {
        QTest::addColumn<int>("territory");
        QTest::addColumn<QString>("name");
        QTest::newRow("DE") << int(QLocale::Germany) << "Deutschland";
        QTest::newRow("AT") << int(QLocale::Austria) << "Österreich";
        QTest::newRow("CH") << int(QLocale::Switzerland) << "Schweiz";
        QTest::newRow("GB") << int(QLocale::UnitedKingdom) << "Vereinigtes Königreich";
        // A territory outside the German table falls back to a non-German name, here "Kenya".
        QTest::newRow("not in the table") << int(QLocale::Kenya) << "Kenya";
        // AnyTerritory gives "Unbekannt", which keeps the name from ever being empty.
        QTest::newRow("no country") << int(QLocale::AnyTerritory) << "Unbekannt";
    }
    void countryNames() {
        QFETCH(int, territory);
        QFETCH(QString, name);
        QCOMPARE(LocaleInfo::germanName(QLocale::Territory(territory)), name);
    }

    void countryOfTheSystem() {
        // Whatever the machine's locale is, CountryName must equal the German name of the system
        // territory, so the test holds on any machine.
        const QString name = LocaleInfo().CountryName();
        QVERIFY(!name.isEmpty());
        QCOMPARE(name, LocaleInfo::germanName(QLocale::system().territory()));
    }

    void dateTextIgnoresLocale() {
        // A default-constructed QLocale copies the current default, which is restored after the
        // loop so later slots see the original locale.
        const QLocale saved;
        for (const auto& l : {QLocale(QLocale::English, QLocale::UnitedStates),
                              QLocale(QLocale::Japanese, QLocale::Japan),
                              QLocale(QLocale::Arabic, QLocale::Egypt)}) {
            QLocale::setDefault(l);
            // Day and month keep their leading zeros and the dots stay, whatever the default
            // locale's own format or digits.
            QCOMPARE(GermanFormat::dateText(QDate(2026, 3, 5)), QStringLiteral("05.03.2026"));
        }
        QLocale::setDefault(saved);
        // Years below 1000 are padded to four digits; an invalid QDate gives an empty string.
        QCOMPARE(GermanFormat::dateText(QDate(999, 12, 1)), QStringLiteral("01.12.0999"));
        QCOMPARE(GermanFormat::dateText(QDate()), QString());
    }

    void parseDate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QDate>>("date");
        const std::optional<QDate> none;
        QTest::newRow("full") << "11.12.2026" << std::optional<QDate>(QDate(2026, 12, 11));
        // Day and month may have one digit, and blanks around the text are allowed, but a blank
        // inside it is not.
        QTest::newRow("short parts") << "5.3.2026" << std::optional<QDate>(QDate(2026, 3, 5));
        QTest::newRow("blanks around") << " 05.03.2026 " << std::optional<QDate>(QDate(2026, 3, 5));
        // Two-digit years split here: 26 lands in 2026 and 30 in 1930, so the century cut lies
        // between them; 27 to 29 are not pinned.
        QTest::newRow("two-digit year 26") << "05.03.26" << std::optional<QDate>(QDate(2026, 3, 5));
        QTest::newRow("two-digit year 30") << "05.03.30" << std::optional<QDate>(QDate(1930, 3, 5));
        QTest::newRow("leap day") << "29.02.2028" << std::optional<QDate>(QDate(2028, 2, 29));
        // The date must exist: 29 February only in a leap year, no 31 February and no month 13.
        QTest::newRow("no leap day") << "29.02.2027" << none;
        QTest::newRow("31 February") << "31.02.2026" << none;
        QTest::newRow("month 13") << "01.13.2026" << none;
        QTest::newRow("two parts") << "11.12" << none;
        QTest::newRow("sign") << "+1.1.2026" << none;
        QTest::newRow("inner blank") << "1. 1.2026" << none;
        // The year has two or four digits; three or five are refused rather than padded or cut.
        QTest::newRow("three-digit year") << "1.1.202" << none;
        QTest::newRow("five-digit year") << "1.1.20260" << none;
        QTest::newRow("other separator") << "05-03-2026" << none;
        QTest::newRow("empty") << "" << none;
    }
    void parseDate() {
        QFETCH(QString, text);
        QFETCH(std::optional<QDate>, date);
        QCOMPARE(GermanFormat::parseDate(text), date);
    }

    void serialDay() {
        // Days count from 30.12.1899 as day 0. It is 2 days to 1 January 1900, 31 more to 1
        // February and 28 more to 1 March, 61 in all, so 1900 gets no 29 February.
        QCOMPARE(GermanFormat::serialDay(QDate(1899, 12, 30)), qint64(0));
        QCOMPARE(GermanFormat::serialDay(QDate(1900, 3, 1)), qint64(61));
        QCOMPARE(GermanFormat::serialDay(QDate(2026, 12, 11)), qint64(46367));
    }
};

// The tests run without a QApplication, since none of these helpers opens a widget.
QTEST_APPLESS_MAIN(UtilitiesTest)
#include "tst_utilities.moc"
