#include "core/clsDatabase.h"
#include "evaluations/IncomeExpense.h"
#include "mainwindow/FlexGrid.h"
#include "mainwindow/Panel.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

struct Booking {
    QString date;
    QString amount;
    QString buchen = QStringLiteral("1");
    QString eingang = QStringLiteral("0");
    QString ausgang = QStringLiteral("0");
    QString memo = QStringLiteral("Test");
    QString rate = QStringLiteral("19");
};

void insert(TestEnv& env, const Booking& b) {
    env.exec(QStringLiteral("INSERT INTO tbBuchungen(DDatum, Betrag, KontoAusgang, KontoEingang, "
                            "Bemerkungen, BON_Nr, MWST_Satz, Buchen, Eingang, Ausgang, Misc1) "
                            "VALUES('%1', '%2', '1000', '8400', '%3', 'BN: 1', '%4', '%5', '%6', "
                            "'%7', '0')")
                 .arg(b.date, b.amount, b.memo, b.rate, b.buchen, b.eingang, b.ausgang));
}

Booking income(const QString& date, const QString& amount) {
    Booking b{date, amount};
    b.eingang = QStringLiteral("1");
    return b;
}

Booking expense(const QString& date, const QString& amount) {
    Booking b{date, amount};
    b.ausgang = QStringLiteral("1");
    return b;
}

// The panel in a frame of its own, as the main window would hold it.
struct PanelUnderTest {
    QGroupBox frame;
    std::unique_ptr<Panel> panel;
    PanelUnderTest() {
        frame.setObjectName(QStringLiteral("Frame2(3)"));
        panel = makeIncomeExpensePanel(&frame);
    }
    template <typename T> T* find(const char* name) {
        return frame.findChild<T*>(QString::fromLatin1(name));
    }
    FlexGrid* grid() { return find<FlexGrid>("vsFG"); }
    QComboBox* period() { return find<QComboBox>("cmbZeitAuswahl"); }
    QString box(const char* name) { return find<QLineEdit>(name)->text(); }
    bool fill() {
        clsDatabase db;
        return panel->fill(db);
    }
    // The user picks an entry of the period list.
    void choose(const QString& entry) {
        const int i = period()->findText(entry);
        QVERIFY2(i >= 0, qPrintable(entry));
        period()->setCurrentIndex(i);
        emit period()->activated(i);
    }
    QStringList totals() { return {box("txtETotal"), box("txtATotal"), box("txtDifferenz")}; }
};

} // namespace

class IncomeExpenseTest : public QObject {
    Q_OBJECT
private slots:
    void controlsExist() {
        TestEnv env;
        PanelUnderTest p;
        for (const char* name : {"vsFG", "Label16", "cmbZeitAuswahl", "txtETotal", "txtATotal",
                                 "txtDifferenz", "cmdExportieren"})
            QVERIFY2(p.frame.findChild<QWidget*>(QString::fromLatin1(name)), name);
        auto* button = p.find<QPushButton>("cmdExportieren");
        QCOMPARE(button->text(), QStringLiteral("Exportieren"));
        QCOMPARE(button->toolTip(),
                 QStringLiteral("Tabellen-Einträge exportieren in ein EXCEL-Tabellen-Format"));
        QCOMPARE(p.grid()->cols(), 6);
    }

    // Posted income and every expense, posted or not; newest first; unposted income and
    // bookings of neither kind stay out.
    void listHoldsPostedIncomeAndEveryExpense() {
        TestEnv env;
        insert(env, income(QStringLiteral("05.01.2026"), QStringLiteral("100,5"))); // 1
        Booking unpostedIncome = income(QStringLiteral("06.01.2026"), QStringLiteral("50,00"));
        unpostedIncome.buchen = QStringLiteral("0");
        insert(env, unpostedIncome); // 2
        Booking unpostedExpense = expense(QStringLiteral("07.01.2026"), QStringLiteral("20"));
        unpostedExpense.buchen = QStringLiteral("0");
        insert(env, unpostedExpense);                                               // 3
        insert(env, Booking{QStringLiteral("08.01.2026"), QStringLiteral("9,99")}); // 4 neither
        Booking both = income(QStringLiteral("09.01.2026"), QStringLiteral("30,00"));
        both.ausgang = QStringLiteral("1");
        insert(env, both);                                                        // 5
        insert(env, expense(QStringLiteral("10.01.2026"), QStringLiteral("-7"))); // 6

        PanelUnderTest p;
        QVERIFY(p.fill());
        FlexGrid* g = p.grid();
        QCOMPARE(g->rows(), 4);
        QStringList ids;
        for (int r = 0; r < g->rows(); ++r)
            ids << g->textMatrix(r, 0);
        QCOMPARE(ids, (QStringList{"6", "5", "3", "1"}));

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
        QCOMPARE(g->textMatrix(3, 3), QStringLiteral("100,50"));
        QCOMPARE(g->textMatrix(0, 3), QStringLiteral("-7,00"));
        QCOMPARE(g->textMatrix(3, 4), QStringLiteral("8400"));
        QCOMPARE(g->textMatrix(3, 5), QStringLiteral("1000"));

        QCOMPARE(p.period()->count(), 7);
        QCOMPARE(p.period()->itemText(0), QStringLiteral("Voriges Jahr"));
        QCOMPARE(p.period()->itemText(6), QStringLiteral("04.Quartal dieses Jahres"));
    }

    void emptyTableClearsGridAndStillListsPeriods() {
        TestEnv env;
        insert(env, expense(QStringLiteral("10.01.2026"), QStringLiteral("7")));
        PanelUnderTest p;
        QVERIFY(p.fill());
        QCOMPARE(p.grid()->textMatrix(0, 0), QStringLiteral("1"));
        env.exec(QStringLiteral("DELETE FROM tbBuchungen"));
        QVERIFY(p.fill()); // a second fill must not add the period entries twice
        QCOMPARE(p.grid()->textMatrix(0, 0), QString());
        QVERIFY(!p.grid()->cellBackColor(0, 0).isValid());
        QCOMPARE(p.period()->count(), 7);
    }

    void periodTotals_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("expected");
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
        TestEnv env;
        insert(env, income(QStringLiteral("30.09.2025"), QStringLiteral("80,00")));
        insert(env, income(QStringLiteral("01.10.2025"), QStringLiteral("120,00")));
        insert(env, income(QStringLiteral("01.01.2026"), QStringLiteral("0,25")));
        Booking unposted = income(QStringLiteral("31.03.2026"), QStringLiteral("1000,00"));
        unposted.buchen = QStringLiteral("0"); // counts all the same
        insert(env, unposted);
        insert(env, income(QStringLiteral("01.04.2026"), QStringLiteral("300,00")));
        insert(env, Booking{QStringLiteral("15.08.2026"), QStringLiteral("999,00")}); // neither
        Booking both = income(QStringLiteral("01.10.2026"), QStringLiteral("50,00"));
        both.ausgang = QStringLiteral("1"); // counts as income only
        insert(env, both);
        insert(env, expense(QStringLiteral("31.12.2026"), QStringLiteral("1500")));

        PanelUnderTest p;
        QVERIFY(p.fill());
        p.choose(entry);
        QCOMPARE(p.totals(), expected);
        QCOMPARE(env.dialogs().calls().size(), 0);
    }

    // Without any booking in the period the boxes are emptied, even after an earlier result.
    void emptyPeriodEmptiesTheBoxes() {
        TestEnv env;
        insert(env, income(QStringLiteral("01.02.2026"), QStringLiteral("10,00")));
        PanelUnderTest p;
        QVERIFY(p.fill());
        p.choose(QStringLiteral("01.Quartal dieses Jahres"));
        QCOMPARE(p.totals(), (QStringList{"10,00", "0,00", "10,00"}));
        p.choose(QStringLiteral("02.Quartal dieses Jahres"));
        QCOMPARE(p.totals(), (QStringList{"", "", ""}));
    }

    // Totals are kept at full precision and rounded only for display.
    void totalsRoundOnlyAtTheEnd() {
        TestEnv env;
        for (int i = 0; i < 3; ++i)
            insert(env, income(QStringLiteral("02.02.2026"), QStringLiteral("0,005")));
        clsDatabase db;
        const auto t = IncomeExpense::computeTotals(
            db, *IncomeExpense::periodStatement(QStringLiteral("Dieses Jahr"), 2026));
        QCOMPARE(t.income.raw(), 150);
        QCOMPARE(t.incomeText, QStringLiteral("0,02"));
    }

    void unknownEntryHasNoStatement() {
        QVERIFY(!IncomeExpense::periodStatement(QStringLiteral("Dieses Jahr; DROP TABLE x"), 2026));
    }
};

QTEST_MAIN(IncomeExpenseTest)
#include "tst_income_expense.moc"
