/*
 * Tests the VAT return in two ways: through the panel, with its account grids, its period lists
 * and its collected, paid and difference boxes with their closing sentence, and through
 * VatReturn::compute run straight on month or period statements. PanelUnderTest wraps the panel
 * harness, picks an entry in one of the two period lists, and reads the three boxes and the info
 * label as one list. periodFixture writes bookings that each test one period rule, with today
 * fixed at 11.12.2026 by default. The tax share is taken out of the gross amount at the booking's
 * rate, and a negative difference means money owed to the tax office.
 */
#include "core/clsDatabase.h"
#include "evaluations/VatReturn.h"
#include "mainwindow/FlexGrid.h"
#include "support/BookingRow.h"
#include "support/PanelHarness.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// A booking straight into the data file: date, gross amount, rate, income and expense flag.
void insert(TestEnv& env, const QString& date, const QString& amount, const QString& rate,
            const QString& eingang, const QString& ausgang, const QString& buchen = "1") {
    // Fields not given keep insertBooking's defaults; buchen is "1" unless a caller passes
    // otherwise, as the unposted fixture row does.
    insertBooking(env, {.date = date,
                        .amount = amount,
                        .rate = rate,
                        .buchen = buchen,
                        .eingang = eingang,
                        .ausgang = ausgang});
}

struct PanelUnderTest : PanelHarness {
    // The clock defaults to TestEnv::defaultNow; decemberInJanuaryIsThisYear passes another date
    // to move the current year.
    explicit PanelUnderTest(const QDateTime& now = TestEnv::defaultNow())
        : PanelHarness(makeVatReturnPanel, 4, QString(), now) {}
    void choose(const char* comboName, const QString& entry) {
        // periods reads the boxes right after this call, so picking an entry must leave the result
        // already shown.
        pick(find<QComboBox>(comboName), entry);
    }
    // txtUSTE, txtUSTA, txtUSTD and the sentence.
    QStringList result() {
        // An empty box means no amount of that kind in the period, which the tests tell apart from
        // 0,00.
        return {find<QLineEdit>("txtUSTE")->text(), find<QLineEdit>("txtUSTA")->text(),
                find<QLineEdit>("txtUSTD")->text(), find<QLabel>("lblInfoText")->text()};
    }
};

QString refund(const QString& amount) {
    // The amount goes in without a sign, and this sentence also covers a difference of exactly
    // 0,00.
    return QStringLiteral("Sie bekommen vom Finanzamt ") + amount +
           QStringLiteral(" Euro zurückerstattet.");
}

QString owed(const QString& amount) {
    return QStringLiteral("Das Finanzamt bekommt von Ihnen ") + amount + QStringLiteral(" Euro.");
}

// Fixture of the period cases (today is 11.12.2026).
void periodFixture(TestEnv& env) {
    // 119,00 at 19 holds 19,00 tax and 107,00 at 7 holds 7,00: last year counts both, 26,00, while
    // its fourth quarter counts only the first.
    insert(env, "15.10.2025", "119,00", "19", "1", "0");      // Q4 of last year
    insert(env, "30.09.2025", "107,00", "7", "1", "0");       // last year, before Q4
    insert(env, "31.03.2026", "238,00", "19", "1", "0");      // Q1
    insert(env, "01.04.2026", "10,00", "7", "0", "1");        // Q2 expense: 0,6542
    insert(env, "02.04.2026", "500,00", "0", "1", "0");       // rate 0 never counts
    insert(env, "03.04.2026", "119,00", "19", "1", "0", "0"); // unposted counts
    insert(env, "10.07.2026", "119,00", "19", "1", "1");      // both flags: counts twice
    // 1190,00 at 19 holds 190,00 tax and the 357,00 expense holds 57,00, so the fourth quarter
    // ends at −133,00.
    insert(env, "01.10.2026", "1190,00", "19", "1", "0");     // Q4
    insert(env, "31.12.2026", "357,00", "19", "0", "1");      // Q4 expense
    insert(env, "20.11.2026", "99,00", "19", "0", "0");       // neither: never counts
}

} // namespace

class VatReturnTest : public QObject {
    Q_OBJECT
private slots:
    void fillShowsAccountsAndPeriodLists() {
        PanelUnderTest p;
        // Account 1200 gets new opening and current amounts, and the extra account 900 has the
        // bare balance text "-3".
        p.env.exec(
            "UPDATE tbKonten SET Anfangsbestand = '1500', Stand = '1234,5' WHERE KontoNr = 1200");
        p.env.exec("INSERT INTO tbKonten VALUES(900, 'Vorne', '0,00', '-3')");
        // Both grids already sit inside their group boxes before fill runs.
        QVERIFY(p.find<QGroupBox>("Frame6")->findChild<FlexGrid*>("vsFG3"));
        QVERIFY(p.find<QGroupBox>("Frame5")->findChild<FlexGrid*>("vsFG2"));
        QCOMPARE(p.find<QLabel>("lblInfoText")->text(), QStringLiteral("Info-Text:"));
        QVERIFY(p.fill());
        auto* opening = p.find<FlexGrid>("vsFG3");
        auto* balance = p.find<FlexGrid>("vsFG2");
        // Twelve rows, including the new account 900, and three columns: number, name and balance.
        QCOMPARE(balance->rows(), 12);
        QCOMPARE(balance->cols(), 3);
        // Numeric order: 900 before 1000.
        QCOMPARE(balance->textMatrix(0, 0), QStringLiteral("900"));
        // Amounts show two decimals with a comma: "-3" becomes -3,00 and "1234,5" becomes 1234,50.
        QCOMPARE(balance->textMatrix(0, 2), QStringLiteral("-3,00"));
        QCOMPARE(balance->textMatrix(2, 0), QStringLiteral("1200"));
        QCOMPARE(balance->textMatrix(2, 1), QStringLiteral("Bank"));
        QCOMPARE(balance->textMatrix(2, 2), QStringLiteral("1234,50"));
        // The opening grid shows the Anfangsbestand of the same account, 1500,00.
        QCOMPARE(opening->textMatrix(2, 2), QStringLiteral("1500,00"));

        auto* quarter = p.find<QComboBox>("cmbUSTZeitraum");
        auto* month = p.find<QComboBox>("cmbUSTMonat");
        // Seven period entries and twelve month entries, 01 to 12.
        QCOMPARE(quarter->count(), 7);
        QCOMPARE(quarter->itemText(2), QStringLiteral("04.Quartal vorigen Jahres"));
        QCOMPARE(month->count(), 12);
        QCOMPARE(month->itemText(0), QStringLiteral("01"));
        QCOMPARE(month->itemText(11), QStringLiteral("12"));
        QVERIFY(p.fill()); // refilling does not double the lists
        QCOMPARE(quarter->count(), 7);
        QCOMPARE(month->count(), 12);
    }

    void periods_data() {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("last year")
            << "cmbUSTZeitraum"
            << "Voriges Jahr" << QStringList{"26,00", "", "-26,00", owed("26,00")};
        QTest::newRow("Q4 last year")
            << "cmbUSTZeitraum"
            << "04.Quartal vorigen Jahres" << QStringList{"19,00", "", "-19,00", owed("19,00")};
        QTest::newRow("Q1 holds 31 March")
            << "cmbUSTZeitraum"
            << "01.Quartal dieses Jahres" << QStringList{"38,00", "", "-38,00", owed("38,00")};
        // The unposted 119,00 counts 19,00. The 10,00 expense at 7 holds 0,6542, shown as 0,65. 19
        // − 0,6542 is 18,3458, so 18,35 is owed. The 500,00 at rate 0 adds nothing.
        QTest::newRow("Q2 unposted, rate 0")
            << "cmbUSTZeitraum"
            << "02.Quartal dieses Jahres" << QStringList{"19,00", "0,65", "-18,35", owed("18,35")};
        // The booking with both flags counts once as collected and once as paid, so the difference
        // is zero and the refund sentence is used.
        QTest::newRow("Q3 both flags")
            << "cmbUSTZeitraum"
            << "03.Quartal dieses Jahres" << QStringList{"19,00", "19,00", "0,00", refund("0,00")};
        QTest::newRow("Q4 October to December")
            << "cmbUSTZeitraum"
            << "04.Quartal dieses Jahres"
            << QStringList{"190,00", "57,00", "-133,00", owed("133,00")};
        QTest::newRow("March") << "cmbUSTMonat"
                               << "03" << QStringList{"38,00", "", "-38,00", owed("38,00")};
        QTest::newRow("April") << "cmbUSTMonat"
                               << "04" << QStringList{"19,00", "0,65", "-18,35", owed("18,35")};
        // December has only the 31.12 expense: the collected box stays empty, and the positive
        // 57,00 is a refund.
        QTest::newRow("only expenses: refund")
            << "cmbUSTMonat"
            << "12" << QStringList{"", "57,00", "57,00", refund("57,00")};
        // May has no bookings, so only the difference shows a value, 0,00.
        QTest::newRow("empty month") << "cmbUSTMonat"
                                     << "05" << QStringList{"", "", "0,00", refund("0,00")};
    }

    void periods() {
        QFETCH(QString, combo);
        QFETCH(QString, entry);
        QFETCH(QStringList, expected);
        PanelUnderTest p;
        periodFixture(p.env);
        QVERIFY(p.fill());
        p.choose(qPrintable(combo), entry);
        QCOMPARE(p.result(), expected);
        // No message box is opened for any listed entry.
        QCOMPARE(p.env.dialogs().calls().size(), 0);
    }

    // A new choice empties the boxes first, and the other list keeps its text.
    void choiceReplacesTheLastResult() {
        PanelUnderTest p;
        periodFixture(p.env);
        QVERIFY(p.fill());
        p.choose("cmbUSTZeitraum", "04.Quartal dieses Jahres");
        p.choose("cmbUSTMonat", "05");
        // The month's empty result replaces the quarter's 190,00 and 57,00 rather than adding to
        // them.
        QCOMPARE(p.result(), (QStringList{"", "", "0,00", refund("0,00")}));
        QCOMPARE(p.find<QComboBox>("cmbUSTZeitraum")->currentText(),
                 QStringLiteral("04.Quartal dieses Jahres"));
    }

    // December in January is the current, still empty December, not last year's.
    void decemberInJanuaryIsThisYear() {
        // Today is 15.01.2027, so month 12 means December 2027, and the December 2026 booking
        // falls outside it.
        PanelUnderTest p(QDateTime(QDate(2027, 1, 15), QTime(9, 0)));
        insert(p.env, "15.12.2026", "119,00", "19", "1", "0");
        QVERIFY(p.fill());
        p.choose("cmbUSTMonat", "12");
        QCOMPARE(p.result(), (QStringList{"", "", "0,00", refund("0,00")}));
    }

    // "Voriges Jahr" tests the rate with "<>": a rate text that sorts below "0" counts there
    // but not in a quarter of the same year.
    void lastYearTestsRateWithUnequal() {
        TestEnv env;
        insert(env, "15.10.2025", "119,00", "-19", "1", "0");
        clsDatabase db;
        const auto year = VatReturn::compute(
            db, *VatReturn::periodStatements(QStringLiteral("Voriges Jahr"), 2026));
        const auto quarter = VatReturn::compute(
            db, *VatReturn::periodStatements(QStringLiteral("04.Quartal vorigen Jahres"), 2026));
        QVERIFY(!year.failed);
        QVERIFY(!year.collectedText.isEmpty());
        // An empty collectedText is what a period with nothing collected shows as well.
        QCOMPARE(quarter.collectedText, QString());
    }

    void workedExample_data() {
        QTest::addColumn<QString>("collectedGross");
        QTest::addColumn<QString>("paidGross");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<QString>("sentence");
        // 1190,00 and 238,00 at 19 hold 190,00 and 38,00 tax: 38 − 190 is −152, which is owed.
        QTest::newRow("owed") << "1190,00"
                              << "238,00"
                              << "-152,00"
                              << "Das Finanzamt bekommt von Ihnen 152,00 Euro.";
        // 119,00 and 357,00 hold 19,00 and 57,00: 57 − 19 is 38, which is refunded.
        QTest::newRow("refund") << "119,00"
                                << "357,00"
                                << "38,00"
                                << "Sie bekommen vom Finanzamt 38,00 Euro zurückerstattet.";
    }

    void workedExample() {
        QFETCH(QString, collectedGross);
        QFETCH(QString, paidGross);
        QFETCH(QString, difference);
        QFETCH(QString, sentence);
        TestEnv env;
        insert(env, "10.02.2026", collectedGross, "19", "1", "0");
        insert(env, "11.02.2026", paidGross, "19", "0", "1");
        clsDatabase db;
        // monthStatements takes the two-digit month entry and the year.
        const auto r =
            VatReturn::compute(db, *VatReturn::monthStatements(QStringLiteral("02"), 2026));
        QCOMPARE(r.differenceText, difference);
        QCOMPARE(r.infoText, sentence);
    }

    // Shares are summed at full precision: twelve months of 1,5966 each add up to the year's
    // 19,1592 (shown 19,16), not to twelve times the rounded 1,60.
    void twelveMonthsAddUpToTheYear() {
        TestEnv env;
        for (int m = 1; m <= 12; ++m) {
            // Month numbers are padded to two digits, giving 15.01.2026 through 15.12.2026.
            const QString date = QStringLiteral("15.%1.2026").arg(m, 2, 10, QLatin1Char('0'));
            insert(env, date, "10,00", "19", "1", "0");
            // Each month collects 1,5966 from 10,00 at 19 and pays 0,6542 from 10,00 at 7.
            insert(env, date, "10,00", "7", "0", "1");
        }
        clsDatabase db;
        Money collected, paid;
        for (const QString& month : VatReturn::monthEntries()) {
            const auto r = VatReturn::compute(db, *VatReturn::monthStatements(month, 2026));
            // Raw units carry four decimal places: 15966 is 1,5966, shown rounded as 1,60.
            QCOMPARE(r.collected.raw(), 15966);
            QCOMPARE(r.collectedText, QStringLiteral("1,60"));
            collected += r.collected;
            paid += r.paid;
        }
        const auto year = VatReturn::compute(
            db, *VatReturn::periodStatements(QStringLiteral("Dieses Jahr"), 2026));
        // Money sums keep all four places, so the twelve months add up to exactly the year's
        // figures.
        QCOMPARE(year.collected, collected);
        QCOMPARE(year.paid, paid);
        QCOMPARE(year.collectedText, QStringLiteral("19,16"));
        // Twelve times 0,6542 is 7,8504, shown as 7,85.
        QCOMPARE(year.paidText, QStringLiteral("7,85"));
    }

    void unknownEntriesHaveNoStatements() {
        // A month entry needs two digits between 01 and 12, and a quarter past the fourth is
        // refused.
        QVERIFY(!VatReturn::monthStatements(QStringLiteral("1"), 2026));
        QVERIFY(!VatReturn::monthStatements(QStringLiteral("13"), 2026));
        QVERIFY(!VatReturn::periodStatements(QStringLiteral("05.Quartal dieses Jahres"), 2026));
    }
};

QTEST_MAIN(VatReturnTest)
#include "tst_vat_return.moc"
