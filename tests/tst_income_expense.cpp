/*
 * Tests the income/expense panel and the IncomeExpense functions behind it. Bookings are inserted
 * with flags for income, expense or neither, and a PanelHarness builds the panel and fills it. The
 * tests then check the grid's rows, colours and formatting, the period list, and the three total
 * boxes after a period is chosen. The last tests call IncomeExpense::computeTotals and
 * periodStatement directly to check rounding and the rejection of unknown period names.
 */
#include "core/clsDatabase.h"
#include "evaluations/IncomeExpense.h"
#include "mainwindow/FlexGrid.h"
#include "support/BookingRow.h"
#include "support/PanelHarness.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The bookings of these tests run from 1000 to 8400 and carry the memo "Test".
BookingRow booking(const QString& date, const QString& amount) {
    // Designated initialisers set only these fields; every other field keeps its default from
    // BookingRow.
    return {.date = date,
            .amount = amount,
            .kontoAusgang = QStringLiteral("1000"),
            .kontoEingang = QStringLiteral("8400"),
            .memo = QStringLiteral("Test")};
}

BookingRow income(const QString& date, const QString& amount) {
    BookingRow b = booking(date, amount);
    b.eingang = QStringLiteral("1");
    return b;
}

BookingRow expense(const QString& date, const QString& amount) {
    BookingRow b = booking(date, amount);
    b.ausgang = QStringLiteral("1");
    return b;
}

// The panel in a frame of its own, as the main window would hold it.
struct PanelUnderTest : PanelHarness {
    // The harness builds the panel from makeIncomeExpensePanel, and find<T> looks up its widgets
    // by object name.
    PanelUnderTest() : PanelHarness(makeIncomeExpensePanel, 3) {}
    FlexGrid* grid() { return find<FlexGrid>("vsFG"); }
    QComboBox* period() { return find<QComboBox>("cmbZeitAuswahl"); }
    QString text(const char* name) { return find<QLineEdit>(name)->text(); }
    // The user picks an entry of the period list.
    void choose(const QString& entry) { pick(period(), entry); }
    QStringList totals() { return {text("txtETotal"), text("txtATotal"), text("txtDifferenz")}; }
};

} // namespace

class IncomeExpenseTest : public QObject {
    Q_OBJECT
private slots:
    void controlsExist() {
        PanelUnderTest p;
        for (const char* name : {"vsFG", "Label16", "cmbZeitAuswahl", "txtETotal", "txtATotal",
                                 "txtDifferenz", "cmdExportieren"})
            QVERIFY2(p.find<QWidget>(name), name);
        auto* button = p.find<QPushButton>("cmdExportieren");
        QCOMPARE(button->text(), QStringLiteral("Exportieren"));
        QCOMPARE(button->toolTip(),
                 QStringLiteral("Tabellen-Einträge exportieren in ein EXCEL-Tabellen-Format"));
        // The grid has six columns: ID, date, memo, amount and then the two account numbers, in
        // the order checked below.
        QCOMPARE(p.grid()->cols(), 6);
    }

    // Posted income and every expense, posted or not; newest first; unposted income and
    // bookings of neither kind stay out.
    void listHoldsPostedIncomeAndEveryExpense() {
        PanelUnderTest p;
        // The trailing numbers are the IDs the bookings receive in insertion order.
        insertBooking(p.env, income(QStringLiteral("05.01.2026"), QStringLiteral("100,5"))); // 1
        BookingRow unpostedIncome = income(QStringLiteral("06.01.2026"), QStringLiteral("50,00"));
        unpostedIncome.buchen = QStringLiteral("0");
        insertBooking(p.env, unpostedIncome); // 2
        BookingRow unpostedExpense = expense(QStringLiteral("07.01.2026"), QStringLiteral("20"));
        unpostedExpense.buchen = QStringLiteral("0");
        insertBooking(p.env, unpostedExpense); // 3
        insertBooking(p.env,
                      booking(QStringLiteral("08.01.2026"), QStringLiteral("9,99"))); // 4 neither
        BookingRow both = income(QStringLiteral("09.01.2026"), QStringLiteral("30,00"));
        both.ausgang = QStringLiteral("1");
        insertBooking(p.env, both);                                                        // 5
        insertBooking(p.env, expense(QStringLiteral("10.01.2026"), QStringLiteral("-7"))); // 6

        // The list keeps 1, 3, 5 and 6 and drops 2 (unposted income) and 4 (neither flag). Sorted
        // by date with the newest first, that gives 6, 5, 3, 1.
        QVERIFY(p.fill());
        FlexGrid* g = p.grid();
        QCOMPARE(g->rows(), 4);
        QStringList ids;
        for (int r = 0; r < g->rows(); ++r)
            ids << g->textMatrix(r, 0);
        QCOMPARE(ids, (QStringList{"6", "5", "3", "1"}));

        // Column 0 is coloured red for expenses and green for income, and it is the only bold
        // column.
        const QColor red(255, 0, 0), green(0, 255, 0);
        QCOMPARE(g->cellBackColor(0, 0), red);
        QCOMPARE(g->cellBackColor(1, 0), green); // both flags: green wins
        QCOMPARE(g->cellBackColor(2, 0), red);
        QCOMPARE(g->cellBackColor(3, 0), green);
        for (int r = 0; r < 4; ++r)
            QVERIFY(g->cellBold(r, 0));
        QVERIFY(!g->cellBold(0, 1));

        QCOMPARE(g->textMatrix(3, 1), QStringLiteral("05.01.2026"));
        QCOMPARE(g->textMatrix(3, 2), QStringLiteral("Test"));
        // Amounts are shown with two decimals: "100,5" becomes "100,50" and "-7" becomes "-7,00".
        QCOMPARE(g->textMatrix(3, 3), QStringLiteral("100,50"));
        QCOMPARE(g->textMatrix(0, 3), QStringLiteral("-7,00"));
        QCOMPARE(g->textMatrix(3, 4), QStringLiteral("8400"));
        QCOMPARE(g->textMatrix(3, 5), QStringLiteral("1000"));

        // The seven period entries run from "Voriges Jahr" at index 0 to the fourth quarter of
        // this year at index 6.
        QCOMPARE(p.period()->count(), 7);
        QCOMPARE(p.period()->itemText(0), QStringLiteral("Voriges Jahr"));
        QCOMPARE(p.period()->itemText(6), QStringLiteral("04.Quartal dieses Jahres"));
    }

    void emptyTableClearsGridAndStillListsPeriods() {
        PanelUnderTest p;
        insertBooking(p.env, expense(QStringLiteral("10.01.2026"), QStringLiteral("7")));
        QVERIFY(p.fill());
        QCOMPARE(p.grid()->textMatrix(0, 0), QStringLiteral("1"));
        // After the delete, the next fill must empty the grid's first cell and clear its colour.
        p.env.exec(QStringLiteral("DELETE FROM tbBuchungen"));
        QVERIFY(p.fill()); // a second fill must not add the period entries twice
        QCOMPARE(p.grid()->textMatrix(0, 0), QString());
        QVERIFY(!p.grid()->cellBackColor(0, 0).isValid());
        QCOMPARE(p.period()->count(), 7);
    }

    void periodTotals_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("expected");
        // This year's income is 0,25 + 1000,00 + 300,00 + 50,00 = 1350,25. The expense of 1500,00
        // makes the difference -149,75. The 999,00 of neither kind is not counted.
        QTest::newRow("this year") << "Dieses Jahr" << QStringList{"1350,25", "1500,00", "-149,75"};
        QTest::newRow("Q1 holds 31 March")
            << "01.Quartal dieses Jahres" << QStringList{"1000,25", "0,00", "1000,25"};
        QTest::newRow("Q2 starts 1 April")
            << "02.Quartal dieses Jahres" << QStringList{"300,00", "0,00", "300,00"};
        QTest::newRow("Q3 only neither")
            << "03.Quartal dieses Jahres" << QStringList{"0,00", "0,00", "0,00"};
        QTest::newRow("Q4 negative difference")
            << "04.Quartal dieses Jahres" << QStringList{"50,00", "1500,00", "-1450,00"};
        QTest::newRow("previous year") << "Voriges Jahr" << QStringList{"200,00", "0,00", "200,00"};
        QTest::newRow("Q4 previous year holds 1 October")
            << "04.Quartal vorigen Jahres" << QStringList{"120,00", "0,00", "120,00"};
    }

    void periodTotals() {
        QFETCH(QString, entry);
        QFETCH(QStringList, expected);
        PanelUnderTest p;
        insertBooking(p.env, income(QStringLiteral("30.09.2025"), QStringLiteral("80,00")));
        insertBooking(p.env, income(QStringLiteral("01.10.2025"), QStringLiteral("120,00")));
        insertBooking(p.env, income(QStringLiteral("01.01.2026"), QStringLiteral("0,25")));
        BookingRow unposted = income(QStringLiteral("31.03.2026"), QStringLiteral("1000,00"));
        // An unposted income is left out of the list but still counted in the totals.
        unposted.buchen = QStringLiteral("0"); // counts all the same
        insertBooking(p.env, unposted);
        insertBooking(p.env, income(QStringLiteral("01.04.2026"), QStringLiteral("300,00")));
        insertBooking(p.env,
                      booking(QStringLiteral("15.08.2026"), QStringLiteral("999,00"))); // neither
        BookingRow both = income(QStringLiteral("01.10.2026"), QStringLiteral("50,00"));
        both.ausgang = QStringLiteral("1"); // counts as income only
        insertBooking(p.env, both);
        insertBooking(p.env, expense(QStringLiteral("31.12.2026"), QStringLiteral("1500")));

        // The period boxes are filled when an entry is chosen, after fill has built the list.
        QVERIFY(p.fill());
        p.choose(entry);
        QCOMPARE(p.totals(), expected);
        // Choosing a period opens no dialog.
        QCOMPARE(p.env.dialogs().calls().size(), 0);
    }

    // Without any booking in the period the boxes are emptied, even after an earlier result.
    void emptyPeriodEmptiesTheBoxes() {
        PanelUnderTest p;
        insertBooking(p.env, income(QStringLiteral("01.02.2026"), QStringLiteral("10,00")));
        QVERIFY(p.fill());
        p.choose(QStringLiteral("01.Quartal dieses Jahres"));
        QCOMPARE(p.totals(), (QStringList{"10,00", "0,00", "10,00"}));
        p.choose(QStringLiteral("02.Quartal dieses Jahres"));
        // Empty boxes differ from "0,00": the third quarter in periodTotals has a booking of
        // neither kind and shows zeros, while here the period has no booking at all.
        QCOMPARE(p.totals(), (QStringList{"", "", ""}));
    }

    // Totals are kept at full precision and rounded only for display.
    void totalsRoundOnlyAtTheEnd() {
        TestEnv env;
        for (int i = 0; i < 3; ++i)
            insertBooking(env, income(QStringLiteral("02.02.2026"), QStringLiteral("0,005")));
        clsDatabase db;
        // periodStatement returns an optional-like value, dereferenced here for a known entry and
        // the year 2026.
        const auto t = IncomeExpense::computeTotals(
            db, *IncomeExpense::periodStatement(QStringLiteral("Dieses Jahr"), 2026));
        // 3 × 0,005 = 0,015, held as 150, which is four decimal places. Rounded once, it shows
        // "0,02"; rounding each 0,005 to 0,01 first would give "0,03".
        QCOMPARE(t.income.raw(), 150);
        QCOMPARE(t.incomeText, QStringLiteral("0,02"));
    }

    void unknownEntryHasNoStatement() {
        // Only the fixed entry names give a statement; any other text, even one starting with a
        // valid name, gives none.
        QVERIFY(!IncomeExpense::periodStatement(QStringLiteral("Dieses Jahr; DROP TABLE x"), 2026));
    }
};

QTEST_MAIN(IncomeExpenseTest)
#include "tst_income_expense.moc"
