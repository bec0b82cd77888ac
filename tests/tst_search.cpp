// The search and deletion panel: full list, search over one of three fields, the row click,
// the refused deletion and the cancel.
#include "bookings/SearchPanel.h"
#include "mainwindow/FlexGrid.h"
#include "mainwindow/ImageButton.h"
#include "mainwindow/UiUnits.h"
#include "support/BookingRow.h"
#include "support/PanelHarness.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Builds the panel through PanelHarness, using makeSearchPanel and the title "Buchung löschen".
// Its helpers reach the controls by object name and add bookings.
struct SearchFixture : PanelHarness {
    SearchFixture() : PanelHarness(makeSearchPanel, 2, QStringLiteral("Buchung löschen")) {}
    FlexGrid* grid() { return find<FlexGrid>("vsFG1"); }
    QComboBox* feld() { return find<QComboBox>("cmbSuche"); }
    QLineEdit* wert() { return find<QLineEdit>("txtSuche"); }
    ImageButton* image(const char* n) { return find<ImageButton>(n); }
    // Every booking gets the same date and the accounts 1200 and 4210. The eingang and ausgang
    // strings decide the row colour in the full list: "0"/"1" gives red and "1"/"0" gives green,
    // as fullList shows.
    void book(int id, const QString& amount, const QString& memo, const QString& voucher,
              const QString& eingang, const QString& ausgang) {
        insertBooking(env, {.id = id,
                            .date = QStringLiteral("01.03.2026"),
                            .amount = amount,
                            .kontoAusgang = QStringLiteral("1200"),
                            .kontoEingang = QStringLiteral("4210"),
                            .memo = memo,
                            .voucher = voucher,
                            .eingang = eingang,
                            .ausgang = ausgang});
    }
    // Four bookings. "miete" appears in two memos with different case, id 4 has an empty memo, and
    // id 3 is the only voucher without "BN:".
    void sample() {
        book(1, "500,00", "Büromiete März", "BN: 1", "0", "1");
        book(2, "119,00", "Beratung", "BN: 2", "1", "0");
        book(3, "80,00", "MIETE Garage", "R-17", "0", "1");
        book(4, "12,00", "", "BN: 4", "0", "0");
    }
    QStringList ids() {
        QStringList out;
        for (int r = 0; r < grid()->rows(); ++r)
            out << grid()->textMatrix(r, 0);
        return out;
    }
    // The field name is set through setEditText, so names that are not in the offered list can be
    // searched as well. Then the Suchen button is clicked.
    void search(const QString& field, const QString& text) {
        feld()->setEditText(field);
        wert()->setText(text);
        QTest::mouseClick(box.findChild<QPushButton*>("cmdSuchen"), Qt::LeftButton);
    }
};

} // namespace

class TstSearch : public QObject {
    Q_OBJECT
private slots:
    // Registers the belvix Qt resources before the panel is built.
    void initTestCase() { Q_INIT_RESOURCE(belvix); }
    void controls();
    void emptyFill();
    void fullList();
    void enterSearches();
    void search_data();
    void search();
    void searchFindsNothing_data();
    void searchFindsNothing();
    void rowClickDeleteAndCancel();
    void hoverBorders();
};

void TstSearch::controls() {
    SearchFixture f;
    QCOMPARE(f.box.findChild<QLabel*>("Label10")->text(), "BUCHUNG-LÖSCHEN");
    QCOMPARE(
        f.box.findChild<QLabel*>("Label11")->text(),
        "ID :          Datum:          Buchungsvermerk:                               Betrag:    "
        "Haben-Kto:  Gegen-Kto:   BON-Nr.:   Geb.:   MwSt:");
    QCOMPARE(f.box.findChild<QLabel*>("Label12")->text(), "Selektierte Buchung löschen ?");
    QVERIFY(f.box.findChild<QLabel*>("Label12")->font().bold());
    QCOMPARE(f.box.findChild<QGroupBox*>("Frame4")->title(), "Datensatz suchen");
    QCOMPARE(f.box.findChild<QLabel*>("Label13")->text(), "Auswahl:");
    QCOMPARE(f.box.findChild<QLabel*>("Label14")->text(), "zu suchender Wert:");
    QCOMPARE(f.box.findChild<QPushButton*>("cmdSuchen")->text(), "&Suchen");
    QVERIFY(f.image("Image4") && f.image("Image5"));
    QVERIFY(f.box.findChild<QLineEdit*>("Text3"));
    QCOMPARE(f.grid()->cols(), 9);
    // Before any fill, the grid already has one row.
    QCOMPARE(f.grid()->rows(), 1);
}

void TstSearch::emptyFill() {
    SearchFixture f;
    QVERIFY(f.switchTo());
    // With no bookings a fill keeps that single row and offers no search fields.
    QCOMPARE(f.grid()->rows(), 1);
    QCOMPARE(f.feld()->count(), 0);
}

void TstSearch::fullList() {
    SearchFixture f;
    f.sample();
    QVERIFY(f.switchTo());
    // The full list puts the highest ID first. Its top row is bold, id 1 is red, id 2 is green and
    // id 4 has no colour.
    QCOMPARE(f.ids(), (QStringList{"4", "3", "2", "1"}));
    QCOMPARE(f.grid()->cellBackColor(3, 0), QColor(255, 0, 0));
    QCOMPARE(f.grid()->cellBackColor(2, 0), QColor(0, 255, 0));
    QVERIFY(!f.grid()->cellBackColor(0, 0).isValid());
    QVERIFY(f.grid()->cellBold(0, 0));
    // Row 1 holds id 3, and its voucher column shows the stored "R-17" with a leading '#'.
    QCOMPARE(f.grid()->textMatrix(1, 6), "#R-17");
    QCOMPARE(f.feld()->count(), 3);
    QCOMPARE(f.feld()->itemText(0), "BON_Nr");
    QCOMPARE(f.feld()->itemText(1), "Betrag");
    QCOMPARE(f.feld()->itemText(2), "Bemerkungen");
    // The list starts at its first field; a field chosen later stays over a refill.
    QCOMPARE(f.feld()->currentText(), "BON_Nr");
    // A field chosen before the refill must still be selected after it, and the list must still
    // hold three entries.
    PanelHarness::pick(f.feld(), "Bemerkungen");
    // A second fill does not double the field list.
    QVERIFY(f.switchTo());
    QCOMPARE(f.feld()->count(), 3);
    QCOMPARE(f.feld()->currentText(), "Bemerkungen");
}

// Enter in the text box searches the chosen field, as the button does.
void TstSearch::enterSearches() {
    SearchFixture f;
    f.sample();
    QVERIFY(f.switchTo());
    f.wert()->setText("R-17");
    QTest::keyClick(f.wert(), Qt::Key_Return);
    QCOMPARE(f.ids(), QStringList{"3"});
    // A search clears the text box afterwards, whichever way it was started.
    QCOMPARE(f.wert()->text(), QString());
    QVERIFY(f.env.dialogs().verifyDone());
}

void TstSearch::search_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("ids");
    // The memo search ignores case and matches anywhere in the text. The amount is matched as its
    // stored text "119,00". An empty search text leaves out only id 4, whose memo is empty.
    QTest::newRow("memo, any case and place") << "Bemerkungen"
                                              << "miete" << QStringList{"1", "3"};
    QTest::newRow("voucher") << "BON_Nr"
                             << "BN:" << QStringList{"1", "2", "4"};
    QTest::newRow("amount as stored text") << "Betrag"
                                           << "119" << QStringList{"2"};
    QTest::newRow("empty text: every non-empty field") << "Bemerkungen"
                                                       << "" << QStringList{"1", "2", "3"};
}

void TstSearch::search() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QStringList, ids);
    SearchFixture f;
    f.sample();
    QVERIFY(f.switchTo());
    f.search(field, text);
    QVERIFY(f.env.dialogs().verifyDone());
    QCOMPARE(f.env.dialogs().calls().size(), 0);
    QStringList got = f.ids();
    got.sort();
    QCOMPARE(got, ids);
    // Search results carry neither the bold top row nor the colours of the full list.
    for (int r = 0; r < f.grid()->rows(); ++r) {
        QVERIFY(!f.grid()->cellBold(r, 0));
        QVERIFY(!f.grid()->cellBackColor(r, 0).isValid());
    }
    // Column 2 width is 3000 taken through pixels and back, so the rounding of that round trip is
    // part of the expected value.
    QCOMPARE(f.grid()->colWidth(2), UiUnits::pixelsToTwips(UiUnits::twipsToPixels(3000)));
    QCOMPARE(f.wert()->text(), "");
}

void TstSearch::searchFindsNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // Each of these cases ends with the same not-found message: texts with quotes and field names
    // carrying statement text, as well as a field outside the three offered.
    QTest::newRow("no match") << "Bemerkungen"
                              << "Strom";
    QTest::newRow("apostrophe") << "Bemerkungen"
                                << "Miete' OR '1'='1";
    QTest::newRow("field not offered") << "DDatum"
                                       << "2026";
    QTest::newRow("field with statement text") << "Bemerkungen,'x') = 0 OR Instr(1,Betrag"
                                               << "";
}

void TstSearch::searchFindsNothing() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    SearchFixture f;
    f.sample();
    QVERIFY(f.switchTo());
    f.search(field, text);
    QCOMPARE(f.env.dialogs().calls().size(), 1);
    const DialogCall& m = f.env.dialogs().last();
    QCOMPARE(m.text, "Kein Datensatz gefunden.");
    QCOMPARE(m.title, "Info");
    QCOMPARE(m.icon, MsgIcon::Information);
    // The grid keeps the full list; the search text is emptied.
    QCOMPARE(f.ids(), (QStringList{"4", "3", "2", "1"}));
    QVERIFY(f.grid()->cellBold(0, 0));
    QCOMPARE(f.wert()->text(), "");
}

void TstSearch::rowClickDeleteAndCancel() {
    SearchFixture f;
    f.sample();
    QVERIFY(f.switchTo());
    const QStringList before = f.env.rows("SELECT * FROM tbBuchungen ORDER BY ID");
    const QStringList balances = f.env.rows("SELECT * FROM tbKonten ORDER BY KontoNr");
    // Clicking row 2 (id 2) writes that booking's fields into Text3, separated by " *** ", with
    // the voucher again prefixed by '#'.
    f.grid()->clickCell(2, 0);
    auto* text3 = f.box.findChild<QLineEdit*>("Text3");
    QCOMPARE(
        text3->text(),
        " *** 2 *** 01.03.2026 *** Beratung *** 119,00 *** 4210 *** 1200 *** #BN: 2 *** 1 *** 19");

    // The delete picture only shows the refusal message. Snapshots of both tables taken before the
    // click must be unchanged.
    f.image("Image4")->click();
    QCOMPARE(f.env.dialogs().calls().size(), 1);
    const DialogCall& m = f.env.dialogs().last();
    QCOMPARE(m.text, "Das Löschen von bereits getätigten Buchungen ist nicht mehr möglich.\r\n"
                     "Führen Sie stattdessen eine Gegenbuchung aus.");
    QCOMPARE(m.title, "Info");
    QCOMPARE(m.icon, MsgIcon::Information);
    QCOMPARE(f.env.rows("SELECT * FROM tbBuchungen ORDER BY ID"), before);
    QCOMPARE(f.env.rows("SELECT * FROM tbKonten ORDER BY KontoNr"), balances);

    // The panel is shown and made active first, because the focus check after the cancel needs an
    // active window.
    f.box.show();
    QApplication::setActiveWindow(&f.box);
    QVERIFY(QTest::qWaitForWindowActive(&f.box));
    // Cancel empties Text3 and puts the focus back into it.
    f.image("Image5")->click();
    QCOMPARE(text3->text(), "");
    QCOMPARE(QApplication::focusWidget(), text3);
}

void TstSearch::hoverBorders() {
    SearchFixture f;
    // Emitting hovered directly stands in for the pointer entering a picture.
    // pointerOverBackground then clears both borders, as moving onto the bare panel surface would.
    emit f.image("Image4")->hovered();
    QVERIFY(f.image("Image4")->hasBorder());
    QVERIFY(!f.image("Image5")->hasBorder());
    emit f.image("Image5")->hovered();
    QVERIFY(!f.image("Image4")->hasBorder());
    QVERIFY(f.image("Image5")->hasBorder());
    f.panel->pointerOverBackground();
    QVERIFY(!f.image("Image4")->hasBorder());
    QVERIFY(!f.image("Image5")->hasBorder());
}

QTEST_MAIN(TstSearch)
#include "tst_search.moc"
