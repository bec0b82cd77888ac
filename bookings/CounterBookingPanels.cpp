// The counter-booking on the panels: the button of the search panel, the entry panel taking
// the prepared booking, and the link between the two that the main window makes.
#include "bookings/BookingGridRow.h"
#include "bookings/CounterBooking.h"
#include "bookings/EntryPanel.h"
#include "bookings/SearchPanel.h"
#include "core/Dialogs.h"
#include "core/SqlQuote.h"
#include "core/clsDatabase.h"
#include "mainwindow/FlexGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

void SearchPanel::gegenbuchung() {
    // A booking is selected while the selection field shows the grid's current row; the
    // cancel picture empties it, and a refill or a search may have moved the rows under it.
    const int row = vsFG1->row();
    const QString id = row >= 0 && row < vsFG1->rows() ? vsFG1->textMatrix(row, 0) : QString();
    const bool selected = !Text3->text().isEmpty() && SqlQuote::isDigits(id) &&
                          Text3->text() == BookingGridRow::zeilenText(*vsFG1, row);
    CounterBooking::Prepared prepared;
    if (selected) {
        clsDatabase db;
        prepared = CounterBooking::prepare(db, id.toLongLong());
        if (prepared.failed)
            return; // the data store has shown its message
    }
    if (!prepared.entry) {
        dialogs().message(MsgIcon::Information, QStringLiteral("Info"),
                          QStringLiteral("Bitte zuerst eine Buchung auswählen."));
        return;
    }
    emit gegenbuchungVorbereitet(*prepared.entry);
}

void EntryPanel::gegenbuchungEinsetzen(const Buchungseingabe& g) {
    // The type first: its reaction shows the special box of the type (unticked) and the
    // "neither" option sets the rate, which the booking's own rate then replaces.
    alleArtenAbwaehlen();
    switch (g.art) {
    case BuchungsArt::Einnahme:
        optBetrieblEinnahme->setChecked(true);
        break;
    case BuchungsArt::Ausgabe:
        optBetrieblAusgabe->setChecked(true);
        break;
    case BuchungsArt::WederNoch:
        optNix->setChecked(true);
        break;
    case BuchungsArt::Keine:
        break;
    }
    beideVermindernNeu();
    cmbHaben->setEditText(g.habenText);
    cmbSoll->setEditText(g.sollText);
    cmbMWST->setEditText(g.mwstSatz);
    optBrutto->setChecked(true);
    modusAnwenden();
    txtBetrag->setText(g.betrag);
    neuBerechnen(false); // also when the amount text was already there, under another rate
    Text1->setText(g.vermerk);
    Text2->setText(g.belegNr);
    cmbDatum->setEditText(g.datum);
    chkBuchen->setChecked(g.verbuchen);
    m_gegenbuchungBeleg = g.belegNr;
    txtBetrag->setFocus(Qt::OtherFocusReason);
}

QString EntryPanel::naechsterBeleg() {
    const QString beleg = Text2->text();
    if (m_gegenbuchungBeleg && *m_gegenbuchungBeleg == beleg) {
        // The counter-booking carries the original's voucher number: the counter stays where
        // it is and the field proposes the next free number again.
        m_gegenbuchungBeleg.reset();
        return Posting::BelegVorschlag().value_or(beleg);
    }
    m_gegenbuchungBeleg.reset();
    return Posting::BelegzaehlerWeiter(beleg);
}

void connectCounterBooking(Panel& search, Panel& entry, std::function<bool()> openEntryPanel) {
    auto* searchPanel = qobject_cast<SearchPanel*>(&search);
    auto* entryPanel = qobject_cast<EntryPanel*>(&entry);
    if (!searchPanel || !entryPanel)
        return;
    QObject::connect(searchPanel, &SearchPanel::gegenbuchungVorbereitet, entryPanel,
                     [entryPanel, open = std::move(openEntryPanel)](const Buchungseingabe& g) {
                         if (open())
                             entryPanel->gegenbuchungEinsetzen(g);
                     });
}
