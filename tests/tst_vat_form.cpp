// The figures of the VAT advance return form: worked by hand on small fixtures, always over the
// same bookings as the VAT return, and shown in the read-only dialog of the VAT return panel.
#include "core/clsDatabase.h"
#include "evaluations/VatFormDialog.h"
#include "evaluations/VatFormFigures.h"
#include "evaluations/VatReturn.h"
#include "support/BookingRow.h"
#include "support/PanelHarness.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// date, gross amount, rate, income flag, expense flag
using Row = std::tuple<const char*, const char*, const char*, const char*, const char*>;

// Writes each tuple as one booking in the test data file, keeping Row's column order.
void insertRows(TestEnv& env, const QList<Row>& rows) {
    for (const auto& [date, amount, rate, eingang, ausgang] : rows)
        insertBooking(env, {.date = QString::fromLatin1(date),
                            .amount = QString::fromLatin1(amount),
                            .rate = QString::fromLatin1(rate),
                            .eingang = QString::fromLatin1(eingang),
                            .ausgang = QString::fromLatin1(ausgang)});
}

// The worked example: two income bookings at 19, one at 7, one at 16, one expense at 19, all
// in November 2026, and bookings the VAT return does not count.
const QList<Row> workedExample = {
    {"03.11.2026", "119,00", "19", "1", "0"},
    {"04.11.2026", "59,50", "19", "1", "0"},
    {"05.11.2026", "107,00", "7", "1", "0"},
    {"06.11.2026", "116,00", "16", "1", "0"},
    {"07.11.2026", "238,00", "19", "0", "1"},
    {"08.11.2026", "500,00", "0", "1", "0"},  // rate 0: not counted
    {"09.11.2026", "99,00", "19", "0", "0"},  // neither: not counted
    {"03.10.2026", "119,00", "19", "1", "0"}, // October: only in the quarter
};

// Formats the ten figures in the order of the expected column: the bases as whole euros, and every
// tax and total with cents.
QStringList texts(const VatFormFigures::Figures& f) {
    using namespace VatFormFigures;
    return {euros(f.base19),
            eurosAndCents(f.tax19),
            euros(f.base7),
            eurosAndCents(f.tax7),
            euros(f.baseOther),
            eurosAndCents(f.taxOther),
            eurosAndCents(f.inputTax),
            eurosAndCents(f.payable),
            eurosAndCents(f.result),
            eurosAndCents(f.roundingDifference)};
}

// Finds the dialog among the visible top-level windows by its object name, so a closed or hidden
// dialog counts as none, and gives nullptr when nothing matches.
VatFormDialog* openDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmUStVA") && w->isVisible())
            return qobject_cast<VatFormDialog*>(w);
    return nullptr;
}

} // namespace

class VatFormTest : public QObject {
    Q_OBJECT
private slots:
    void figures_data() {
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<QString>("period");
        // Kz 81, its tax, Kz 86, its tax, Kz 35, Kz 36, Kz 66, Kz 83, Ergebnis, difference
        QTest::addColumn<QStringList>("expected");

        // November: the two incomes at 19, 178,50 gross, hold 150 net and 28,50 tax. 107,00 at 7
        // holds 100 and 7,00, and 116,00 at 16 holds 100 and 16,00. The 238,00 expense holds 38,00
        // input tax. 28,50 + 7,00 + 16,00 − 38,00 gives 13,50 payable, shown as −13,50 in
        // Ergebnis.
        QTest::newRow("worked example, month")
            << workedExample << "11" << QStringList{"150",   "28,50", "100",   "7,00",   "100",
                                                    "16,00", "38,00", "13,50", "-13,50", "0,00"};
        // The quarter adds October's 119,00 at 19, which is 100 more base and 19,00 more tax, so
        // 32,50 is payable.
        QTest::newRow("worked example, quarter")
            << workedExample << "04.Quartal dieses Jahres"
            << QStringList{"250",   "47,50", "100",   "7,00",   "100",
                           "16,00", "38,00", "32,50", "-32,50", "0,00"};
        // 100,00 at 19 holds 84,0336 net: the form taxes 84 (15,96), the booking holds 15,9664;
        // 10,00 at 7 holds 9,3458 net: the form taxes 9 (0,63), the booking holds 0,6542.
        QTest::newRow("dropped cents change the tax")
            << QList<Row>{{"10.11.2026", "100,00", "19", "1", "0"},
                          {"11.11.2026", "10,00", "7", "1", "0"}}
            << "11" << QStringList{"84",   "15,96", "9",     "0,63",   "0",
                                   "0,00", "0,00",  "16,59", "-16,62", "-0,03"};
        // The bases are summed before the cents are dropped: 2 × 50,42 net is 100,84, not 100.
        QTest::newRow("cents dropped once, after summing")
            << QList<Row>{{"10.11.2026", "60,00", "19", "1", "0"},
                          {"11.11.2026", "60,00", "19", "1", "0"}}
            << "11" << QStringList{"100",  "19,00", "0",     "0,00",   "0",
                                   "0,00", "0,00",  "19,00", "-19,16", "-0,16"};
        // With only an expense, 119,00 at 19 gives 19,00 input tax, −19,00 payable and a positive
        // Ergebnis. The difference, Ergebnis plus payable, is 0,00 here, against −0,03 and −0,16
        // in the two rows above.
        QTest::newRow("refund: only input tax")
            << QList<Row>{{"10.11.2026", "119,00", "19", "0", "1"}} << "Dieses Jahr"
            << QStringList{"0",    "0,00",  "0",      "0,00",  "0",
                           "0,00", "19,00", "-19,00", "19,00", "0,00"};
        // The negative amount brings base and tax back to zero, so every box reads zero.
        QTest::newRow("a counter-booking cancels its original")
            << QList<Row>{{"10.11.2026", "119,00", "19", "1", "0"},
                          {"10.11.2026", "-119,00", "19", "1", "0"}}
            << "11"
            << QStringList{"0", "0,00", "0", "0,00", "0", "0,00", "0,00", "0,00", "0,00", "0,00"};
        // The fixture has no January bookings, so each figure is zero yet still given as text.
        QTest::newRow("empty period")
            << workedExample << "01"
            << QStringList{"0", "0,00", "0", "0,00", "0", "0,00", "0,00", "0,00", "0,00", "0,00"};
    }

    // Fills a fresh data file, resolves the period in the year 2026 and computes the figures over
    // it; statements is empty for an unknown period, so it is checked before it is dereferenced.
    void figures() {
        QFETCH(QList<Row>, rows);
        QFETCH(QString, period);
        QFETCH(QStringList, expected);
        TestEnv env;
        insertRows(env, rows);
        const auto statements = VatFormFigures::statements(period, 2026);
        QVERIFY(statements);
        clsDatabase db;
        const VatFormFigures::Figures f = VatFormFigures::compute(db, *statements);
        // failed is set when a booking cannot be read, as unreadableAmountFails shows.
        QVERIFY(!f.failed);
        QCOMPARE(texts(f), expected);
        // "Ergebnis" is the VAT return's own result for the period.
        QCOMPARE(VatFormFigures::eurosAndCents(f.result),
                 VatReturn::compute(db, *statements).differenceText);
    }

    void linesAndPeriods() {
        TestEnv env;
        insertRows(env, workedExample);
        clsDatabase db;
        // lines gives one tab-separated line per box group, with Kz 35 and Kz 36 on lines of their
        // own and neither Ergebnis nor the rounding difference.
        const auto f = VatFormFigures::compute(db, *VatFormFigures::statements("11", 2026));
        QCOMPARE(VatFormFigures::lines(f),
                 (QStringList{"Kz 81\t150\t28,50", "Kz 86\t100\t7,00", "Kz 35\t100", "Kz 36\t16,00",
                              "Kz 66\t38,00", "Kz 83\t13,50"}));
        // Month 13 and a period the panel does not list have no statements.
        QVERIFY(!VatFormFigures::statements("13", 2026));
        QVERIFY(!VatFormFigures::statements("Nächstes Jahr", 2026));
        // The title of last year's quarter names the year before the one passed in.
        QCOMPARE(VatFormFigures::periodTitle("04.Quartal vorigen Jahres", 2026),
                 QStringLiteral("04.Quartal vorigen Jahres (2025)"));
        QCOMPARE(VatFormFigures::periodTitle("01", 2026), QStringLiteral("Monat 01 (2026)"));
        // Money keeps four decimal places (raw 15966 is 1,5966 in the VAT return tests), so raw
        // −1509999 is −150,9999; euros drops the fraction toward zero and gives −150, not −151.
        QCOMPARE(VatFormFigures::euros(Money::fromRaw(-1509999)), QStringLiteral("-150"));
    }

    void unreadableAmountFails() {
        TestEnv env;
        // An amount that is not a number makes compute report failure instead of skipping the row.
        insertRows(env, {{"10.11.2026", "zwölf", "19", "1", "0"}});
        clsDatabase db;
        QVERIFY(VatFormFigures::compute(db, *VatFormFigures::statements("11", 2026)).failed);
    }

    void dialogOfThePanel() {
        PanelHarness h(makeVatReturnPanel, 4);
        insertRows(h.env, workedExample);
        QVERIFY(h.switchTo());
        // The button is found by object name, and its text carries the access key K used further
        // down.
        auto* button = h.find<QPushButton>("cmdKennzahlen");
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("&Kennzahlen"));

        // With no period chosen, the click shows one message and opens no dialog.
        button->click();
        QCOMPARE(h.env.dialogs().messages().size(), 1);
        QCOMPARE(h.env.dialogs().last().text,
                 QStringLiteral("Bitte zuerst einen Zeitraum auswählen."));
        QVERIFY(!openDialog());

        // The period last chosen in either list counts.
        h.pick(h.find<QComboBox>("cmbUSTZeitraum"), "04.Quartal dieses Jahres");
        // The month, picked after the quarter, wins, so the dialog shows November rather than the
        // fourth quarter.
        h.pick(h.find<QComboBox>("cmbUSTMonat"), "11");
        button->click();
        VatFormDialog* d = openDialog();
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Umsatzsteuer-Voranmeldung"));
        QCOMPARE(d->findChild<QLabel*>("lblZeitraum")->text(),
                 QStringLiteral("Zeitraum: Monat 11 (2026)"));
        const QList<std::pair<const char*, const char*>> boxes = {
            {"txtKz81", "150"},        {"txtKz81Steuer", "28,50"}, {"txtKz86", "100"},
            {"txtKz86Steuer", "7,00"}, {"txtKz35", "100"},         {"txtKz36", "16,00"},
            {"txtKz66", "38,00"},      {"txtKz83", "13,50"},       {"txtErgebnis", "-13,50"},
            {"txtRundung", "0,00"}};
        // Each box shows the same text as the figures test gives for this month and cannot be
        // edited.
        for (const auto& [name, text] : boxes) {
            auto* box = d->findChild<QLineEdit*>(name);
            QVERIFY2(box, name);
            QCOMPARE(box->text(), QString::fromUtf8(text));
            QVERIFY(box->isReadOnly());
        }
        // Equal minimum and maximum sizes keep the dialog from being resized.
        QCOMPARE(d->minimumSize(), d->maximumSize());

        d->findChild<QPushButton*>("cmdKopieren")->click();
        // The copy button puts the same lines as VatFormFigures::lines on the clipboard, each
        // ending in a newline.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Kz 81\t150\t28,50\nKz 86\t100\t7,00\nKz 35\t100\nKz 36\t16,00\n"
                                "Kz 66\t38,00\nKz 83\t13,50\n"));
        // Escape closes the dialog, after which openDialog finds no visible one.
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(!openDialog());

        // From the keyboard: Alt+K opens it, Alt+S closes it.
        h.pick(h.find<QComboBox>("cmbUSTZeitraum"), "04.Quartal dieses Jahres");
        // The panel must be shown and active for Alt+K to reach its button.
        h.box.show();
        QApplication::setActiveWindow(&h.box);
        QVERIFY(QTest::qWaitForWindowActive(&h.box));
        QTest::keyClick(&h.box, Qt::Key_K, Qt::AltModifier);
        QTRY_VERIFY(d = openDialog()); // an access key clicks the button a moment later
        // The quarter, now picked last, replaces the month, so Kz 81 shows the quarter's base of
        // 250.
        QCOMPARE(d->findChild<QLineEdit*>("txtKz81")->text(), QStringLiteral("250"));
        // The dialog must hold focus before Alt+S is sent to it.
        QVERIFY(QTest::qWaitForWindowActive(d));
        QTest::keyClick(d, Qt::Key_S, Qt::AltModifier);
        // Closing by access key also happens a moment later, hence the retrying check.
        QTRY_VERIFY(!openDialog());
    }
};

// QTEST_MAIN creates a QApplication, which the widgets and the clipboard need.
QTEST_MAIN(VatFormTest)
#include "tst_vat_form.moc"
