// The booking entry panel: its controls, the fill, the reactions to every input and the
// discard, driven through the widgets.
#include "support/EntryFixture.h"

#include "core/LocaleInfo.h"
#include "core/Money.h"

#include <QApplication>
#include <QGridLayout>
#include <QScrollBar>

// Tests the booking entry panel through its widgets, each test building its own EntryFixture.
// Tests usually write options through SettingsStore before switchTo, then check the lists and
// proposals the fill produces. They drive the controls with clicks, typed text and choices from
// lists, then check texts, visibility, enabled state and the stored options. The fixture's env
// runs SQL on the data and records message boxes, so tests can count messages or finish with
// verifyDone. An option written before switchTo decides the state the fill brings up, so that
// order matters in every test that relies on it.
class TstEntry : public QObject {
    Q_OBJECT
private slots:
    // Registers the compiled-in resources before any panel is built, so the panel's resource files
    // can be loaded.
    void initTestCase() { Q_INIT_RESOURCE(belvix); }
    void controls_data();
    void controls();
    void controlsStandTopToBottom();
    void fillListsAndProposals();
    void fillVoucherProposal_data();
    void fillVoucherProposal();
    void fillWithoutAccountsOrRates();
    void amountMode();
    void typeChoice();
    void neitherSetsRateOnly();
    void refundWarning();
    void recalculation_data();
    void recalculation();
    void typedRateTriggersNothing();
    void nonNumbersLeaveDependentField();
    void memoAndVoucherClickEmpty();
    void discard_data();
    void discard();
    void hoverBorders();
    void tabOrderTopToBottom();
    void accountListColumns();
};

// Each row gives a control's object name, its expected shown text and its expected tooltip;
// omitting the tip means the control must have no tooltip.
void TstEntry::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    // The name serves both as the row tag and as the object name searched for.
    const auto row = [](const char* name, const QString& text, const QString& tip = QString()) {
        QTest::newRow(name) << QString::fromUtf8(name) << text << tip;
    };
    row("lblÜberschrift1", QStringLiteral("KONTEN-ÜBERSICHT"));
    row("Frame3", QStringLiteral("Auswahl"));
    row("optBetrieblEinnahme", QStringLiteral("Betriebliche Einnahme verbuchen"));
    row("optBetrieblAusgabe", QStringLiteral("Betriebliche Ausgabe verbuchen"));
    row("optNix", QStringLiteral("Weder noch..."),
        QStringLiteral("Keine Einnahme und keine Ausgabe"));
    row("sevCheck2", QStringLiteral("Rück-Erstattung"),
        QStringLiteral("Bspw. Rückerstattung von Strom und Gas.."));
    row("sevCheck1", QStringLiteral("Beide Kontenstände vermindern"),
        QStringLiteral("Bspw. bei Subventions-Rückzahlung"));
    row("Label3", QStringLiteral("Buchungs-Konto: (Sach- Aufwand- Ertrag)"));
    row("cmbHaben", QStringLiteral("HabenKonto"));
    row("Label4", QStringLiteral("Finanz-Konto:"));
    row("cmbSoll", QStringLiteral("SollKonto"));
    row("Label5", QStringLiteral("Brutto:"));
    row("txtBetrag", QStringLiteral("0,00"), QStringLiteral("Zu buchender Brutto-Betrag"));
    row("Label30", QStringLiteral("Netto:"));
    row("txtBetragNetto", QStringLiteral("0,00"), QStringLiteral("Zu buchender Netto-Betrag"));
    row("optBrutto", QStringLiteral("Brutto"));
    row("optNetto", QStringLiteral("Netto"));
    // The parentheses are part of the object name, and findChild matches them as written.
    row("Label6(0)", QStringLiteral("Buchungs-Vermerk:"));
    row("Text1", QStringLiteral("BV"), QStringLiteral("Buchungstext"));
    row("Label7", QStringLiteral("MwSt-Satz:"));
    row("cmbMWST", QStringLiteral("0"), QStringLiteral("Mehrwertsteuersatz in Prozent"));
    row("chkBuchen", QStringLiteral("Datensatz verbuchen"),
        QStringLiteral("Speichern und verbuchen oder nur speichern"));
    row("Label8", QStringLiteral("Buchungsdatum:"));
    row("Label9", QStringLiteral("Belegnummer:"));
    row("Label6(1)", QStringLiteral("Land:"));
    // The image buttons are expected to show no text, only a tooltip.
    row("Image2", QString(), QStringLiteral("Eingaben abspeichern"));
    row("Image3", QString(), QStringLiteral("Eingaben verwerfen"));
}

void TstEntry::controls() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    EntryFixture f;
    QWidget* widget = f.box.findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QString shown;
    // ImageButton is kept out of the label branch, so for the image buttons shown stays empty and
    // must match the empty expected text.
    if (auto* l = qobject_cast<QLabel*>(widget); l && !qobject_cast<ImageButton*>(widget))
        shown = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(widget))
        shown = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(widget))
        shown = g->title();
    else if (auto* e = qobject_cast<QLineEdit*>(widget))
        shown = e->text();
    else if (auto* c = qobject_cast<QComboBox*>(widget))
        shown = c->currentText();
    // A control of none of these kinds leaves shown empty, so a row with text would fail for it.
    QCOMPARE(shown, text);
    QCOMPARE(widget->toolTip(), toolTip);
}

void TstEntry::controlsStandTopToBottom() {
    EntryFixture f;
    // The box must be shown and exposed so the layout has placed its widgets before positions are
    // read.
    f.box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.box));
    const QStringList order = {"lblÜberschrift1", "lblKontenübersicht",
                               "lstKonten",       "Frame3",
                               "Label3",          "Label4",
                               "Label5",          "Label30",
                               "Label6(0)",       "Label7",
                               "chkBuchen",       "Label8",
                               "Label9",          "Label6(1)",
                               "Image2"};
    int lastY = -1;
    for (const QString& name : order) {
        auto* widget = f.box.findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        // mapTo gives each top edge relative to the box, so nesting inside group boxes does not
        // matter; the strict greater-than means no two listed widgets may share a row.
        const int y = widget->mapTo(&f.box, QPoint(0, 0)).y();
        QVERIFY2(y > lastY, qPrintable(name));
        lastY = y;
    }
    // The refund box stands under the income option, the both-decrease box under the expense.
    auto* grid = qobject_cast<QGridLayout*>(f.box.findChild<QGroupBox*>("Frame3")->layout());
    QVERIFY(grid);
    // Returns the grid cell as (column, row), so adding QPoint(0, 1) means one row lower in the
    // same column.
    const auto cell = [&](const char* n) {
        int r = -1, c = -1, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(f.box.findChild<QWidget*>(n)), &r, &c, &rs, &cs);
        return QPoint(c, r);
    };
    QCOMPARE(cell("sevCheck2"), cell("optBetrieblEinnahme") + QPoint(0, 1));
    QCOMPARE(cell("sevCheck1"), cell("optBetrieblAusgabe") + QPoint(0, 1));
    // These are the states of the built panel before any fill: list sorting on, net field
    // disabled, memo capped at 45 characters, post flag ticked and refund box hidden.
    QVERIFY(f.w<QListWidget>("lstKonten")->isSortingEnabled());
    QVERIFY(!f.edit("txtBetragNetto")->isEnabled());
    QCOMPARE(f.edit("Text1")->maxLength(), 45);
    QVERIFY(f.check("chkBuchen")->isChecked());
    QVERIFY(f.check("sevCheck2")->isHidden());
}

void TstEntry::fillListsAndProposals() {
    EntryFixture f;
    // A negative balance in stored text form, to see that the list shows it as stored.
    f.env.exec("UPDATE tbKonten SET Stand = '-12,50' WHERE KontoNr = 1200");
    // Written before the fill; the rate box must show this value afterwards even though 7 is not
    // the first item.
    SettingsStore::write("Options", "actTax", "7");
    // The neither option is selected before the fill so the test can check that the fill clears
    // the type choice.
    f.option("optNix")->click();
    QVERIFY(f.switchTo());

    // Account list: number, two tabs, padded description, four tabs, padded balance, by number.
    auto* list = f.w<QListWidget>("lstKonten");
    // The list is ordered by account number: 1000 first, 1200 second, 8400 at index 10 of 11.
    QCOMPARE(list->count(), 11);
    QCOMPARE(list->item(1)->text(),
             "1200\t\t" + BezeichnungAuffuellen("Bank") + "\t\t\t\t" + BetragAuffuellen("-12,50"));
    QVERIFY(list->item(0)->text().startsWith("1000\t"));
    QVERIFY(list->item(10)->text().startsWith("8400\t"));

    for (const char* name : {"cmbHaben", "cmbSoll"}) {
        QComboBox* cb = f.combo(name);
        QCOMPARE(cb->count(), 11);
        QCOMPARE(cb->itemText(0), "1000\tKasse");
        QCOMPARE(cb->itemText(10), "8400\tErlöse 19 % USt");
        // The current text is not one of the 11 items, so both account boxes show a placeholder
        // outside their lists.
        QCOMPARE(cb->currentText(), "0\tKeine Kontoangabe");
    }
    QComboBox* rates = f.combo("cmbMWST");
    QCOMPARE(rates->count(), 3);
    QCOMPARE(rates->itemText(0), "19");
    QCOMPARE(rates->itemText(2), "0");
    QCOMPARE(rates->currentText(), "7"); // put there after the fill
    QCOMPARE(f.w<QLabel>("Label6(1)")->text(), "Land: " + LocaleInfo().CountryName());

    QComboBox* dates = f.combo("cmbDatum");
    // One item per day: the first and last items are 179 days apart over 180 items, and the
    // current item is at index 89, with 90 days after it.
    QCOMPARE(dates->count(), 180);
    QCOMPARE(dates->itemText(0), "13.09.2026");
    QCOMPARE(dates->itemText(179), "11.03.2027");
    QCOMPARE(dates->currentText(), "11.12.2026");

    // The type is unselected again; the memo and amounts are not the fill's business.
    QVERIFY(!f.option("optNix")->isChecked());
    QCOMPARE(f.edit("Text1")->text(), "BV");
    // With no counter stored, the voucher proposal is BN: 1.
    QCOMPARE(f.edit("Text2")->text(), "BN: 1");

    // A second fill does not double the lists.
    QVERIFY(f.switchTo());
    QCOMPARE(list->count(), 11);
    QCOMPARE(f.combo("cmbHaben")->count(), 11);
    QCOMPARE(dates->count(), 180);
    f.env.dialogs().verifyDone();
}

// The proposal is the stored counter plus one after "BN: ": 41 gives 42, and a counter with a
// leading blank, as posting stores it, still parses. With no counter it is 1, and a counter that
// is not a number leaves the field's current text.
void TstEntry::fillVoucherProposal_data() {
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("41") << "41"
                        << "BN: 42";
    QTest::newRow("blank 7 as posting stores it") << " 7"
                                                  << "BN: 8";
    QTest::newRow("no counter") << QString() << "BN: 1";
    QTest::newRow("no number keeps the field") << "abc"
                                               << "R-5";
}

void TstEntry::fillVoucherProposal() {
    QFETCH(QString, counter);
    QFETCH(QString, proposal);
    EntryFixture f;
    // A null counter means no setting is written at all, which differs from writing an empty one.
    if (!counter.isNull())
        SettingsStore::write("Options", "BN", counter);
    // Prefilled so the row without a number can show that the field keeps its text.
    f.edit("Text2")->setText("R-5");
    QVERIFY(f.switchTo());
    QCOMPARE(f.edit("Text2")->text(), proposal);
}

// With empty tables the lists stay empty, the account boxes keep their own texts and the country
// label gets no name after it.
void TstEntry::fillWithoutAccountsOrRates() {
    EntryFixture f;
    f.env.exec("DELETE FROM tbKonten");
    f.env.exec("DELETE FROM tbMWST");
    QVERIFY(f.switchTo());
    QCOMPARE(f.w<QListWidget>("lstKonten")->count(), 0);
    QCOMPARE(f.combo("cmbHaben")->count(), 0);
    QCOMPARE(f.combo("cmbHaben")->currentText(), "HabenKonto");
    QCOMPARE(f.combo("cmbSoll")->currentText(), "SollKonto");
    QCOMPARE(f.combo("cmbMWST")->count(), 0);
    QCOMPARE(f.w<QLabel>("Label6(1)")->text(), "Land:");
}

void TstEntry::amountMode() {
    EntryFixture f;
    // First start: net entry.
    QVERIFY(f.switchTo());
    QVERIFY(f.option("optNetto")->isChecked());
    QVERIFY(f.edit("txtBetragNetto")->isEnabled());
    QVERIFY(!f.edit("txtBetrag")->isEnabled());
    QCOMPARE(f.setting("Brutto"), "false");
    QCOMPARE(f.setting("Netto"), "true");

    f.edit("txtBetragNetto")->setText("50");
    // The gross text is captured after a net input, whatever the recalculation gave, to show later
    // that switching mode leaves both fields alone.
    const QString gross = f.edit("txtBetrag")->text();
    f.option("optBetrieblEinnahme")->click();
    // Choosing gross leaves the income choice alone because the mode buttons form their own group.
    f.option("optBrutto")->click();
    QVERIFY(!f.option("optNetto")->isChecked());
    QVERIFY(f.option("optBetrieblEinnahme")->isChecked()); // the two groups are independent
    QVERIFY(f.edit("txtBetrag")->isEnabled());
    QVERIFY(!f.edit("txtBetragNetto")->isEnabled());
    QCOMPARE(f.setting("Brutto"), "true");
    QCOMPARE(f.setting("Netto"), "false");
    // Switching recalculates nothing.
    QCOMPARE(f.edit("txtBetragNetto")->text(), "50");
    QCOMPARE(f.edit("txtBetrag")->text(), gross);

    // The next fill comes up in the stored mode.
    EntryFixture g;
    // Written after g is built but before its switchTo, since the fill is where the stored mode is
    // read.
    SettingsStore::write("Options", "Brutto", "true");
    QVERIFY(g.switchTo());
    QVERIFY(g.option("optBrutto")->isChecked());
    QVERIFY(g.edit("txtBetrag")->isEnabled());
}

void TstEntry::typeChoice() {
    EntryFixture f;
    QVERIFY(f.switchTo());
    QCheckBox* refund = f.check("sevCheck2");
    QCheckBox* both = f.check("sevCheck1");

    // The expense option shows only the both-decrease box and the income option only the refund
    // box; leaving the expense option unticks both-decrease, while a hidden refund tick is kept.
    f.option("optBetrieblAusgabe")->click();
    QVERIFY(!both->isHidden());
    QVERIFY(refund->isHidden());
    both->click();
    QVERIFY(both->isChecked());
    QVERIFY(f.entry()->beideVermindern());

    f.option("optBetrieblEinnahme")->click();
    QVERIFY(both->isHidden());
    QVERIFY(!both->isChecked());
    QVERIFY(!refund->isHidden());
    QVERIFY(!refund->isChecked());
    QVERIFY(!f.entry()->beideVermindern());
    refund->click();
    QVERIFY(refund->isChecked());

    // The expense option keeps the refund tick (hidden) and shows its own box again.
    f.option("optBetrieblAusgabe")->click();
    QVERIFY(refund->isHidden());
    QVERIFY(refund->isChecked());
    both->click();
    QVERIFY(f.entry()->beideVermindern());

    // The neither option hides both boxes and unticks both.
    f.option("optNix")->click();
    QVERIFY(both->isHidden() && refund->isHidden());
    QVERIFY(!both->isChecked() && !refund->isChecked());
    QVERIFY(!f.entry()->beideVermindern());

    // Every panel switch hides and unticks the both-decrease box.
    f.option("optBetrieblAusgabe")->click();
    both->click();
    QVERIFY(f.entry()->beideVermindern());
    // A panel switch clears both-decrease even while the expense option is still chosen.
    f.panel->beforePanelSwitch();
    QVERIFY(both->isHidden());
    QVERIFY(!both->isChecked());
    QVERIFY(!f.entry()->beideVermindern());
    f.env.dialogs().verifyDone();
}

void TstEntry::neitherSetsRateOnly() {
    EntryFixture f;
    QVERIFY(f.switchTo());
    f.option("optBrutto")->click();
    QVERIFY(EntryFixture::choose(f.combo("cmbMWST"), "19"));
    QCOMPARE(f.setting("actTax"), "19");
    EntryFixture::type(f.edit("txtBetrag"), "119");
    // At 19 %, 119 gross divided by 1.19 gives 100 net.
    QCOMPARE(f.edit("txtBetragNetto")->text(), "100");

    // The neither option sets the rate to 0 but neither recalculates the amounts nor stores 0 as
    // actTax.
    f.option("optNix")->click();
    QCOMPARE(f.combo("cmbMWST")->currentText(), "0");
    QCOMPARE(f.edit("txtBetrag")->text(), "119");
    QCOMPARE(f.edit("txtBetragNetto")->text(), "100");
    QCOMPARE(f.setting("actTax"), "19");
}

void TstEntry::refundWarning() {
    EntryFixture f;
    QVERIFY(f.switchTo());
    const QString warning =
        "Rückerstattung sollte nur aktiviert werden, wenn Strom, Gas etc. erstattet wurde - "
        "Nicht Einkommenssteuer!\r\nEine Rückerstattung, ist nicht gleich eine Rückerstattung.";
    f.option("optBetrieblEinnahme")->click();

    // Box unticked: choosing an 18.. account says nothing.
    QVERIFY(EntryFixture::choose(f.combo("cmbHaben"), "1800"));
    QCOMPARE(f.env.dialogs().messages().size(), 0);

    // Ticking the box with an 18.. account warns.
    f.check("sevCheck2")->click();
    QCOMPARE(f.env.dialogs().messages().size(), 1);
    QCOMPARE(f.env.dialogs().last().text, warning);
    QCOMPARE(f.env.dialogs().last().title, "Info");
    QCOMPARE(f.env.dialogs().last().icon, MsgIcon::Information);

    // Choosing from the list with the box ticked warns; another account does not.
    QVERIFY(EntryFixture::choose(f.combo("cmbHaben"), "1890"));
    QCOMPARE(f.env.dialogs().messages().size(), 2);
    // 8400 does not start with 18, so no message is added and the tick stays.
    QVERIFY(EntryFixture::choose(f.combo("cmbHaben"), "8400"));
    QCOMPARE(f.env.dialogs().messages().size(), 2);
    QVERIFY(f.check("sevCheck2")->isChecked());
}

// Gross becomes net by dividing by 1 + rate/100 and rounding to two places, for example 100/1.19 =
// 84.034 → 84,03 and 1234.50/1.07 = 1153.738 → 1153,74. Trailing zeros are dropped (10/1.19 → 8,4)
// and no thousands dot is written. Net becomes gross by multiplying: 8.40 × 1.19 = 9.996 → 10, and
// -10 × 1.19 = -11,9.
void TstEntry::recalculation_data() {
    QTest::addColumn<bool>("gross");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("dependent");
    QTest::newRow("gross 119 at 19") << true << "19"
                                     << "119"
                                     << "100";
    QTest::newRow("gross 100 at 19") << true << "19"
                                     << "100"
                                     << "84,03";
    QTest::newRow("gross 10 at 19") << true << "19"
                                    << "10"
                                    << "8,4";
    QTest::newRow("gross 1.234,50 at 7") << true << "7"
                                         << "1.234,50"
                                         << "1153,74";
    QTest::newRow("gross 0,00 at 19") << true << "19"
                                      << "0,00"
                                      << "0";
    QTest::newRow("net 100 at 7") << false << "7"
                                  << "100"
                                  << "107";
    QTest::newRow("net 100 at 19") << false << "19"
                                   << "100"
                                   << "119";
    QTest::newRow("net 100 at 0") << false << "0"
                                  << "100"
                                  << "100";
    QTest::newRow("net 8,40 at 19") << false << "19"
                                    << "8,40"
                                    << "10";
    QTest::newRow("net -10 at 19") << false << "19"
                                   << "-10"
                                   << "-11,9";
}

void TstEntry::recalculation() {
    QFETCH(bool, gross);
    QFETCH(QString, rate);
    QFETCH(QString, input);
    QFETCH(QString, dependent);
    EntryFixture f;
    // The mode is written before switchTo so the fill enables the input field this row types into.
    SettingsStore::write("Options", "Brutto", gross ? "true" : "false");
    QVERIFY(f.switchTo());
    QLineEdit* in = f.edit(gross ? "txtBetrag" : "txtBetragNetto");
    QLineEdit* out = f.edit(gross ? "txtBetragNetto" : "txtBetrag");

    // The amount first, then the rate chosen from the list: the choice recalculates.
    EntryFixture::type(in, input);
    QVERIFY(EntryFixture::choose(f.combo("cmbMWST"), rate));
    QCOMPARE(out->text(), dependent);
    QCOMPARE(in->text(), input);
    // Only a choice from the list stores the rate as actTax.
    QCOMPARE(f.setting("actTax"), rate);

    // And the other way round: a change of the amount with the rate already chosen.
    EntryFixture::type(in, "");
    EntryFixture::type(in, input);
    QCOMPARE(out->text(), dependent);
    QCOMPARE(in->text(), input);
}

void TstEntry::typedRateTriggersNothing() {
    EntryFixture f;
    SettingsStore::write("Options", "Brutto", "true");
    QVERIFY(f.switchTo());
    QVERIFY(EntryFixture::choose(f.combo("cmbMWST"), "19"));
    EntryFixture::type(f.edit("txtBetrag"), "107");
    // 107/1.19 = 89.916, rounded to 89,92.
    QCOMPARE(f.edit("txtBetragNetto")->text(), "89,92");

    f.box.show();
    // The window must be active for focus and key presses to reach the rate box.
    QApplication::setActiveWindow(&f.box);
    QVERIFY(QTest::qWaitForWindowActive(&f.box));
    f.combo("cmbMWST")->setFocus();
    EntryFixture::typeInto(f.combo("cmbMWST"), "7");
    QCOMPARE(f.edit("txtBetragNetto")->text(), "89,92");
    QCOMPARE(f.setting("actTax"), "19");
    // Neither Enter nor leaving the field makes the typed rate a choice from the list.
    QTest::keyClick(f.combo("cmbMWST")->lineEdit(), Qt::Key_Return);
    QCOMPARE(f.combo("cmbMWST")->currentText(), "7");
    QCOMPARE(f.edit("txtBetragNetto")->text(), "89,92");
    QCOMPARE(f.setting("actTax"), "19");
    f.edit("Text1")->setFocus();
    QCOMPARE(f.combo("cmbMWST")->currentText(), "7");
    QCOMPARE(f.edit("txtBetragNetto")->text(), "89,92");
    QCOMPARE(f.setting("actTax"), "19");
    // It takes effect with the next change of the amount.
    EntryFixture::type(f.edit("txtBetrag"), "107");
    QCOMPARE(f.edit("txtBetragNetto")->text(), "100");
    QCOMPARE(f.setting("actTax"), "19");

    // A click into the opened list and the arrow keys are choices from the list.
    QComboBox* rate = f.combo("cmbMWST");
    rate->showPopup();
    // Row 0 holds 19, because the fill lists the rates with 19 first.
    const QModelIndex neunzehn = rate->model()->index(0, 0);
    QCOMPARE(neunzehn.data().toString(), "19");
    const QPoint mitte = rate->view()->visualRect(neunzehn).center();
    // Pressing and releasing at the row's centre in the popup is a choice from the list, so 107 is
    // recalculated at 19 back to 89,92.
    QTest::mousePress(rate->view()->viewport(), Qt::LeftButton, {}, mitte);
    QTest::mouseRelease(rate->view()->viewport(), Qt::LeftButton, {}, mitte);
    QCOMPARE(rate->currentText(), "19");
    QCOMPARE(f.edit("txtBetragNetto")->text(), "89,92");
    QCOMPARE(f.setting("actTax"), "19");
    rate->setFocus();
    // The Down arrow moves to the next item, and that too counts as a choice, so it is stored.
    QTest::keyClick(rate->lineEdit(), Qt::Key_Down);
    QCOMPARE(rate->currentText(), rate->itemText(1));
    QCOMPARE(f.setting("actTax"), rate->itemText(1));
}

void TstEntry::nonNumbersLeaveDependentField() {
    EntryFixture f;
    SettingsStore::write("Options", "Brutto", "true");
    QVERIFY(f.switchTo());
    QVERIFY(EntryFixture::choose(f.combo("cmbMWST"), "19"));
    EntryFixture::type(f.edit("txtBetrag"), "119");
    QCOMPARE(f.edit("txtBetragNetto")->text(), "100");
    // An empty amount is not a number, so the net field keeps 100.
    EntryFixture::type(f.edit("txtBetrag"), "");
    QCOMPARE(f.edit("txtBetragNetto")->text(), "100");
    EntryFixture::type(f.edit("txtBetrag"), "119");
    // keys appends to the text rather than replacing it, giving 119a, which is not a number.
    EntryFixture::keys(f.edit("txtBetrag"), "a");
    QCOMPARE(f.edit("txtBetrag")->text(), "119a");
    QCOMPARE(f.edit("txtBetragNetto")->text(), "100");
    // A rate that is no number leaves it too.
    EntryFixture::type(f.edit("txtBetrag"), "119");
    EntryFixture::typeInto(f.combo("cmbMWST"), "x");
    // At a rate of 19, 238 would give 200 net; it stays 100 because the typed rate x is not a
    // number.
    EntryFixture::type(f.edit("txtBetrag"), "238");
    QCOMPARE(f.edit("txtBetragNetto")->text(), "100");
    f.env.dialogs().verifyDone();
}

void TstEntry::memoAndVoucherClickEmpty() {
    EntryFixture f;
    QVERIFY(f.switchTo());
    EntryFixture::type(f.edit("Text1"), "Büromaterial");
    // A click clears the memo, and the next click clears the voucher proposal; text typed after
    // the click stays, so clearing happens on the click and not on later keys.
    QTest::mouseClick(f.edit("Text1"), Qt::LeftButton);
    QCOMPARE(f.edit("Text1")->text(), "");
    QCOMPARE(f.edit("Text2")->text(), "BN: 1");
    QTest::mouseClick(f.edit("Text2"), Qt::LeftButton);
    QCOMPARE(f.edit("Text2")->text(), "");
    // Typing after the click stays.
    QTest::keyClicks(f.edit("Text1"), "Porto");
    QCOMPARE(f.edit("Text1")->text(), "Porto");
}

void TstEntry::discard_data() {
    QTest::addColumn<bool>("gross");
    QTest::newRow("gross mode") << true;
    QTest::newRow("net mode") << false;
}

void TstEntry::discard() {
    QFETCH(bool, gross);
    EntryFixture f;
    SettingsStore::write("Options", "Brutto", gross ? "true" : "false");
    QVERIFY(f.switchTo());
    f.option("optBetrieblAusgabe")->click();
    f.check("sevCheck1")->click();
    QVERIFY(EntryFixture::choose(f.combo("cmbHaben"), "4930"));
    QVERIFY(EntryFixture::choose(f.combo("cmbSoll"), "1200"));
    QVERIFY(EntryFixture::choose(f.combo("cmbMWST"), "19"));
    // The amount goes into whichever field the mode enables.
    EntryFixture::type(f.edit(gross ? "txtBetrag" : "txtBetragNetto"), "100");
    EntryFixture::typeInto(f.combo("cmbDatum"), "01.12.2026");
    // Unticks the post flag, which starts ticked, so the test can show that the discard leaves it
    // unticked.
    f.check("chkBuchen")->click();

    f.image("Image3")->click();
    QVERIFY(!f.option("optBetrieblEinnahme")->isChecked());
    QVERIFY(!f.option("optBetrieblAusgabe")->isChecked());
    QVERIFY(!f.option("optNix")->isChecked());
    QCOMPARE(f.combo("cmbHaben")->currentText(), "");
    QCOMPARE(f.combo("cmbSoll")->currentText(), "");
    // The input field goes back to 0,00 and the dependent field to 0; the date goes back to the
    // current item.
    QCOMPARE(f.edit(gross ? "txtBetrag" : "txtBetragNetto")->text(), "0,00");
    QCOMPARE(f.edit(gross ? "txtBetragNetto" : "txtBetrag")->text(), "0");
    QCOMPARE(f.edit("Text1")->text(), "");
    QCOMPARE(f.edit("Text2")->text(), "");
    QCOMPARE(f.combo("cmbDatum")->currentText(), "11.12.2026");
    QVERIFY(f.check("sevCheck1")->isHidden());
    QVERIFY(!f.check("sevCheck1")->isChecked());
    QVERIFY(!f.entry()->beideVermindern());
    // Left alone: the rate, the post flag, the mode and the lists.
    QCOMPARE(f.combo("cmbMWST")->currentText(), "19");
    QVERIFY(!f.check("chkBuchen")->isChecked());
    QCOMPARE(f.option("optBrutto")->isChecked(), gross);
    QCOMPARE(f.combo("cmbHaben")->count(), 11);
    // Discarding writes no booking row.
    QCOMPARE(f.env.scalar("SELECT COUNT(*) FROM tbBuchungen"), "0");
}

void TstEntry::hoverBorders() {
    EntryFixture f;
    ImageButton* save = f.image("Image2");
    ImageButton* discard = f.image("Image3");
    // The signals are emitted directly, so no shown window or real pointer is needed; a hover
    // moves the border to that button, and pointerOverBackground clears both borders.
    emit save->hovered();
    QVERIFY(save->hasBorder());
    QVERIFY(!discard->hasBorder());
    emit discard->hovered();
    QVERIFY(!save->hasBorder());
    QVERIFY(discard->hasBorder());
    f.panel->pointerOverBackground();
    QVERIFY(!save->hasBorder());
    QVERIFY(!discard->hasBorder());
}

void TstEntry::tabOrderTopToBottom() {
    EntryFixture f;
    // Gross mode puts the enabled gross field into the tab chain, and the expense option below
    // shows sevCheck1 so it can take focus.
    SettingsStore::write("Options", "Brutto", "true");
    f.box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.box));
    QVERIFY(f.switchTo());
    f.option("optBetrieblAusgabe")->click();
    f.box.activateWindow();
    f.w<QListWidget>("lstKonten")->setFocus();
    QStringList order;
    // Walks the chain with Tab for at most 30 steps and stops when focus comes back to the first
    // name; unnamed focus widgets are replaced by their nearest named parent.
    for (int i = 0; i < 30; ++i) {
        QWidget* w = QApplication::focusWidget();
        while (w && w->objectName().isEmpty())
            w = w->parentWidget();
        QVERIFY(w);
        if (!order.isEmpty() && w->objectName() == order.first())
            break;
        order << w->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QStringList expected = {"lstKonten", "sevCheck1", "cmbHaben",  "cmbSoll",  "txtBetrag",
                                  "Text1",     "cmbMWST",   "chkBuchen", "cmbDatum", "Text2"};
    // Only the relative order is checked, so other widgets may lie in between; a missing name
    // gives index -1, which fails the check.
    int last = -1;
    for (const QString& name : expected) {
        const int at = int(order.indexOf(name));
        QVERIFY2(at > last, qPrintable(name + " in " + order.join(", ")));
        last = at;
    }
}

void TstEntry::accountListColumns() {
    // Number, description and balance each stay in their own column, also without a
    // description.
    const auto zeile = [](const QString& nr, const QString& bez, const QString& stand) {
        // Builds a line in the same layout the fill uses for the account list.
        return nr + "\t\t" + BezeichnungAuffuellen(bez) + "\t\t\t\t" + BetragAuffuellen(stand);
    };
    // spalten must still separate the columns when the description is empty, and in the next case
    // when the balance is empty.
    auto s = KontenZeile::spalten(zeile("1200", "", "5,00"));
    QCOMPARE(s.nummer, "1200");
    QCOMPARE(s.bezeichnung.trimmed(), "");
    QCOMPARE(s.stand.trimmed(), "5,00");
    s = KontenZeile::spalten(zeile("1000", "Kasse", ""));
    QCOMPARE(s.bezeichnung.trimmed(), "Kasse");
    QCOMPARE(s.stand.trimmed(), "");

    // On screen the balance ends inside the visible list, left of the vertical scroll bar.
    EntryFixture f;
    // A long negative balance makes the widest text in the balance column.
    f.env.exec("UPDATE tbKonten SET Stand = '-123456,78' WHERE KontoNr = 1570");
    QVERIFY(f.switchTo());
    f.box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.box));
    auto* list = f.w<QListWidget>("lstKonten");
    // The scroll bar must be visible for the check against its left side to mean anything.
    QVERIFY(list->verticalScrollBar()->isVisible());
    const QImage bild = list->viewport()->grab().toImage();
    const QRect zeile0 = list->visualItemRect(list->item(2)); // not the current line
    // The background colour is sampled at the row's right edge, in the gap the balance should
    // leave.
    const QRgb grund = bild.pixel(bild.width() - 1, zeile0.center().y());
    int rechts = -1;
    // Finds the rightmost pixel in the row that differs from the background.
    for (int y = zeile0.top(); y <= zeile0.bottom(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != grund)
                rechts = std::max(rechts, x);
    // The drawn text must end at least 3 pixels before the viewport's right edge.
    QVERIFY2(rechts < bild.width() - 3, qPrintable(QString::number(rechts)));
    QVERIFY(rechts > bild.width() / 2); // the balance is drawn at the right
}

// The panel uses widgets, so a full QApplication is created.
QTEST_MAIN(TstEntry)
#include "tst_entry.moc"
