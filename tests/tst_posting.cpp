// Saving a booking: the checks in their order, the stored row, the balance moves, the voucher
// counter, and that a failed statement leaves nothing behind.
#include "support/EntryFixture.h"

#include "bookings/Posting.h"

#include <QApplication>

namespace {

// Lists every stored booking in ID order. env.rows joins each row's values with |, so an expected
// row reads date|amount|financial account|booking
// account|memo|voucher|rate|Buchen|Eingang|Ausgang|Misc1. KontoAusgang holds the Soll choice and
// KontoEingang the Haben choice.
const QString rowColumns = QStringLiteral(
    "SELECT DDatum,Betrag,KontoAusgang,KontoEingang,Bemerkungen,BON_Nr,MWST_Satz,Buchen,Eingang,"
    "Ausgang,Misc1 FROM tbBuchungen ORDER BY ID");

// A complete, valid income booking of 119 at 19 into 8400 / 1200 in the gross mode.
void enterIncome(EntryFixture& f) {
    // Fills every field that the checks in refusals walk through, so a refusal row only has to
    // break what it changes.
    f.option("optBrutto")->click();
    f.option("optBetrieblEinnahme")->click();
    // choose fails when no list entry matches, which is why each call is verified.
    QVERIFY(EntryFixture::choose(f.combo("cmbHaben"), "8400"));
    QVERIFY(EntryFixture::choose(f.combo("cmbSoll"), "1200"));
    QVERIFY(EntryFixture::choose(f.combo("cmbMWST"), "19"));
    EntryFixture::type(f.edit("txtBetrag"), "119");
    EntryFixture::type(f.edit("Text1"), "Beratung");
}

// Each account as KontoNr|Stand, by number, for comparing the balances before and after a posting.
QStringList balances(EntryFixture& f) {
    return f.env.rows("SELECT KontoNr, Stand FROM tbKonten ORDER BY KontoNr");
}

} // namespace

class TstPosting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(belvix); }
    void workedPostings_data();
    void workedPostings();
    void incomeRowAndAfterwards();
    void noAccountGiven();
    void notPosted_data();
    void notPosted();
    void voucherNumbers_data();
    void voucherNumbers();
    void refusals_data();
    void refusals();
    void smallAmountAccepted();
    void declinedConfirmationStoresNothing();
    void failedStatementLeavesNothing();
    void apostrophesStoredAsTyped();
    void leadingValue_data();
    void leadingValue();
    void accountNumber_data();
    void accountNumber();
    void storedBalance_data();
    void balanceOverflowRollsBack();
    void storedBalance();
};

// Each row is one posting worked through by hand, starting from 1000,00 on every account. The VAT
// share of a gross amount is amount × rate / (100 + rate): for 119 at 19 that is 19. It goes to
// 1770 for income, and to 1570 for expense and for neither with a rate.
void TstPosting::workedPostings_data() {
    QTest::addColumn<bool>("gross");
    QTest::addColumn<QString>("type"); // E income, A expense, N neither
    QTest::addColumn<bool>("refund");
    QTest::addColumn<bool>("bothDecrease");
    QTest::addColumn<QString>("haben");
    QTest::addColumn<QString>("soll");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("storedAmount");
    QTest::addColumn<QString>("flags");       // Eingang|Ausgang
    QTest::addColumn<QStringList>("changed"); // account=balance; all others stay at 1000,00

    // Income: the booking account and the financial account both rise by 119, and 1770 rises by
    // the VAT of 19.
    QTest::newRow("income 119 at 19")
        << true << "E" << false << false << "8400"
        << "1200"
        << "19"
        << "119"
        << "119,00"
        << "1|0" << QStringList{"1200=1119,00", "1770=1019,00", "8400=1119,00"};
    // Refund: the booking account and 1770 fall by 119 and 19, while the financial account still
    // rises by 119.
    QTest::newRow("income refund")
        << true << "E" << true << false << "8400"
        << "1200"
        << "19"
        << "119"
        << "119,00"
        << "1|0" << QStringList{"1200=1119,00", "1770=981,00", "8400=881,00"};
    // Expense: the financial account falls by 116, the booking account rises by 116 and 1570 by
    // 16.
    QTest::newRow("expense 116 at 16")
        << true << "A" << false << false << "4930"
        << "1200"
        << "16"
        << "116"
        << "116,00"
        << "0|1" << QStringList{"1200=884,00", "1570=1016,00", "4930=1116,00"};
    // Both decrease: the booking account and 1570 fall too, to 884,00 and 984,00.
    QTest::newRow("expense 116 at 16, both decrease")
        << true << "A" << false << true << "4930"
        << "1200"
        << "16"
        << "116"
        << "116,00"
        << "0|1" << QStringList{"1200=884,00", "1570=984,00", "4930=884,00"};
    // Neither at rate 0: only the two sides move, 1200 down and 1800 up by 250,50. No VAT account
    // moves.
    QTest::newRow("neither at rate 0") << true << "N" << false << false << "1800"
                                       << "1200"
                                       << "0"
                                       << "250,5"
                                       << "250,50"
                                       << "0|0" << QStringList{"1200=749,50", "1800=1250,50"};
    // Neither at 7 still books 107 × 7 / 107 = 7 on 1570.
    QTest::newRow("neither at 7 books input VAT")
        << true << "N" << false << false << "1800"
        << "1000"
        << "7"
        << "107"
        << "107,00"
        << "0|0" << QStringList{"1000=893,00", "1570=1007,00", "1800=1107,00"};
    // Net 100 at 19 is stored and posted as the gross 119,00.
    QTest::newRow("net mode stores the gross amount")
        << false << "E" << false << false << "8400"
        << "1200"
        << "19"
        << "100"
        << "119,00"
        << "1|0" << QStringList{"1200=1119,00", "1770=1019,00", "8400=1119,00"};
    // 1.234,5 is read with . as grouping and , as decimal, giving 1234,50. 1000 falls to -234,50,
    // and 1570 gains 1234,5 × 19 / 119 = 197,105, rounded to 197,11.
    QTest::newRow("grouped amount")
        << true << "A" << false << false << "4930"
        << "1000"
        << "19"
        << "1.234,5"
        << "1234,50"
        << "0|1" << QStringList{"1000=-234,50", "1570=1197,11", "4930=2234,50"};
    // Both sides are 1200. The booking side moves it to 1100,00 and the financial side adds
    // another 100 on top, giving 1200,00. The VAT is 100 × 19 / 119 = 15,97.
    QTest::newRow("same account on both sides builds on the first move")
        << true << "E" << false << false << "1200"
        << "1200"
        << "19"
        << "100"
        << "100,00"
        << "1|0" << QStringList{"1200=1200,00", "1770=1015,97"};
    // The booking account 1770 is also the VAT account, so 119 plus the VAT of 19 gives 1138,00.
    QTest::newRow("VAT account as booking account")
        << true << "E" << false << false << "1770"
        << "1200"
        << "19"
        << "119"
        << "119,00"
        << "1|0" << QStringList{"1200=1119,00", "1770=1138,00"};
}

void TstPosting::workedPostings() {
    QFETCH(bool, gross);
    QFETCH(QString, type);
    QFETCH(bool, refund);
    QFETCH(bool, bothDecrease);
    QFETCH(QString, haben);
    QFETCH(QString, soll);
    QFETCH(QString, rate);
    QFETCH(QString, amount);
    QFETCH(QString, storedAmount);
    QFETCH(QString, flags);
    QFETCH(QStringList, changed);

    EntryFixture f;
    // Every balance starts at 1000,00, so falls below it show, such as 1200=884,00.
    f.env.exec("UPDATE tbKonten SET Stand = '1000,00'");
    // Adds rate 16 so the expense rows can choose it.
    f.env.exec("INSERT INTO tbMWST (MWST, Standard) VALUES ('16', '0')");
    const QStringList before = balances(f);
    QVERIFY(f.switchTo());
    f.option(gross ? "optBrutto" : "optNetto")->click();
    f.option(type == "E"   ? "optBetrieblEinnahme"
             : type == "A" ? "optBetrieblAusgabe"
                           : "optNix")
        ->click();
    if (refund)
        f.check("sevCheck2")->click();
    if (bothDecrease)
        f.check("sevCheck1")->click();
    QVERIFY(EntryFixture::choose(f.combo("cmbHaben"), haben));
    QVERIFY(EntryFixture::choose(f.combo("cmbSoll"), soll));
    // The neither row at rate 0 leaves the rate as the combo shows it after optNix. The stored row
    // then still reads 0.
    if (type != "N" || rate != "0")
        QVERIFY(EntryFixture::choose(f.combo("cmbMWST"), rate));
    // In net mode the amount goes into the net field, and the gross is derived from it.
    EntryFixture::type(f.edit(gross ? "txtBetrag" : "txtBetragNetto"), amount);
    EntryFixture::type(f.edit("Text1"), "Vermerk");

    // Queues the answer for the confirmation question that the save button asks first.
    f.env.dialogs().answerYes();
    f.image("Image2")->click();
    QVERIFY(f.env.dialogs().verifyDone());
    // messageTexts lists the messages only; the question asked before is not among them.
    QCOMPARE(f.messageTexts(), QStringList{"Datensatz gespeichert."});

    QCOMPARE(f.env.rows(rowColumns),
             QStringList{QStringLiteral("11.12.2026|%1|%2|%3|Vermerk|BN: 1|%4|1|%5|0")
                             .arg(storedAmount, soll, haben, rate, flags)});
    // Builds the expected balances from the list taken before the posting, replacing only the
    // accounts named in changed.
    QStringList expected;
    for (const QString& line : before) {
        const QString konto = line.section('|', 0, 0);
        QString stand = line.section('|', 1);
        for (const QString& c : changed)
            if (c.section('=', 0, 0) == konto)
                stand = c.section('=', 1);
        expected << konto + '|' + stand;
    }
    QCOMPARE(balances(f), expected);
}

void TstPosting::incomeRowAndAfterwards() {
    EntryFixture f;
    // The counter is at 6, so the voucher field offers BN: 7 on entry.
    SettingsStore::write("Options", "BN", "6");
    QVERIFY(f.switchTo());
    enterIncome(f);
    QCOMPARE(f.edit("Text2")->text(), "BN: 7");
    f.env.dialogs().answerYes();
    f.image("Image2")->click();
    QVERIFY(f.env.dialogs().verifyDone());

    const auto& calls = f.env.dialogs().calls();
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls[0].kind, "question");
    QCOMPARE(calls[0].title, "Buchen..");
    QCOMPARE(calls[0].text, "Soll gebucht werden?");
    QCOMPARE(calls[0].icon, MsgIcon::Question);
    QCOMPARE(calls[1].text, "Datensatz gespeichert.");
    QCOMPARE(calls[1].title, "Info");
    QCOMPARE(calls[1].icon, MsgIcon::Information);

    // Buchen is 1 since chkBuchen starts ticked. Income sets Eingang and leaves Ausgang and Misc1
    // at 0.
    QCOMPARE(f.env.rows(rowColumns),
             QStringList{"11.12.2026|119,00|1200|8400|Beratung|BN: 7|19|1|1|0|0"});
    // Accounts start at 0,00 here, so each balance equals its move. 1570, the expense VAT account,
    // stays unchanged.
    QCOMPARE(f.stand(8400), "119,00");
    QCOMPARE(f.stand(1200), "119,00");
    QCOMPARE(f.stand(1770), "19,00");
    QCOMPARE(f.stand(1570), "0,00");

    // Ready for the next booking of the same kind.
    QCOMPARE(f.setting("BN"), " 7");
    QCOMPARE(f.edit("Text2")->text(), "BN: 8");
    // The amounts and the memo are reset, while the type, the booking account and the rate stay
    // for the next booking.
    QCOMPARE(f.edit("txtBetrag")->text(), "0,00");
    QCOMPARE(f.edit("txtBetragNetto")->text(), "0");
    QCOMPARE(f.edit("Text1")->text(), "BV");
    QVERIFY(f.option("optBetrieblEinnahme")->isChecked());
    QCOMPARE(f.combo("cmbHaben")->currentText(), "8400\tErlöse 19 % USt");
    QCOMPARE(f.combo("cmbMWST")->currentText(), "19");

    // The account list keeps the old balances until the next fill.
    QVERIFY(f.w<QListWidget>("lstKonten")->item(1)->text().contains("0,00"));
    // Switching to the panel again refills the account list with the new balances. The voucher
    // field keeps BN: 8.
    QVERIFY(f.switchTo());
    QVERIFY(f.w<QListWidget>("lstKonten")->item(1)->text().contains("119,00"));
    QCOMPARE(f.edit("Text2")->text(), "BN: 8");
}

void TstPosting::noAccountGiven() {
    EntryFixture f;
    const QStringList before = balances(f);
    QVERIFY(f.switchTo());
    f.option("optBrutto")->click();
    f.option("optBetrieblAusgabe")->click();
    QVERIFY(EntryFixture::choose(f.combo("cmbMWST"), "19"));
    EntryFixture::type(f.edit("txtBetrag"), "50");
    // With no account chosen, both combos show account 0. The posting accepts it and stores it as
    // 0/0.
    QCOMPARE(f.combo("cmbHaben")->currentText(), "0\tKeine Kontoangabe");
    QCOMPARE(f.combo("cmbSoll")->currentText(), "0\tKeine Kontoangabe");
    f.env.dialogs().answerYes();
    f.image("Image2")->click();
    QVERIFY(f.env.dialogs().verifyDone());
    QCOMPARE(f.messageTexts(), QStringList{"Datensatz gespeichert."});
    QCOMPARE(f.env.scalar("SELECT KontoEingang || '/' || KontoAusgang FROM tbBuchungen"), "0/0");
    // The two sides move nothing; the VAT share still goes to 1570.
    QStringList expected = before;
    // The VAT of 50 at 19 is 50 × 19 / 119 = 7,98. This replacement assumes 1570 starts at 0,00.
    expected.replaceInStrings("1570|0,00", "1570|7,98");
    QCOMPARE(balances(f), expected);
}

void TstPosting::notPosted_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("answered Yes") << true;
    QTest::newRow("answered No") << false;
}

void TstPosting::notPosted() {
    QFETCH(bool, yes);
    EntryFixture f;
    QVERIFY(f.switchTo());
    enterIncome(f);
    // Unticking chkBuchen adds a second question after the confirmation.
    f.check("chkBuchen")->click();
    QVERIFY(!f.check("chkBuchen")->isChecked());
    // The first Yes answers the confirmation; the second answer goes to the Nicht buchen question.
    f.env.dialogs().answerYes();
    yes ? f.env.dialogs().answerYes() : f.env.dialogs().answerNo();
    f.image("Image2")->click();
    QVERIFY(f.env.dialogs().verifyDone());
    const auto& question = f.env.dialogs().calls().at(1);
    QCOMPARE(question.text, "Sie haben <<Nicht buchen>> aktiviert - Stimmt das?");
    QCOMPARE(question.title, "Nicht verbuchen?");
    QCOMPARE(question.icon, MsgIcon::Question);
    // Yes stores the booking with Buchen 0 and still moves the balances.
    if (yes) {
        QCOMPARE(f.env.scalar("SELECT Buchen FROM tbBuchungen"), "0");
        QCOMPARE(f.stand(8400), "119,00"); // the balances move all the same
        QCOMPARE(f.stand(1770), "19,00");
        QVERIFY(!f.check("chkBuchen")->isChecked());
    } else {
        // No stores nothing, ticks chkBuchen again and keeps the inputs.
        QCOMPARE(f.env.scalar("SELECT COUNT(*) FROM tbBuchungen"), "0");
        QCOMPARE(f.stand(8400), "0,00");
        QVERIFY(f.check("chkBuchen")->isChecked());
        QCOMPARE(f.edit("txtBetrag")->text(), "119");
    }
}

void TstPosting::voucherNumbers_data() {
    QTest::addColumn<QString>("voucher");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("next");
    // BN: 7 stores " 7" as the counter and offers BN: 8.
    QTest::newRow("BN: 7") << "BN: 7"
                           << "BN: 7"
                           << " 7"
                           << "BN: 8";
    // Without the blank the counter gets "12", yet the next offer is written with one: BN: 13.
    QTest::newRow("BN:12 without blank") << "BN:12"
                                         << "BN:12"
                                         << "12"
                                         << "BN: 13";
    // Text not beginning with BN: leaves the counter unwritten and stays in the field.
    QTest::newRow("R-17 stays") << "R-17"
                                << "R-17"
                                << "<none>"
                                << "R-17";
    // An empty voucher brings an extra question, answered Yes below, and the field stays empty.
    QTest::newRow("empty, answered Yes") << ""
                                         << ""
                                         << "<none>"
                                         << "";
}

void TstPosting::voucherNumbers() {
    QFETCH(QString, voucher);
    QFETCH(QString, stored);
    QFETCH(QString, counter);
    QFETCH(QString, next);
    EntryFixture f;
    QVERIFY(f.switchTo());
    enterIncome(f);
    f.edit("Text2")->setText(voucher);
    f.env.dialogs().answerYes();
    // The second queued Yes is for the question about the missing voucher.
    if (voucher.isEmpty())
        f.env.dialogs().answerYes();
    f.image("Image2")->click();
    QVERIFY(f.env.dialogs().verifyDone());
    if (voucher.isEmpty())
        QCOMPARE(f.env.dialogs().calls().at(1).text,
                 "Sie haben keine BON-Nr. vergeben - Stimmt das?");
    QCOMPARE(f.env.scalar("SELECT BON_Nr FROM tbBuchungen"), stored);
    QCOMPARE(f.setting("BN"), counter);
    QCOMPARE(f.edit("Text2")->text(), next);
}

void TstPosting::refusals_data() {
    // Each row breaks the inputs from one check on (later checks broken too, to show the
    // order) and expects that check's message and focus.
    QTest::addColumn<QStringList>("changes"); // objectName=text; "type=" unselects the type
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // Breaks the type, the booking account, the amount and the memo; the type check comes first.
    QTest::newRow("3 no type") << QStringList{"type=", "cmbHaben=8400", "txtBetrag=x", "Text1="}
                               << "Keine Auswahl über Einnahmen oder Ausgaben getroffen."
                               << "optBetrieblEinnahme";
    // A bare 8400, without tab and name, counts as no choice even though that account exists.
    QTest::newRow("4 booking account without tab")
        << QStringList{"cmbHaben=8400", "txtBetrag=x"} << "Keine Auswahl über Habenkonto getroffen."
        << "cmbHaben";
    QTest::newRow("4 booking account empty")
        << QStringList{"cmbHaben="} << "Keine Auswahl über Habenkonto getroffen."
        << "cmbHaben";
    // 12a is refused, though Val would read 12 from it, so the number check is stricter than Val.
    QTest::newRow("5 amount no number") << QStringList{"txtBetrag=12a", "Text1=", "cmbMWST=x"}
                                        << "Kein numerischer Wert im Feld <<Betrag>> angegeben."
                                        << "txtBetrag";
    // 1.000.000.000.000.000,00 counts as no number because it lies beyond the largest amount.
    QTest::newRow("5 amount beyond the range")
        << QStringList{"txtBetrag=1.000.000.000.000.000,00"}
        << "Kein numerischer Wert im Feld <<Betrag>> angegeben."
        << "txtBetrag";
    // 900.000.000.000.000,00 net at 19 gives 1.071.000.000.000.000,00 gross, which is beyond the
    // range.
    QTest::newRow("5 gross of a net amount beyond the range")
        << QStringList{"mode=net", "txtBetragNetto=900.000.000.000.000,00"}
        << "Kein numerischer Wert im Feld <<Betrag>> angegeben."
        << ""; // the gross field is not editable in the net mode
    QTest::newRow("5 amount empty")
        << QStringList{"txtBetrag="} << "Kein numerischer Wert im Feld <<Betrag>> angegeben."
        << "txtBetrag";
    QTest::newRow("6 memo empty") << QStringList{"Text1=", "cmbMWST=x", "cmbDatum=x"}
                                  << "Kein Buchungsvermerk angegeben."
                                  << "Text1";
    QTest::newRow("7 rate no number")
        << QStringList{"cmbMWST=", "cmbDatum=x"} << "Kein Mehrwertsteuer-Satz angegeben."
        << "cmbMWST";
    // 31.02.2026 is no date. The 0,00 amount shows that the date check runs before the zero check.
    QTest::newRow("9 no date") << QStringList{"cmbDatum=31.02.2026", "txtBetrag=0,00"}
                               << "Kein Datum angegeben."
                               << "cmbDatum";
    // 0,00 passes the number check but fails the zero check; no focus is expected.
    QTest::newRow("11 amount 0,00") << QStringList{"txtBetrag=0,00"} << "Kein Betrag angegeben."
                                    << "";
    QTest::newRow("11 net 0,00") << QStringList{"mode=net", "txtBetragNetto=0,00"}
                                 << "Kein Betrag angegeben."
                                 << "";
    // A number outside 0..9999 on either side is refused with a message naming that side. A number
    // too large for any integer is refused the same way.
    QTest::newRow("account above four digits")
        << QStringList{"cmbHaben=10000\tZu groß"}
        << "Die Kontonummer des Buchungs-Kontos ist ungültig (erlaubt sind 0 bis 9999)."
        << "cmbHaben";
    QTest::newRow("financial account negative")
        << QStringList{"cmbSoll=-1200\tBank"}
        << "Die Kontonummer des Finanz-Kontos ist ungültig (erlaubt sind 0 bis 9999)."
        << "cmbSoll";
    QTest::newRow("financial account far too large")
        << QStringList{"cmbSoll=99999999999999999999999"}
        << "Die Kontonummer des Finanz-Kontos ist ungültig (erlaubt sind 0 bis 9999)."
        << "cmbSoll";
}

void TstPosting::refusals() {
    QFETCH(QStringList, changes);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    EntryFixture f;
    QVERIFY(f.switchTo());
    // The window is shown and made active so that QApplication::focusWidget reports where the
    // refusal put the focus.
    f.box.show();
    QApplication::setActiveWindow(&f.box);
    QVERIFY(QTest::qWaitForWindowActive(&f.box));
    enterIncome(f);
    const QStringList before = balances(f);
    for (const QString& change : changes) {
        const QString name = change.section('=', 0, 0);
        const QString text = change.section('=', 1);
        if (name == "type") {
            f.image("Image3")->click(); // discard unselects the type ...
            enterIncome(f);             // ... so enter again and unselect only the type
            auto* income = f.option("optBetrieblEinnahme");
            // An auto-exclusive radio button ignores being unchecked, so exclusivity is lifted for
            // the change and restored after it.
            income->setAutoExclusive(false);
            income->setChecked(false);
            income->setAutoExclusive(true);
        } else if (name == "mode") {
            f.option("optNetto")->click();
        } else if (auto* e = f.box.findChild<QLineEdit*>(name)) {
            e->setText(text);
        } else {
            // Names that are not line edits are combos, and their edit text is set directly.
            f.combo(qPrintable(name))->setEditText(text);
        }
    }
    // Focus moves to the box first, so any focus seen afterwards was set by the refusal.
    f.box.setFocus();
    f.env.dialogs().answerYes();
    f.image("Image2")->click();
    QVERIFY(f.env.dialogs().verifyDone());
    // Two calls are expected: the confirmation and the refusal message.
    QCOMPARE(f.env.dialogs().calls().size(), 2);
    const DialogCall& call = f.env.dialogs().last();
    QCOMPARE(call.text, message);
    QCOMPARE(call.title, "Fehlende Eingabe");
    QCOMPARE(call.icon, MsgIcon::Exclamation);
    if (!focus.isEmpty()) {
        QWidget* expected = f.box.findChild<QWidget*>(focus);
        QWidget* has = QApplication::focusWidget();
        // The focus may land on a child of the expected widget, such as an editable combo's line
        // edit.
        QVERIFY2(has == expected || (has && has->parentWidget() == expected),
                 qPrintable(has ? has->objectName() : QString("none")));
    }
    QVERIFY(!f.option("optBetrieblEinnahme")->isChecked() || !changes.contains("type="));
    // A refusal stores nothing, moves no balance and leaves the counter unwritten.
    QCOMPARE(f.env.scalar("SELECT COUNT(*) FROM tbBuchungen"), "0");
    QCOMPARE(balances(f), before);
    QCOMPARE(f.setting("BN"), "<none>");
}

void TstPosting::smallAmountAccepted() {
    EntryFixture f;
    QVERIFY(f.switchTo());
    enterIncome(f);
    // 0,50 gross at 19 gives a net of 0,50 / 1,19 = 0,42 and a VAT of 0,08. Val would read 0 from
    // 0,50, yet the amount passes the zero check.
    EntryFixture::type(f.edit("txtBetrag"), "0,50");
    QCOMPARE(f.edit("txtBetragNetto")->text(), "0,42");
    f.env.dialogs().answerYes();
    f.image("Image2")->click();
    QVERIFY(f.env.dialogs().verifyDone());
    QCOMPARE(f.messageTexts(), QStringList{"Datensatz gespeichert."});
    QCOMPARE(f.env.scalar("SELECT Betrag FROM tbBuchungen"), "0,50");
    QCOMPARE(f.stand(1770), "0,08");
}

void TstPosting::declinedConfirmationStoresNothing() {
    EntryFixture f;
    QVERIFY(f.switchTo());
    enterIncome(f);
    // No to the confirmation: only that one question is asked, nothing is stored and the inputs
    // stay.
    f.env.dialogs().answerNo();
    f.image("Image2")->click();
    QVERIFY(f.env.dialogs().verifyDone());
    QCOMPARE(f.env.dialogs().calls().size(), 1);
    QCOMPARE(f.env.scalar("SELECT COUNT(*) FROM tbBuchungen"), "0");
    QCOMPARE(f.edit("txtBetrag")->text(), "119");
}

void TstPosting::failedStatementLeavesNothing() {
    EntryFixture f;
    // Every account starts at 50,00, so the rollback is visible.
    f.env.exec("UPDATE tbKonten SET Stand = '50,00'");
    // The booking account moves first; the financial account's update then fails.
    f.env.exec("CREATE TRIGGER stop1200 BEFORE UPDATE ON tbKonten WHEN NEW.KontoNr = 1200 "
               "BEGIN SELECT RAISE(ABORT, 'Konto gesperrt'); END");
    const QStringList before = balances(f);
    SettingsStore::write("Options", "BN", "6");
    QVERIFY(f.switchTo());
    enterIncome(f);
    f.env.dialogs().answerYes();
    f.image("Image2")->click();
    QVERIFY(f.env.dialogs().verifyDone());

    // Expects one error message carrying the database's text. Everything reverts: no row, the
    // balances as before, the counter at 6, and the inputs kept for a retry.
    const auto messages = f.env.dialogs().messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, "Fehler");
    QCOMPARE(messages[0].icon, MsgIcon::Exclamation);
    QVERIFY(messages[0].text.contains("Konto gesperrt"));
    QCOMPARE(f.env.scalar("SELECT COUNT(*) FROM tbBuchungen"), "0");
    QCOMPARE(balances(f), before);
    QCOMPARE(f.setting("BN"), "6");
    QCOMPARE(f.edit("Text2")->text(), "BN: 7");
    QCOMPARE(f.edit("txtBetrag")->text(), "119");
    QCOMPARE(f.edit("Text1")->text(), "Beratung");

    // Once the cause is gone the same inputs save.
    f.env.exec("DROP TRIGGER stop1200");
    // Clears the recorded calls so the retry's dialogs are counted alone.
    f.env.dialogs().clear();
    f.env.dialogs().answerYes();
    f.image("Image2")->click();
    QVERIFY(f.env.dialogs().verifyDone());
    QCOMPARE(f.messageTexts(), QStringList{"Datensatz gespeichert."});
    QCOMPARE(f.env.scalar("SELECT COUNT(*) FROM tbBuchungen"), "1");
    // 50 plus 119 on both sides and 50 plus the VAT of 19 on 1770. The counter has advanced, so
    // the field offers BN: 8.
    QCOMPARE(f.stand(8400), "169,00");
    QCOMPARE(f.stand(1200), "169,00");
    QCOMPARE(f.stand(1770), "69,00");
    QCOMPARE(f.edit("Text2")->text(), "BN: 8");
}

void TstPosting::apostrophesStoredAsTyped() {
    EntryFixture f;
    // Adds a rate whose text holds an apostrophe; the SQL '' stores a single one.
    f.env.exec("INSERT INTO tbMWST (MWST, Standard) VALUES ('19''', '0')");
    QVERIFY(f.switchTo());
    enterIncome(f);
    // The memo and the voucher hold apostrophes and SQL text. Both are stored as typed, and no
    // table is lost.
    EntryFixture::type(f.edit("Text1"), "Müller's Büro'); DROP TABLE tbKonten; --");
    f.edit("Text2")->setText("BN: O'Neil");
    f.env.dialogs().answerYes();
    f.image("Image2")->click();
    QVERIFY(f.env.dialogs().verifyDone());
    QCOMPARE(f.messageTexts(), QStringList{"Datensatz gespeichert."});
    QCOMPARE(f.env.scalar("SELECT Bemerkungen FROM tbBuchungen"),
             QString("Müller's Büro'); DROP TABLE tbKonten; --").left(45));
    QCOMPARE(f.env.scalar("SELECT BON_Nr FROM tbBuchungen"), "BN: O'Neil");
    QCOMPARE(f.env.scalar("SELECT COUNT(*) FROM tbKonten"), "11");
    // The voucher text began with "BN:" but its rest is no number: the field keeps it.
    QCOMPARE(f.edit("Text2")->text(), "BN: O'Neil");
}

// Val reads the leading number of a text. Only a point is a decimal point, so 12,5 gives 12 and
// 0,50 gives 0. Blanks are skipped even between digits, an exponent counts, a second point ends
// the number, and no number gives 0.
void TstPosting::leadingValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("0,00") << "0,00" << 0.0;
    QTest::newRow("0,50") << "0,50" << 0.0;
    QTest::newRow("0") << "0" << 0.0;
    QTest::newRow("12,5") << "12,5" << 12.0;
    QTest::newRow("point is the decimal point") << "1.5" << 1.5;
    QTest::newRow("blanks skipped") << "  1 2" << 12.0;
    QTest::newRow("sign") << "-3abc" << -3.0;
    QTest::newRow("exponent") << "2e3" << 2000.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("second point ends") << "1.2.3" << 1.2;
}

void TstPosting::leadingValue() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(Posting::Val(text), value);
}

// Kontonummer reads the number before the tab, and text that does not begin with a number gives 0.
// A negative number is returned as is; the range 0..9999 is enforced by the posting checks that
// refusals exercises.
void TstPosting::accountNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("number");
    QTest::newRow("choice") << "8400\tErlöse" << qint64(8400);
    QTest::newRow("no tab") << "1200" << qint64(1200);
    QTest::newRow("none given") << "0\tKeine Kontoangabe" << qint64(0);
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("no number") << "Bank\t1200" << qint64(0);
    QTest::newRow("negative") << "-5\tX" << qint64(-5);
}

void TstPosting::accountNumber() {
    QFETCH(QString, text);
    QFETCH(qint64, number);
    QCOMPARE(qint64(Posting::Kontonummer(text)), number);
}

void TstPosting::storedBalance_data() {
    // What the booking account 8400 holds before an income of 119 at 19 into 8400 / 1200.
    QTest::addColumn<QString>("stand");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("after");
    // An account added without an opening balance holds an empty balance: it has nothing yet.
    QTest::newRow("empty") << "''" << true << "119,00";
    QTest::newRow("blanks") << "'  '" << true << "119,00";
    QTest::newRow("NULL") << "NULL" << true << "119,00";
    // 1.000,5 is read as 1000,50, so the income of 119 gives 1119,50.
    QTest::newRow("amount") << "'1.000,5'" << true << "1119,50";
    // A balance that is no amount stops the posting with a message naming the account and the
    // value.
    QTest::newRow("no amount") << "'abc'" << false << "abc";
}

void TstPosting::storedBalance() {
    QFETCH(QString, stand);
    QFETCH(bool, saved);
    QFETCH(QString, after);
    EntryFixture f;
    // stand is an SQL literal pasted into the statement, so the NULL row sets a real NULL.
    f.env.exec("UPDATE tbKonten SET Stand = " + stand + " WHERE KontoNr = 8400");
    SettingsStore::write("Options", "BN", "6");
    QVERIFY(f.switchTo());
    enterIncome(f);
    f.env.dialogs().answerYes();
    f.image("Image2")->click();
    QVERIFY(f.env.dialogs().verifyDone());
    QCOMPARE(f.stand(8400), after);
    // When saved, 1200 starts from 0,00 and gets 119,00, and the counter becomes " 7".
    if (saved) {
        QCOMPARE(f.messageTexts(), QStringList{"Datensatz gespeichert."});
        QCOMPARE(f.env.scalar("SELECT COUNT(*) FROM tbBuchungen"), "1");
        QCOMPARE(f.stand(1200), "119,00");
        QCOMPARE(f.setting("BN"), " 7");
    } else {
        // When refused, nothing is stored, 1200 is untouched, the counter is still 6 and the
        // inputs are kept.
        const auto messages = f.env.dialogs().messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].title, "Fehler");
        QCOMPARE(messages[0].icon, MsgIcon::Exclamation);
        QCOMPARE(messages[0].text, "Der Kontostand des Kontos 8400 (\"abc\") ist kein Betrag. "
                                   "Die Buchung wurde nicht gespeichert.");
        QCOMPARE(f.env.scalar("SELECT COUNT(*) FROM tbBuchungen"), "0");
        QCOMPARE(f.stand(1200), "0,00");
        QCOMPARE(f.setting("BN"), "6");
        QCOMPARE(f.edit("txtBetrag")->text(), "119");
        QCOMPARE(f.edit("Text1")->text(), "Beratung");
    }
}

void TstPosting::balanceOverflowRollsBack() {
    // Two postings of 500.000.000.000.000,00: the second would carry the balances beyond the
    // largest amount and is not stored at all.
    TestEnv env;
    // Drives the posting directly with a filled Buchungseingabe, without the panel. Rate 0 keeps
    // the VAT accounts out.
    Buchungseingabe e;
    e.art = BuchungsArt::Einnahme;
    e.habenText = QStringLiteral("8400\tErlöse");
    e.sollText = QStringLiteral("1200\tBank");
    e.betrag = QStringLiteral("500.000.000.000.000,00");
    e.vermerk = QStringLiteral("Groß");
    e.mwstSatz = QStringLiteral("0");
    e.datum = QStringLiteral("11.12.2026");
    {
        // Each posting gets its own clsDatabase, destroyed at the end of its block before the
        // tables are read.
        clsDatabase db;
        // The first posting brings 8400 and 1200 to 500.000.000.000.000,00.
        QVERIFY(Posting::BuchungVerbuchen(db, e));
    }
    const QStringList before = env.rows("SELECT KontoNr, Stand FROM tbKonten ORDER BY KontoNr");
    {
        clsDatabase db;
        // The second posting would make 1.000.000.000.000.000,00, so it returns false.
        QVERIFY(!Posting::BuchungVerbuchen(db, e));
    }
    const auto messages = env.dialogs().messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, "Fehler");
    // The message names 8400, the booking account.
    QVERIFY2(messages[0].text.contains("Kontos 8400"), qPrintable(messages[0].text));
    // Only the first row remains, and every balance is as it was after the first posting.
    QCOMPARE(env.scalar("SELECT COUNT(*) FROM tbBuchungen"), "1");
    QCOMPARE(env.rows("SELECT KontoNr, Stand FROM tbKonten ORDER BY KontoNr"), before);
    QCOMPARE(env.scalar("SELECT Stand FROM tbKonten WHERE KontoNr = 1200"), "500000000000000,00");
}

QTEST_MAIN(TstPosting)
#include "tst_posting.moc"
