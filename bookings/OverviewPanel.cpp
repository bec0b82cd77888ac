/*
 * Lists bookings in a read-only grid. fill reloads the account numbers into the combo box from
 * tbKonten and shows every booking, newest first. A user pick in that combo box runs
 * kontoGewaehlt, which re-queries the bookings of the chosen account; with "Dieses Jahr" ticked,
 * the query is limited to the current year and to the side set by the two radio buttons.
 * jahrUmgeschaltet enables those buttons only while the box is ticked. BookingGridRow sets up the
 * grid, reads the rows and shows them, and a clicked row's text is copied into txtSelektiert.
 */
#include "bookings/OverviewPanel.h"

#include "bookings/BookingGridRow.h"
#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/SqlQuote.h"
#include "core/clsDatabase.h"
#include "mainwindow/FlexGrid.h"
#include "mainwindow/PanelWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString kopfzeile =
    QStringLiteral("ID :          Datum:          Buchungsvermerk:                                "
                   "Betrag:    Haben-Kto:  Gegen-Kto:   BON-Nr.:   Geb.:   MwSt:");
}

OverviewPanel::OverviewPanel(QGroupBox* frame) : Panel(frame) {
    auto* haupt = new QVBoxLayout(frame);
    haupt->setContentsMargins(6, 4, 6, 4);
    haupt->setSpacing(3);

    haupt->addWidget(PanelWidgets::heading(frame, QStringLiteral("Label1"),
                                           QStringLiteral("BUCHUNGS-ÜBERSICHT"), 1.4));

    auto* Label2 = new QLabel(kopfzeile, frame);
    Label2->setObjectName(QStringLiteral("Label2"));
    haupt->addWidget(Label2);

    vsFGxx = new FlexGrid(frame);
    vsFGxx->setObjectName(QStringLiteral("vsFGxx"));
    // The columns are set up once here, before any fill puts rows into the grid.
    BookingGridRow::einrichten(*vsFGxx);
    haupt->addWidget(vsFGxx, 1);

    txtSelektiert = new QLineEdit(frame);
    txtSelektiert->setObjectName(QStringLiteral("txtSelektiert"));
    haupt->addWidget(txtSelektiert);

    auto* auswahl = new QHBoxLayout;
    chkDiesesJahr = new QCheckBox(QStringLiteral("Dieses Jahr"), frame);
    chkDiesesJahr->setObjectName(QStringLiteral("chkDiesesJahr"));
    optKE = new QRadioButton(QStringLiteral("Haben-Kto."), frame);
    optKE->setObjectName(QStringLiteral("optKE"));
    // Both side buttons stay disabled until "Dieses Jahr" is ticked; jahrUmgeschaltet switches
    // them on and off.
    optKE->setEnabled(false);
    optKA = new QRadioButton(QStringLiteral("Gegen-Kto."), frame);
    optKA->setObjectName(QStringLiteral("optKA"));
    optKA->setEnabled(false);
    auto* Label31 = new QLabel(QStringLiteral("Bestimmtes Buchungskonto:"), frame);
    Label31->setObjectName(QStringLiteral("Label31"));
    cmbBKonto = new QComboBox(frame);
    cmbBKonto->setObjectName(QStringLiteral("cmbBKonto"));
    // Editable so an account number can be typed, and NoInsert keeps typed text from being added
    // as a new item.
    cmbBKonto->setEditable(true);
    cmbBKonto->setInsertPolicy(QComboBox::NoInsert);
    cmbBKonto->setToolTip(QStringLiteral("Konto-Auswahl"));
    auswahl->addWidget(chkDiesesJahr);
    auswahl->addWidget(optKE);
    auswahl->addWidget(optKA);
    auswahl->addStretch(1);
    auswahl->addWidget(Label31);
    auswahl->addWidget(cmbBKonto);
    haupt->addLayout(auswahl);

    // activated fires only on user interaction, so the programmatic clear and refill in fill never
    // starts a query.
    connect(cmbBKonto, &QComboBox::activated, this, [this] { kontoGewaehlt(); });
    connect(chkDiesesJahr, &QCheckBox::toggled, this, [this] { jahrUmgeschaltet(); });
    connect(vsFGxx, &FlexGrid::rowClicked, this,
            [this] { txtSelektiert->setText(BookingGridRow::zeilenText(*vsFGxx, vsFGxx->row())); });
}

bool OverviewPanel::fill(clsDatabase& db) {
    bool ok = true;
    vsFGxx->clearAll();
    // The chosen or typed account survives the refill: clear() empties the edit text, and adding
    // items to an empty box selects the first one, so the text is set back after both.
    const QString text = cmbBKonto->currentText();
    cmbBKonto->clear();
    cmbBKonto->setEditText(text);

    if (auto rs = db.GetDB(QStringLiteral("A"),
                           QStringLiteral("SELECT KontoNr FROM tbKonten ORDER BY KontoNr"))) {
        QStringList konten;
        for (; !rs->Eof(); rs->MoveNext())
            konten << rs->text(QStringLiteral("KontoNr"));
        cmbBKonto->addItems(konten);
        cmbBKonto->setEditText(text);
    } else {
        // A failed account list still lets the bookings load, but fill then reports false.
        ok = false;
    }

    auto rows = db.cursor(QStringLiteral("SELECT * FROM tbBuchungen ORDER BY ID Desc"));
    if (!rows)
        return false;
    // lesen can clear ok; the rows it did read are still shown, and fill returns false.
    GridRows zeilen = BookingGridRow::lesen(*rows, true, ok);
    if (rows->failed())
        return false;
    if (zeilen.rows() == 0)
        return ok;
    BookingGridRow::zeigen(*vsFGxx, std::move(zeilen), BookingGridRow::vermerkBreite);
    return ok;
}

void OverviewPanel::kontoGewaehlt() {
    // Escaped because the account text goes straight into quoted SQL literals below.
    const QString k = SqlQuote::escaped(cmbBKonto->currentText());
    const QString jahr = QString::number(Clock::today().year());
    QString sql;
    // Unticked: all years and both sides. Ticked: the current year, with only KontoEingang when
    // optKE is checked, otherwise only KontoAusgang.
    if (!chkDiesesJahr->isChecked())
        sql = QStringLiteral("SELECT * FROM tbBuchungen WHERE [KontoEingang] = '") + k +
              QStringLiteral("' OR [KontoAusgang] = '") + k +
              QStringLiteral("' ORDER BY KontoEingang, KontoAusgang");
    else if (optKE->isChecked())
        sql = QStringLiteral("SELECT * FROM tbBuchungen WHERE Year([DDatum]) = ") + jahr +
              QStringLiteral(" AND [KontoEingang] = '") + k +
              QStringLiteral("' ORDER BY KontoEingang");
    else
        sql = QStringLiteral("SELECT * FROM tbBuchungen WHERE Year([DDatum]) = ") + jahr +
              QStringLiteral(" AND [KontoAusgang] = '") + k +
              QStringLiteral("' ORDER BY KontoAusgang");

    clsDatabase db;
    auto rows = db.cursor(sql);
    if (!rows)
        return; // the data store has said why; the grid stays as it was
    bool betraegeOk = true;
    // The amount flag from lesen is not used further here.
    GridRows zeilen = BookingGridRow::lesen(*rows, false, betraegeOk);
    if (rows->failed())
        return;
    // With no match the user is told, and the grid keeps whatever it showed before.
    if (zeilen.rows() == 0) {
        dialogs().message(
            MsgIcon::Information, QStringLiteral("Kein entsprechender Datensatz vorhanden..."),
            QStringLiteral("Es wurde kein Datensatz gefunden, welcher die ausgewählte "
                           "Konten-Nummer besitzt. "));
        return;
    }
    BookingGridRow::zeigen(*vsFGxx, std::move(zeilen), BookingGridRow::vermerkBreite);
}

void OverviewPanel::jahrUmgeschaltet() {
    if (chkDiesesJahr->isChecked()) {
        optKA->setEnabled(true);
        optKE->setEnabled(true);
        // Ticking the box preselects optKE, so in year mode one side is always chosen.
        optKE->setChecked(true);
    } else {
        optKA->setEnabled(false);
        optKE->setEnabled(false);
    }
}
