// The counter-booking helper: the button of the search panel fills the entry panel through the
// side-bar click (gate included) with the reversal of the selected booking; saved with the
// usual checks and posting, it puts every balance back and cancels the original everywhere.
#include "bookings/CounterBooking.h"
#include "bookings/Posting.h"
#include "core/SettingsStore.h"
#include "core/clsDatabase.h"
#include "evaluations/IncomeExpense.h"
#include "evaluations/VatReturn.h"
#include "mainwindow/FlexGrid.h"
#include "mainwindow/ImageButton.h"
#include "mainwindow/frmMain.h"
#include "support/BookingRow.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString options = QStringLiteral("Options");
// The reporting period has to include the original's booking date, so that both the original and
// its reversal fall into the VAT return and income/expense totals computed at the end.
const QString period = QStringLiteral("04.Quartal dieses Jahres"); // today is 11.12.2026

// Looks up a named descendant widget and aborts the whole run with qFatal when it is missing, so
// later calls never dereference a null pointer.
template <class T> T* child(QWidget* parent, const QString& name) {
    T* found = parent->findChild<T*>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

// A main window over a fresh test environment. Because env is declared before w, it is constructed
// first and destroyed last.
struct Window {
    TestEnv env;
    frmMain w;

    Window() {
        // The year setting is written before the window is shown.
        SettingsStore::write(options, QStringLiteral("Year"), QStringLiteral("2026"));
        w.show();
    }
    template <class T> T* get(const QString& name) { return child<T>(&w, name); }
    // Checks the explicit hidden flag of the panel's group box, so the result does not depend on
    // whether the top-level window is currently visible.
    bool shown(int panel) {
        return !get<QGroupBox>(QStringLiteral("Frame2(%1)").arg(panel))->isHidden();
    }
    void showPanel(int panel) {
        get<ImageButton>(QStringLiteral("Image1(%1)").arg(panel))->click();
    }
    void selectNewestBooking() { get<FlexGrid>(QStringLiteral("vsFG1"))->clickCell(0, 0); }
    void clickGegenbuchung() { get<QPushButton>(QStringLiteral("cmdGegenbuchung"))->click(); }
    // Account balances as one string per account, ordered by account number, so two snapshots can
    // be compared directly for equality.
    QStringList balances() {
        return env.rows(QStringLiteral("SELECT KontoNr, Stand FROM tbKonten ORDER BY KontoNr"));
    }
    QString lastMessage() {
        // QList::value with an out-of-range index returns a default message, so with no recorded
        // dialogs this yields an empty text instead of failing.
        return env.dialogs().messages().value(env.dialogs().messages().size() - 1).text;
    }
};

// The original, posted by the program's own posting.
void post(const Buchungseingabe& e) {
    // The original goes through the real posting routine, so the balances it changes are the ones
    // the reversal must restore.
    clsDatabase db;
    QVERIFY(Posting::BuchungVerbuchen(db, e));
}

// Every original uses the same bank counter-account, date, memo and voucher, and only kind,
// account, gross amount and VAT rate vary.
Buchungseingabe original(BuchungsArt art, const QString& haben, const QString& amount,
                         const QString& rate) {
    Buchungseingabe e;
    e.art = art;
    e.habenText = haben;
    e.sollText = QStringLiteral("1200\tBank");
    e.betrag = amount;
    e.mwstSatz = rate;
    e.datum = QStringLiteral("05.11.2026");
    e.vermerk = QStringLiteral("Beratung Müller");
    e.belegNr = QStringLiteral("BN: 7");
    return e;
}

} // namespace

// Each test builds its own window or environment, so no database state carries over between rows
// or tests.
class CounterBookingTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    void initTestCase() {
        Q_INIT_RESOURCE(belvix);
        // Points XDG_DATA_HOME at the temporary directory, so data locations resolved through it
        // stay out of the user's home.
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    }

    // The net column is the negated gross divided by one plus the rate: 119,00 at 19 % gives -100,
    // 59,50 gives -50, 238,00 gives -200, and 10,00 at 7 % gives 9,3458, shown rounded as -9,35.
    void reversesTheOriginal_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("haben");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("specialBox"); // the box the original had ticked, or ""
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("net");

        QTest::newRow("income") << int(BuchungsArt::Einnahme)
                                << QStringLiteral("8400\tErlöse 19 % USt")
                                << QStringLiteral("119,00") << QStringLiteral("19") << QString()
                                << QStringLiteral("optBetrieblEinnahme") << QStringLiteral("-100");
        QTest::newRow("income refund")
            << int(BuchungsArt::Einnahme) << QStringLiteral("4920\tTelefon")
            << QStringLiteral("59,50") << QStringLiteral("19") << QStringLiteral("sevCheck2")
            << QStringLiteral("optBetrieblEinnahme") << QStringLiteral("-50");
        QTest::newRow("expense, both decrease")
            << int(BuchungsArt::Ausgabe) << QStringLiteral("4930\tBürobedarf")
            << QStringLiteral("238,00") << QStringLiteral("19") << QStringLiteral("sevCheck1")
            << QStringLiteral("optBetrieblAusgabe") << QStringLiteral("-200");
        QTest::newRow("neither, with VAT")
            << int(BuchungsArt::WederNoch) << QStringLiteral("1800\tPrivatentnahmen")
            << QStringLiteral("10,00") << QStringLiteral("7") << QString()
            << QStringLiteral("optNix") << QStringLiteral("-9,35");
    }

    void reversesTheOriginal() {
        QFETCH(int, art);
        QFETCH(QString, haben);
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, specialBox);
        QFETCH(QString, option);
        QFETCH(QString, net);

        Window t;
        // With the voucher counter at 41, the end of the test can show that saving the reversal
        // leaves it untouched.
        SettingsStore::write(options, QStringLiteral("BN"), QStringLiteral("41"));
        const QStringList before = t.balances();
        Buchungseingabe e = original(BuchungsArt(art), haben, amount, rate);
        // Only "sevCheck1" sets both of the both-decrease flags, and only "sevCheck2" marks a
        // refund. An empty box sets neither.
        e.rueckErstattung = specialBox == QLatin1String("sevCheck2");
        e.beideVermindernBox = e.beideVermindern = specialBox == QLatin1String("sevCheck1");
        post(e);
        // This guard makes the final equality of balances meaningful, since the original really
        // moved them.
        QVERIFY(t.balances() != before);

        t.showPanel(2);
        t.selectNewestBooking();
        t.clickGegenbuchung();

        // The helper switches from the search panel to the entry panel.
        QVERIFY(t.shown(0));
        QVERIFY(!t.shown(2));
        QVERIFY(t.get<QRadioButton>(option)->isChecked());
        QCOMPARE(t.get<QComboBox>("cmbHaben")->currentText(), haben);
        QCOMPARE(t.get<QComboBox>("cmbSoll")->currentText(), QStringLiteral("1200\tBank"));
        QCOMPARE(t.get<QComboBox>("cmbMWST")->currentText(), rate);
        QVERIFY(t.get<QRadioButton>("optBrutto")->isChecked());
        QVERIFY(t.get<QLineEdit>("txtBetrag")->isEnabled());
        // The gross amount is the original's with a leading minus, entered as gross because
        // optBrutto is selected.
        QCOMPARE(t.get<QLineEdit>("txtBetrag")->text(), QStringLiteral("-") + amount);
        QCOMPARE(t.get<QLineEdit>("txtBetragNetto")->text(), net);
        // The original is the first row in the table, so its ID is 1.
        QCOMPARE(t.get<QLineEdit>("Text1")->text(), QStringLiteral("Storno ID 1: Beratung Müller"));
        QCOMPARE(t.get<QLineEdit>("Text2")->text(), QStringLiteral("BN: 7"));
        QCOMPARE(t.get<QComboBox>("cmbDatum")->currentText(), QStringLiteral("05.11.2026"));
        // Posting is preselected because the original was posted.
        QVERIFY(t.get<QCheckBox>("chkBuchen")->isChecked());
        // Nothing is stored before the user saves.
        QCOMPARE(t.env.scalar("SELECT COUNT(*) FROM tbBuchungen"), QStringLiteral("1"));

        // The row does not tell the special case; the user ticks it as in the original.
        if (!specialBox.isEmpty()) {
            // The box has to be visible before it is clicked, which proves the entry panel offers
            // the special case for this kind.
            QVERIFY(t.get<QCheckBox>(specialBox)->isVisible());
            t.get<QCheckBox>(specialBox)->click();
        }
        // Queues a Yes for the question raised when saving.
        t.env.dialogs().answerYes();
        t.get<ImageButton>("Image2")->click();
        QCOMPARE(t.lastMessage(), QStringLiteral("Datensatz gespeichert."));

        QCOMPARE(t.balances(), before);
        // The reversal is the second stored row and carries the negated amount.
        QCOMPARE(t.env.scalar("SELECT Betrag FROM tbBuchungen WHERE ID = 2"),
                 QStringLiteral("-") + amount);
        // Posted under the original's voucher number, it leaves the counter where it was.
        QCOMPARE(SettingsStore::read(options, QStringLiteral("BN"), QString()),
                 QStringLiteral("41"));
        // After saving, the panel offers the next voucher number, the counter 41 plus one,
        // although the stored counter is unchanged.
        QCOMPARE(t.get<QLineEdit>("Text2")->text(), QStringLiteral("BN: 42"));

        // The pair cancels in the VAT return and the income/expense totals of the period.
        clsDatabase db;
        // The difference text "0,00" and the zero collected and paid amounts show that the
        // original and its reversal offset each other in the period.
        const auto vat = VatReturn::compute(db, *VatReturn::periodStatements(period, 2026));
        QVERIFY(!vat.failed);
        QCOMPARE(vat.differenceText, QStringLiteral("0,00"));
        QVERIFY(vat.collected.isZero());
        QVERIFY(vat.paid.isZero());
        const auto totals =
            IncomeExpense::computeTotals(db, *IncomeExpense::periodStatement(period, 2026));
        QVERIFY(!totals.failed);
        QVERIFY(totals.income.isZero());
        QVERIFY(totals.expense.isZero());
        QVERIFY(t.env.dialogs().verifyDone());
    }

    // A selection is lost in three ways, and each must produce only the info message and keep the
    // search panel open.
    void withoutSelectionAsksForOne() {
        Window t;
        post(original(BuchungsArt::Einnahme, QStringLiteral("8400\tErlöse 19 % USt"),
                      QStringLiteral("119,00"), QStringLiteral("19")));
        t.showPanel(2);
        // Clears earlier dialogs first, so exactly one message must come from this click.
        const auto asked = [&t] {
            t.env.dialogs().clear();
            t.clickGegenbuchung();
            const auto m = t.env.dialogs().messages();
            return m.size() == 1 &&
                   m[0].text == QStringLiteral("Bitte zuerst eine Buchung auswählen.") &&
                   m[0].title == QLatin1String("Info") && m[0].icon == MsgIcon::Information &&
                   t.shown(2);
        };
        QVERIFY(asked()); // nothing clicked yet
        t.selectNewestBooking();
        t.get<ImageButton>("Image5")->click(); // the cancel picture drops the selection
        QVERIFY(asked());
        t.selectNewestBooking();
        t.get<QLineEdit>("Text3")->setText(QStringLiteral("irgendwas")); // no longer the row
        QVERIFY(asked());
        // None of the refused clicks stored a row.
        QCOMPARE(t.env.scalar("SELECT COUNT(*) FROM tbBuchungen"), QStringLiteral("1"));
    }

    void passesThePanelGate() {
        Window t;
        post(original(BuchungsArt::Einnahme, QStringLiteral("8400\tErlöse 19 % USt"),
                      QStringLiteral("119,00"), QStringLiteral("19")));
        // These two settings switch on the password gate before the entry panel is shown.
        SettingsStore::write(options, QStringLiteral("PWAktiv"), QStringLiteral("1"));
        SettingsStore::write(options, QStringLiteral("PWArea0"), QStringLiteral("1"));
        t.showPanel(2);
        t.selectNewestBooking();

        t.env.dialogs().answerInput(QStringLiteral("mops"));
        t.clickGegenbuchung();
        // A wrong-case answer keeps the search panel and reports the case-sensitive mismatch.
        QVERIFY(t.shown(2));
        QCOMPARE(t.lastMessage(),
                 QStringLiteral("Kennwort falsch. Achten Sie auf Groß- und Kleinschreibung."));
        // The refused attempt left the entry panel unfilled, still at its default amount.
        QCOMPARE(t.get<QLineEdit>("txtBetrag")->text(), QStringLiteral("0,00"));

        // The answer differing only in letter case passes the gate and fills the panel.
        t.env.dialogs().answerInput(QStringLiteral("Mops"));
        t.clickGegenbuchung();
        QVERIFY(t.shown(0));
        QCOMPARE(t.get<QLineEdit>("txtBetrag")->text(), QStringLiteral("-119,00"));
        QVERIFY(t.env.dialogs().verifyDone());
    }

    void accessKeyFromTheKeyboard() {
        Window t;
        post(original(BuchungsArt::Ausgabe, QStringLiteral("4210\tMiete"), QStringLiteral("500,00"),
                      QStringLiteral("0")));
        // The window must be active so that the Alt key event reaches the application's shortcut
        // handling.
        QApplication::setActiveWindow(&t.w);
        QVERIFY(QTest::qWaitForWindowActive(&t.w));
        t.showPanel(2);
        t.selectNewestBooking();
        auto* grid = t.get<FlexGrid>("vsFG1");
        grid->setFocus(Qt::MouseFocusReason); // where the row click leaves it
        QTest::keyClick(grid, Qt::Key_G, Qt::AltModifier);
        // QTRY_VERIFY polls until the delayed click has switched panels.
        QTRY_VERIFY(t.shown(0)); // an access key clicks the button a moment later
        QCOMPARE(t.get<QLineEdit>("txtBetrag")->text(), QStringLiteral("-500,00"));
        // An expense original selects the expense option, here with a zero VAT rate.
        QVERIFY(t.get<QRadioButton>("optBetrieblAusgabe")->isChecked());
    }

    // Calls the preparation directly on a hand-inserted row, without any window.
    void prepareReadsTheStoredRow() {
        TestEnv env;
        BookingRow row;
        row.amount = QStringLiteral("-20,00"); // a counter-booking's counter-booking is positive
        row.memo = QString(40, QLatin1Char('m'));
        // Account 0 is expected to become the "Keine Kontoangabe" entry, while an unknown account
        // keeps its number with an empty name.
        row.kontoEingang = QStringLiteral("0");
        row.kontoAusgang = QStringLiteral("3333"); // no such account (any more)
        row.buchen = QStringLiteral("0");
        row.voucher = QStringLiteral("R-17");
        insertBooking(env, row);

        clsDatabase db;
        // The expected texts show that kontoEingang becomes the credit text and kontoAusgang the
        // debit text.
        const auto p = CounterBooking::prepare(db, 1);
        QVERIFY(!p.failed);
        QVERIFY(p.entry);
        QCOMPARE(int(p.entry->art), int(BuchungsArt::WederNoch));
        // Negating -20,00 yields the positive 20,00.
        QCOMPARE(p.entry->betrag, QStringLiteral("20,00"));
        QCOMPARE(p.entry->habenText, QStringLiteral("0\tKeine Kontoangabe"));
        QCOMPARE(p.entry->sollText, QStringLiteral("3333\t"));
        QVERIFY(!p.entry->verbuchen); // an unposted original is reversed unposted
        // The prefix is 13 characters, so 45 minus 13 leaves 32 of the 40 memo characters.
        QCOMPARE(p.entry->belegNr, QStringLiteral("R-17"));
        // "Storno ID 1: " and the memo, cut to the memo's 45 characters.
        QCOMPARE(p.entry->vermerk, QStringLiteral("Storno ID 1: ") + QString(32, QLatin1Char('m')));

        // An ID with no row is not a failure: the result simply carries no entry.
        const auto missing = CounterBooking::prepare(db, 99);
        QVERIFY(!missing.failed);
        QVERIFY(!missing.entry);
    }
};

QTEST_MAIN(CounterBookingTest)
#include "tst_counter_booking.moc"
