/*
 * Builds the panel that lists every booking newest first, copies a clicked row into the text line
 * below the grid, searches one of three fields and answers a delete request with a refusal
 * message. fill reloads the grid and rebuilds the search field list while keeping what was typed
 * there; suchen opens its own data store, shows the matches in the same grid and then empties the
 * search value. The two image buttons share one border state: hovering one frames it and unframes
 * the other, and pointerOverBackground unframes both.
 */
#include "bookings/SearchPanel.h"

#include "bookings/BookingGridRow.h"
#include "core/Dialogs.h"
#include "core/SqlQuote.h"
#include "core/clsDatabase.h"
#include "mainwindow/FlexGrid.h"
#include "mainwindow/ImageButton.h"
#include "mainwindow/PanelWidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The column names are placed by blanks so that they stand over the grid's columns.
const QString kopfzeile =
    QStringLiteral("ID :          Datum:          Buchungsvermerk:                               "
                   "Betrag:    Haben-Kto:  Gegen-Kto:   BON-Nr.:   Geb.:   MwSt:");
// The fields that can be searched; the field name goes into the statement bare, so nothing
// else may come in.
const QStringList suchfelder = {QStringLiteral("BON_Nr"), QStringLiteral("Betrag"),
                                QStringLiteral("Bemerkungen")};
} // namespace

SearchPanel::SearchPanel(QGroupBox* frame) : Panel(frame) {
    auto* haupt = new QVBoxLayout(frame);
    haupt->setContentsMargins(6, 4, 6, 4);
    haupt->setSpacing(3);

    haupt->addWidget(PanelWidgets::heading(frame, QStringLiteral("Label10"),
                                           QStringLiteral("BUCHUNG-LÖSCHEN"), 1.4));

    auto* Label11 = new QLabel(kopfzeile, frame);
    Label11->setObjectName(QStringLiteral("Label11"));
    haupt->addWidget(Label11);

    vsFG1 = new FlexGrid(frame);
    vsFG1->setObjectName(QStringLiteral("vsFG1"));
    BookingGridRow::einrichten(*vsFG1);
    haupt->addWidget(vsFG1, 1);

    Text3 = new QLineEdit(frame);
    Text3->setObjectName(QStringLiteral("Text3"));
    haupt->addWidget(Text3);

    auto* loeschen = new QHBoxLayout;
    auto* Label12 = new QLabel(QStringLiteral("Selektierte Buchung löschen ?"), frame);
    Label12->setObjectName(QStringLiteral("Label12"));
    QFont fett = Label12->font();
    fett.setBold(true);
    Label12->setFont(fett);
    Image4 = new ImageButton(QStringLiteral("bestaetigen"), QString(), frame);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image5 = new ImageButton(QStringLiteral("verwerfen"), QString(), frame);
    Image5->setObjectName(QStringLiteral("Image5"));
    // They have no tool tips; a screen reader still names what they do.
    Image4->setAccessibleName(QStringLiteral("Selektierte Buchung löschen"));
    Image5->setAccessibleName(QStringLiteral("Auswahl leeren"));
    loeschen->addWidget(Label12);
    loeschen->addWidget(Image4);
    loeschen->addWidget(Image5);
    cmdGegenbuchung = new QPushButton(QStringLiteral("&Gegenbuchung"), frame);
    cmdGegenbuchung->setObjectName(QStringLiteral("cmdGegenbuchung"));
    cmdGegenbuchung->setToolTip(
        QStringLiteral("Gegenbuchung zur selektierten Buchung vorbereiten"));
    loeschen->addWidget(cmdGegenbuchung);
    loeschen->addStretch(1);
    haupt->addLayout(loeschen);

    auto* Frame4 = new QGroupBox(QStringLiteral("Datensatz suchen"), frame);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* suche = new QGridLayout(Frame4);
    auto* Label13 = new QLabel(QStringLiteral("Auswahl:"), Frame4);
    Label13->setObjectName(QStringLiteral("Label13"));
    cmbSuche = new QComboBox(Frame4);
    cmbSuche->setObjectName(QStringLiteral("cmbSuche"));
    // Typed text is never added as an item, so the list keeps only the three fields; suchen still
    // checks the current text, because a typed name can be anything.
    cmbSuche->setEditable(true);
    cmbSuche->setInsertPolicy(QComboBox::NoInsert);
    auto* Label14 = new QLabel(QStringLiteral("zu suchender Wert:"), Frame4);
    Label14->setObjectName(QStringLiteral("Label14"));
    txtSuche = new QLineEdit(Frame4);
    txtSuche->setObjectName(QStringLiteral("txtSuche"));
    cmdSuchen = new QPushButton(QStringLiteral("&Suchen"), Frame4);
    cmdSuchen->setObjectName(QStringLiteral("cmdSuchen"));
    suche->addWidget(Label13, 0, 0);
    suche->addWidget(cmbSuche, 0, 1);
    suche->addWidget(Label14, 0, 2);
    suche->addWidget(txtSuche, 0, 3);
    suche->addWidget(cmdSuchen, 0, 4);
    suche->setColumnStretch(3, 1);
    haupt->addWidget(Frame4);

    // The line shows the clicked row as text; Image5 empties it again.
    connect(vsFG1, &FlexGrid::rowClicked, this,
            [this] { Text3->setText(BookingGridRow::zeilenText(*vsFG1, vsFG1->row())); });
    connect(cmdSuchen, &QPushButton::clicked, this, [this] { suchen(); });
    connect(txtSuche, &QLineEdit::returnPressed, this, [this] { suchen(); });
    connect(cmdGegenbuchung, &QPushButton::clicked, this, [this] { gegenbuchung(); });
    // No booking is ever deleted here; the button only explains that a counter-booking is the way
    // to go.
    connect(Image4, &ImageButton::clicked, this, [] {
        dialogs().message(
            MsgIcon::Information, QStringLiteral("Info"),
            QStringLiteral("Das Löschen von bereits getätigten Buchungen ist nicht mehr "
                           "möglich.\r\nFühren Sie stattdessen eine Gegenbuchung aus."));
    });
    connect(Image5, &ImageButton::clicked, this, [this] {
        Text3->setText(QString());
        Text3->setFocus(Qt::OtherFocusReason);
    });
    // Only the hovered button of the pair keeps a border.
    connect(Image4, &ImageButton::hovered, this, [this] {
        Image4->setBorder(true);
        Image5->setBorder(false);
    });
    connect(Image5, &ImageButton::hovered, this, [this] {
        Image5->setBorder(true);
        Image4->setBorder(false);
    });
}

// Returns false when the cursor cannot be opened or reading fails; the grid is then already empty.
// With no bookings it returns true and the field list stays without items, holding only the
// restored text.
bool SearchPanel::fill(clsDatabase& db) {
    vsFG1->clearAll();
    const QString text = cmbSuche->currentText();
    // Clearing the editable combo would also lose the typed text, so it is saved before and
    // written back.
    cmbSuche->clear();
    cmbSuche->setEditText(text);

    auto rows = db.cursor(QStringLiteral("SELECT * FROM tbBuchungen ORDER BY ID Desc"));
    if (!rows)
        return false;
    bool ok = true;
    // ok reports back from the row reader and is what a complete read returns.
    GridRows zeilen = BookingGridRow::lesen(*rows, true, ok);
    if (rows->failed())
        return false;
    if (zeilen.rows() == 0)
        return true;
    BookingGridRow::zeigen(*vsFG1, std::move(zeilen), BookingGridRow::vermerkBreite);
    cmbSuche->addItems(suchfelder);
    // A field chosen before stays; otherwise the list starts at its first field, so that a
    // search typed at once has a field to look in.
    const int gewaehlt = std::max(0, int(cmbSuche->findText(text)));
    cmbSuche->setCurrentIndex(gewaehlt);
    cmbSuche->setEditText(cmbSuche->itemText(gewaehlt));
    return ok;
}

void SearchPanel::pointerOverBackground() {
    Image4->setBorder(false);
    Image5->setBorder(false);
}

// A field name outside the list, a failed cursor or a failed read all end in the same "nothing
// found" message as an empty result, and the grid keeps what it showed before.
void SearchPanel::suchen() {
    const QString feld = cmbSuche->currentText();
    GridRows zeilen(BookingGridRow::spalten);
    bool gelesen = false;
    if (SqlQuote::isOneOf(feld, suchfelder)) {
        clsDatabase db;
        // Instr(1, field, 'value') <> 0 keeps the rows whose field contains the value anywhere;
        // quotes in the typed value are escaped before it goes into the statement.
        if (auto rows =
                db.cursor(QStringLiteral("SELECT * FROM tbBuchungen WHERE Instr(1,") + feld +
                          QStringLiteral(",'") + SqlQuote::escaped(txtSuche->text()) +
                          QStringLiteral("') <> 0"))) {
            bool betraegeOk = true;
            zeilen = BookingGridRow::lesen(*rows, false, betraegeOk);
            gelesen = !rows->failed();
        }
    }
    if (!gelesen || zeilen.rows() == 0)
        dialogs().message(MsgIcon::Information, QStringLiteral("Info"),
                          QStringLiteral("Kein Datensatz gefunden."));
    else
        BookingGridRow::zeigen(*vsFG1, std::move(zeilen), BookingGridRow::vermerkBreiteSuche);
    // The value is emptied after every search, found or not.
    txtSuche->setText(QString());
}
