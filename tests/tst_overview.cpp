// The booking overview: the full list with its marks, the per-account lists, the year toggle
// and the row click.
#include "bookings/OverviewPanel.h"
#include "mainwindow/FlexGrid.h"
#include "mainwindow/UiUnits.h"
#include "support/BookingRow.h"
#include "support/PanelHarness.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// Builds the overview panel through the harness. Every accessor looks its widget up by object name
// on each call, so a test always gets whatever the panel currently holds.
struct OverviewFixture : PanelHarness {
    OverviewFixture() : PanelHarness(makeOverviewPanel, 1, QStringLiteral("Buchungsübersicht")) {}
    FlexGrid* grid() { return find<FlexGrid>("vsFGxx"); }
    QComboBox* konto() { return find<QComboBox>("cmbBKonto"); }
    QCheckBox* jahr() { return find<QCheckBox>("chkDiesesJahr"); }
    QRadioButton* opt(const char* n) { return find<QRadioButton>(n); }
    // Selects account k through the harness. The tests show that this alone refills the grid with
    // that account's bookings, or shows a message when there are none.
    void choose(const QString& k) { pick(konto(), k); }
    // Reads column 0 of every grid row, top to bottom. An empty fill still leaves one blank row,
    // so this then gives one empty string, not an empty list.
    QStringList ids() {
        QStringList out;
        for (int r = 0; r < grid()->rows(); ++r)
            out << grid()->textMatrix(r, 0);
        return out;
    }
    void book(int id, const QString& date, const QString& amount, const QString& ein,
              const QString& aus, const QString& eingang, const QString& ausgang,
              const QString& memo = QStringLiteral("Vermerk")) {
        // Note the crossing: ein is stored as kontoEingang and aus as kontoAusgang. The voucher is
        // always "BN: " plus the ID, which the grid shows with a leading #.
        insertBooking(env, {.id = id,
                            .date = date,
                            .amount = amount,
                            .kontoAusgang = aus,
                            .kontoEingang = ein,
                            .memo = memo,
                            .voucher = QStringLiteral("BN: %1").arg(id),
                            .eingang = eingang,
                            .ausgang = ausgang});
    }
    // Three bookings of this year and one of last year.
    void sample() {
        // The income flag is set, so this row is marked green in the full list. 8400 sits in the
        // booking column and 1200 in the financial one.
        book(5, "01.02.2026", "119", "8400", "1200", "1", "0", "Beratung");
        // The expense flag is set, so this row is marked red. The amount -23,5 comes back as
        // -23,50.
        book(6, "03.03.2026", "-23,5", "4930", "1000", "0", "1", "Papier");
        // Neither flag is set, so this row gets no colour.
        book(7, "04.04.2026", "1000,00", "1800", "1200", "0", "0", "Entnahme");
        // Dated last year, so it drops out whenever the year box is ticked.
        book(8, "30.12.2025", "50,00", "1200", "8400", "0", "0", "Vorjahr");
    }
};

} // namespace

class TstOverview : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(belvix); }
    void controls();
    void emptyFill();
    void fullListOrderAndMarks();
    void refillReplacesRows();
    void accountBothSides();
    void accountThisYear_data();
    void accountThisYear();
    void accountWithoutBookings();
    void accountQuotedSafely();
    void yearToggle();
    void rowClick();
};

// Checks the state before any fill: one empty row in a nine-column grid with no fixed rows or
// columns. Both side options are disabled while the year box is unticked.
void TstOverview::controls() {
    OverviewFixture f;
    QCOMPARE(f.box.findChild<QLabel*>("Label1")->text(), "BUCHUNGS-ÜBERSICHT");
    QCOMPARE(
        f.box.findChild<QLabel*>("Label2")->text(),
        "ID :          Datum:          Buchungsvermerk:                                Betrag:    "
        "Haben-Kto:  Gegen-Kto:   BON-Nr.:   Geb.:   MwSt:");
    QCOMPARE(f.box.findChild<QLabel*>("Label31")->text(), "Bestimmtes Buchungskonto:");
    QCOMPARE(f.jahr()->text(), "Dieses Jahr");
    QVERIFY(!f.jahr()->isChecked());
    QCOMPARE(f.opt("optKE")->text(), "Haben-Kto.");
    QCOMPARE(f.opt("optKA")->text(), "Gegen-Kto.");
    QVERIFY(!f.opt("optKE")->isEnabled());
    QVERIFY(!f.opt("optKA")->isEnabled());
    QCOMPARE(f.konto()->toolTip(), "Konto-Auswahl");
    QVERIFY(f.box.findChild<QLineEdit*>("txtSelektiert"));
    QCOMPARE(f.grid()->cols(), 9);
    QCOMPARE(f.grid()->rows(), 1);
    QCOMPARE(f.grid()->fixedRows(), 0);
    QCOMPARE(f.grid()->fixedCols(), 0);
}

// With no bookings the fill leaves the single blank row. The combo still lists all 11 accounts,
// 1000 first and 8400 last.
void TstOverview::emptyFill() {
    OverviewFixture f;
    QVERIFY(f.switchTo());
    QCOMPARE(f.grid()->rows(), 1);
    QCOMPARE(f.grid()->textMatrix(0, 0), "");
    QCOMPARE(f.konto()->count(), 11);
    QCOMPARE(f.konto()->itemText(0), "1000");
    QCOMPARE(f.konto()->itemText(10), "8400");
    f.env.dialogs().verifyDone();
}

void TstOverview::fullListOrderAndMarks() {
    OverviewFixture f;
    f.sample();
    QVERIFY(f.switchTo());
    FlexGrid* g = f.grid();
    // Booking 8 has the oldest date yet comes first, so the full list follows the ID, highest
    // first. Booking 5 is therefore row 3 and booking 6 row 2.
    QCOMPARE(f.ids(), (QStringList{"8", "7", "6", "5"}));
    // Row of booking 5: every column.
    const QStringList row3 = {"5",    "01.02.2026", "Beratung", "119,00", "8400",
                              "1200", "#BN: 5",     "1",        "19"};
    for (int c = 0; c < 9; ++c)
        QCOMPARE(g->textMatrix(3, c), row3[c]);
    // Amounts are shown with two decimals: 119 becomes 119,00 above, and -23,5 becomes -23,50
    // here.
    QCOMPARE(g->textMatrix(2, 3), "-23,50");
    // Income green, expense red, neither plain; every ID cell bold, no other cell.
    QCOMPARE(g->cellBackColor(3, 0), QColor(0, 255, 0));
    QCOMPARE(g->cellBackColor(2, 0), QColor(255, 0, 0));
    QVERIFY(!g->cellBackColor(1, 0).isValid());
    QVERIFY(!g->cellBackColor(0, 0).isValid());
    for (int r = 0; r < 4; ++r) {
        QVERIFY(g->cellBold(r, 0));
        QVERIFY(!g->cellBold(r, 1));
        QVERIFY(!g->cellBackColor(r, 1).isValid());
    }
    // Widths in twips, as whole pixels hold them.
    const auto twips = [](int t) { return UiUnits::pixelsToTwips(UiUnits::twipsToPixels(t)); };
    // -1 marks the amount and voucher columns, whose widths are not checked.
    const int widths[] = {600, 1000, 2750, -1, 600, 600, -1, 600, 550};
    for (int c = 0; c < 9; ++c)
        if (widths[c] > 0)
            QCOMPARE(g->colWidth(c), twips(widths[c]));
    f.env.dialogs().verifyDone();
}

void TstOverview::refillReplacesRows() {
    OverviewFixture f;
    f.book(1, "01.02.2026", "5", "1200", "1000", "1", "1");
    QVERIFY(f.switchTo());
    // Both flags "1" (never written by a posting): the green test comes second.
    QCOMPARE(f.grid()->cellBackColor(0, 0), QColor(0, 255, 0));
    // Empties the table behind the grid. The second switch then refills from it.
    f.env.exec("DELETE FROM tbBuchungen");
    QVERIFY(f.switchTo());
    // No rows: the grid keeps its row count but loses texts and marks.
    QCOMPARE(f.grid()->rows(), 1);
    QCOMPARE(f.grid()->textMatrix(0, 0), "");
    QVERIFY(!f.grid()->cellBackColor(0, 0).isValid());
    QVERIFY(!f.grid()->cellBold(0, 0));
}

void TstOverview::accountBothSides() {
    OverviewFixture f;
    f.sample();
    QVERIFY(f.switchTo());
    f.choose("1200");
    // Bookings with 1200 on either side, by booking account, then financial account.
    QCOMPARE(f.ids(), (QStringList{"8", "7", "5"}));
    // Booking 6 (4930 / 1000) is left out. The filtered rows carry neither the bold ID nor a
    // colour.
    for (int r = 0; r < 3; ++r) {
        QVERIFY(!f.grid()->cellBold(r, 0));
        QVERIFY(!f.grid()->cellBackColor(r, 0).isValid());
    }
    f.env.dialogs().verifyDone();
}

// optKE filters the booking (Haben) column and optKA the financial (Gegen) one. Booking 8 carries
// 1200 and 8400 too, but on the other side and with last year's date, so no row lists it.
void TstOverview::accountThisYear_data() {
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("booking side 8400") << "optKE"
                                       << "8400" << QStringList{"5"};
    QTest::newRow("financial side 1200") << "optKA"
                                         << "1200" << QStringList{"7", "5"};
    QTest::newRow("booking side 1800") << "optKE"
                                       << "1800" << QStringList{"7"};
}

void TstOverview::accountThisYear() {
    QFETCH(QString, side);
    QFETCH(QString, account);
    QFETCH(QStringList, ids);
    OverviewFixture f;
    f.sample();
    QVERIFY(f.switchTo());
    // The year box must be ticked first: only then are the side options enabled and clickable.
    f.jahr()->click();
    f.opt(qPrintable(side))->click();
    f.choose(account);
    QVERIFY(f.env.dialogs().verifyDone());
    // No dialog appears at all, since each row finds at least one booking.
    QCOMPARE(f.env.dialogs().calls().size(), 0);
    // Both lists are sorted, so only the set of IDs is compared, not the row order.
    QStringList got = f.ids();
    got.sort();
    ids.sort();
    QCOMPARE(got, ids);
}

void TstOverview::accountWithoutBookings() {
    OverviewFixture f;
    f.sample();
    QVERIFY(f.switchTo());
    // 4210 is in the account list but on no booking, so an information message appears instead of
    // a refill.
    f.choose("4210");
    QCOMPARE(f.env.dialogs().calls().size(), 1);
    const DialogCall& m = f.env.dialogs().last();
    QCOMPARE(m.icon, MsgIcon::Information);
    QCOMPARE(m.title, "Kein entsprechender Datensatz vorhanden...");
    QCOMPARE(m.text,
             "Es wurde kein Datensatz gefunden, welcher die ausgewählte Konten-Nummer besitzt. ");
    // The grid keeps the full list with its marks.
    QCOMPARE(f.ids(), (QStringList{"8", "7", "6", "5"}));
    QVERIFY(f.grid()->cellBold(0, 0));
    // Only this year's bookings of 8400 on the financial side: none.
    f.jahr()->click();
    f.opt("optKA")->click();
    // Booking 8 holds 8400 on the financial side but is dated last year, so nothing matches.
    f.choose("8400");
    QCOMPARE(f.env.dialogs().calls().size(), 2);
    QCOMPARE(f.env.dialogs().last().title, "Kein entsprechender Datensatz vorhanden...");
}

void TstOverview::accountQuotedSafely() {
    OverviewFixture f;
    f.sample();
    QVERIFY(f.switchTo());
    // The typed text holds quotes. Emitting activated directly runs the selection on the edit text
    // as it stands.
    f.konto()->setEditText("1200' OR '1'='1");
    emit f.konto()->activated(0);
    // The typed text is compared as a whole: no booking carries it.
    QCOMPARE(f.env.dialogs().messages().size(), 1);
    QCOMPARE(f.env.dialogs().last().title, "Kein entsprechender Datensatz vorhanden...");
}

void TstOverview::yearToggle() {
    OverviewFixture f;
    f.sample();
    QVERIFY(f.switchTo());
    const QStringList before = f.ids();
    // Ticking enables both side options with the booking side preselected. Unticking disables them
    // again.
    f.jahr()->click();
    QVERIFY(f.opt("optKE")->isEnabled() && f.opt("optKA")->isEnabled());
    QVERIFY(f.opt("optKE")->isChecked());
    f.opt("optKA")->click();
    f.jahr()->click();
    QVERIFY(!f.opt("optKE")->isEnabled() && !f.opt("optKA")->isEnabled());
    QVERIFY(f.opt("optKA")->isChecked()); // the selection stays
    // Toggling the box refills nothing: the list stays as it was before and no message appears.
    QCOMPARE(f.ids(), before);
    QCOMPARE(f.env.dialogs().calls().size(), 0);
}

void TstOverview::rowClick() {
    OverviewFixture f;
    f.sample();
    QVERIFY(f.switchTo());
    // Clicking any cell of a row copies that whole row into the text field, with each of the nine
    // cells preceded by " *** ".
    f.grid()->clickCell(3, 4);
    QCOMPARE(
        f.box.findChild<QLineEdit*>("txtSelektiert")->text(),
        " *** 5 *** 01.02.2026 *** Beratung *** 119,00 *** 8400 *** 1200 *** #BN: 5 *** 1 *** 19");
}

QTEST_MAIN(TstOverview)
#include "tst_overview.moc"
