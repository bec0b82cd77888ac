/*
 * Builds and drives the panel for entering one booking: an account overview drawn in three columns
 * by a delegate, the booking type options with two extra boxes, gross and net amounts kept in step
 * through the VAT rate, and memo, date and voucher fields. fill loads the account, rate and date
 * lists from the data store. The signals wired in the constructor then keep boxes, amounts and
 * settings consistent. speichern runs pruefen's questions and checks in order, reads the fields
 * through eingabe, posts with Posting::BuchungVerbuchen and proposes the next voucher number. The
 * reactions share state through m_satzGewaehlt, m_beideVermindern, m_ungespeichert and
 * m_gegenbuchungBeleg.
 */
#include "bookings/EntryPanel.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/GermanFormat.h"
#include "core/LocaleInfo.h"
#include "core/Money.h"
#include "core/SettingsStore.h"
#include "core/clsDatabase.h"
#include "mainwindow/ImageButton.h"
#include "mainwindow/PanelWidgets.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <utility>

namespace {

// SettingsStore group that holds the keys Brutto, Netto and actTax.
const QString optionen = QStringLiteral("Options");
// The delegate measures this heading: the position of "Beschreibungstext:" and the end of "Stand:"
// decide where description and balance are drawn, so changing its blanks moves the columns.
const QString kontenKopf =
    QStringLiteral("Konto-Nr.:               Beschreibungstext:                                    "
                   "                                                    Stand:");
// The same text CounterBooking gives for account 0. Its tab lets it pass pruefen's account test.
const QString keineKontoangabe = QStringLiteral("0\tKeine Kontoangabe");

// Accepts "true" or "wahr" in any case, or any text that reads as a non-zero number. So "1" and
// "-1" are true, while "0", "" and "ja" are false.
bool alsWahr(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("wahr"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double n = t.toDouble(&ok);
    return ok && n != 0.0;
}

// These are the spellings alsWahr reads back.
QString boolText(bool on) {
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// The account lines keep their tabs (the list sorts and reads them as text); on screen the
// number, the description and the balance stand in three columns under the headings.
class KontenDelegate final : public QStyledItemDelegate {
public:
    KontenDelegate(QLabel* kopf, QObject* parent) : QStyledItemDelegate(parent), m_kopf(kopf) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const KontenZeile::Spalten teile = KontenZeile::spalten(opt.text);
        // The text is cleared before the style draws, so the style paints only background,
        // selection and focus, and the three columns below are drawn by hand.
        opt.text.clear();
        QStyle* style = opt.widget ? opt.widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

        const QFontMetrics kopfMetrik(m_kopf->font());
        const QString kopf = m_kopf->text();
        // The pixel width of the heading up to "Beschreibungstext:", measured in the heading's
        // font.
        const int xBeschreibung = kopfMetrik.horizontalAdvance(
            kopf.left(kopf.indexOf(QLatin1String("Beschreibungstext:"))));
        // The balances end under the end of "Stand:", but never under the scroll bar: the
        // item rectangle may be wider than the visible part of the list.
        int sichtbar = opt.rect.width();
        if (const auto* view = qobject_cast<const QAbstractItemView*>(opt.widget))
            sichtbar = std::min(sichtbar, view->viewport()->width() - opt.rect.left());
        // The 6 pixels keep the balance off the right edge of the visible part.
        const int xStandEnde = std::min(kopfMetrik.horizontalAdvance(kopf), sichtbar - 6);
        // The balance column begins one "-0000000,00 " width, in the list font, before its end, so
        // a balance up to that width fits right-aligned.
        const int xStand =
            xStandEnde - opt.fontMetrics.horizontalAdvance(QStringLiteral("-0000000,00 "));

        painter->save();
        // Selected lines use the highlighted text colour, so the hand-drawn text stays readable on
        // the selection.
        painter->setPen(opt.palette.color(
            opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        QRect r = opt.rect.adjusted(2, 0, 0, 0);
        const auto zelle = [&](int links, int rechts, const QString& text, Qt::Alignment align) {
            // max(0, …) keeps the width from going negative when a narrow list makes the columns
            // overlap. The text loses its padding blanks and is elided to fit.
            QRect z(r.left() + links, r.top(), std::max(0, rechts - links), r.height());
            painter->drawText(
                z, int(align | Qt::AlignVCenter),
                opt.fontMetrics.elidedText(text.trimmed(), Qt::ElideRight, z.width()));
        };
        // The number column ends 4 pixels before the description starts.
        zelle(0, xBeschreibung - 4, teile.nummer, Qt::AlignLeft);
        zelle(xBeschreibung, xStand, teile.bezeichnung, Qt::AlignLeft);
        zelle(xStand, xStandEnde, teile.stand, Qt::AlignRight);
        painter->restore();
    }

private:
    QLabel* m_kopf;
};

} // namespace

KontenZeile::Spalten KontenZeile::spalten(const QString& zeile) {
    // Number before the first tab, balance after the last; the description (with its padding
    // blanks) between them, so an empty description leaves its column empty.
    Spalten s;
    // Traced with the fill line "12\t\tKasse\t\t\t\t100,00": the first tab is at 2, so the number
    // is "12". After the last tab comes "100,00". Between them stays "\tKasse\t\t\t", which loses
    // its tabs to become "Kasse".
    const int erster = zeile.indexOf(QLatin1Char('\t'));
    // Without a tab the whole line is the number, and the other two columns stay empty.
    if (erster < 0) {
        s.nummer = zeile;
        return s;
    }
    const int letzter = zeile.lastIndexOf(QLatin1Char('\t'));
    s.nummer = zeile.left(erster);
    s.stand = zeile.mid(letzter + 1);
    s.bezeichnung = zeile.mid(erster + 1, letzter - erster - 1).remove(QLatin1Char('\t'));
    return s;
}

// Builds the widgets top to bottom (heading, account list, type options, field form, footer with
// the two pictures), then wires the reactions.
EntryPanel::EntryPanel(QGroupBox* frame) : Panel(frame) {
    auto* haupt = new QVBoxLayout(frame);
    haupt->setContentsMargins(6, 4, 6, 4);
    haupt->setSpacing(2);

    haupt->addWidget(PanelWidgets::heading(frame, QStringLiteral("lblÜberschrift1"),
                                           QStringLiteral("KONTEN-ÜBERSICHT")));

    auto* lblKontenuebersicht =
        PanelWidgets::named(new QLabel(kontenKopf, frame), QStringLiteral("lblKontenübersicht"));
    haupt->addWidget(lblKontenuebersicht);

    lstKonten = PanelWidgets::named(new QListWidget(frame), QStringLiteral("lstKonten"));
    // The list sorts its lines as text, not in the query's KontoNr order, so "100…" comes before
    // "20…".
    lstKonten->setSortingEnabled(true);
    lstKonten->setUniformItemSizes(true);
    lstKonten->setItemDelegate(new KontenDelegate(lblKontenuebersicht, lstKonten));
    // The delegate fits the three columns into the visible width; the blanks that pad the
    // lines would otherwise make them look wider than the list.
    lstKonten->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstKonten->setMinimumHeight(90);
    haupt->addWidget(lstKonten, 1);

    auto* Frame3 = PanelWidgets::named(new QGroupBox(QStringLiteral("Auswahl"), frame),
                                       QStringLiteral("Frame3"));
    auto* artGitter = new QGridLayout(Frame3);
    artGitter->setContentsMargins(6, 2, 6, 2);
    artGitter->setVerticalSpacing(0);
    optBetrieblEinnahme = PanelWidgets::named(
        new QRadioButton(QStringLiteral("Betriebliche Einnahme verbuchen"), Frame3),
        QStringLiteral("optBetrieblEinnahme"));
    optBetrieblAusgabe = PanelWidgets::named(
        new QRadioButton(QStringLiteral("Betriebliche Ausgabe verbuchen"), Frame3),
        QStringLiteral("optBetrieblAusgabe"));
    optNix = PanelWidgets::named(new QRadioButton(QStringLiteral("Weder noch..."), Frame3),
                                 QStringLiteral("optNix"));
    optNix->setToolTip(QStringLiteral("Keine Einnahme und keine Ausgabe"));
    sevCheck2 = PanelWidgets::named(new QCheckBox(QStringLiteral("Rück-Erstattung"), Frame3),
                                    QStringLiteral("sevCheck2"));
    sevCheck2->setToolTip(QStringLiteral("Bspw. Rückerstattung von Strom und Gas.."));
    // Hidden until artGewaehlt shows it for an income; sevCheck1 likewise waits for an expense.
    sevCheck2->setVisible(false);
    sevCheck1 =
        PanelWidgets::named(new QCheckBox(QStringLiteral("Beide Kontenstände vermindern"), Frame3),
                            QStringLiteral("sevCheck1"));
    sevCheck1->setToolTip(QStringLiteral("Bspw. bei Subventions-Rückzahlung"));
    sevCheck1->setVisible(false);
    artGitter->addWidget(optBetrieblEinnahme, 0, 0);
    artGitter->addWidget(optBetrieblAusgabe, 0, 1);
    artGitter->addWidget(optNix, 0, 2);
    artGitter->addWidget(sevCheck2, 1, 0);
    artGitter->addWidget(sevCheck1, 1, 1);
    // Keeps the second row's height while both boxes are hidden, so nothing jumps.
    artGitter->setRowMinimumHeight(1, sevCheck1->sizeHint().height());
    haupt->addWidget(Frame3);

    auto* form = new QGridLayout;
    form->setVerticalSpacing(2);
    form->setColumnStretch(1, 1);
    int zeile = 0;
    // Puts a named label in column 0 and the field in column 1 of the current form row, then moves
    // to the next row.
    const auto paar = [&](const QString& labelName, const QString& caption, QWidget* feld) {
        auto* label = PanelWidgets::named(new QLabel(caption, frame), labelName);
        form->addWidget(label, zeile, 0);
        form->addWidget(feld, zeile, 1);
        ++zeile;
        return label;
    };
    // An editable choice whose typed text is never added to its list.
    const auto auswahl = [&](const QString& name, const QString& text) {
        auto* cb = PanelWidgets::named(new QComboBox(frame), name);
        cb->setEditable(true);
        cb->setInsertPolicy(QComboBox::NoInsert);
        cb->setEditText(text);
        return cb;
    };

    // The placeholder texts stay only until fill sets the account choices.
    cmbHaben = auswahl(QStringLiteral("cmbHaben"), QStringLiteral("HabenKonto"));
    paar(QStringLiteral("Label3"), QStringLiteral("Buchungs-Konto: (Sach- Aufwand- Ertrag)"),
         cmbHaben);
    cmbSoll = auswahl(QStringLiteral("cmbSoll"), QStringLiteral("SollKonto"));
    paar(QStringLiteral("Label4"), QStringLiteral("Finanz-Konto:"), cmbSoll);

    txtBetrag = PanelWidgets::named(new QLineEdit(QStringLiteral("0,00"), frame),
                                    QStringLiteral("txtBetrag"));
    txtBetrag->setToolTip(QStringLiteral("Zu buchender Brutto-Betrag"));
    optBrutto = PanelWidgets::named(new QRadioButton(QStringLiteral("Brutto"), frame),
                                    QStringLiteral("optBrutto"));
    // Added before paar, so the mode option shares the row that paar fills next.
    form->addWidget(optBrutto, zeile, 2);
    paar(QStringLiteral("Label5"), QStringLiteral("Brutto:"), txtBetrag);
    txtBetragNetto = PanelWidgets::named(new QLineEdit(QStringLiteral("0,00"), frame),
                                         QStringLiteral("txtBetragNetto"));
    txtBetragNetto->setToolTip(QStringLiteral("Zu buchender Netto-Betrag"));
    // Disabled until net mode is chosen; modusAnwenden switches both fields.
    txtBetragNetto->setEnabled(false);
    optNetto = PanelWidgets::named(new QRadioButton(QStringLiteral("Netto"), frame),
                                   QStringLiteral("optNetto"));
    // A group of their own, so the mode pair excludes only each other, whatever else comes to
    // share their parent.
    auto* modus = new QButtonGroup(frame);
    modus->addButton(optBrutto);
    modus->addButton(optNetto);
    form->addWidget(optNetto, zeile, 2);
    paar(QStringLiteral("Label30"), QStringLiteral("Netto:"), txtBetragNetto);

    Text1 =
        PanelWidgets::named(new QLineEdit(QStringLiteral("BV"), frame), QStringLiteral("Text1"));
    // 45 is also the length CounterBooking cuts its memo to.
    Text1->setMaxLength(45);
    Text1->setToolTip(QStringLiteral("Buchungstext"));
    paar(QStringLiteral("Label6(0)"), QStringLiteral("Buchungs-Vermerk:"), Text1);

    cmbMWST = auswahl(QStringLiteral("cmbMWST"), QStringLiteral("0"));
    cmbMWST->setToolTip(QStringLiteral("Mehrwertsteuersatz in Prozent"));
    paar(QStringLiteral("Label7"), QStringLiteral("MwSt-Satz:"), cmbMWST);

    chkBuchen = PanelWidgets::named(new QCheckBox(QStringLiteral("Datensatz verbuchen"), frame),
                                    QStringLiteral("chkBuchen"));
    chkBuchen->setChecked(true);
    chkBuchen->setToolTip(QStringLiteral("Speichern und verbuchen oder nur speichern"));
    // This row has no label, so the row counter is advanced by hand.
    form->addWidget(chkBuchen, zeile++, 1);

    cmbDatum = auswahl(QStringLiteral("cmbDatum"), QString());
    paar(QStringLiteral("Label8"), QStringLiteral("Buchungsdatum:"), cmbDatum);
    Text2 = PanelWidgets::named(new QLineEdit(frame), QStringLiteral("Text2"));
    paar(QStringLiteral("Label9"), QStringLiteral("Belegnummer:"), Text2);
    lblLand = PanelWidgets::named(new QLabel(QStringLiteral("Land:"), frame),
                                  QStringLiteral("Label6(1)"));
    form->addWidget(lblLand, zeile++, 0, 1, 3);
    haupt->addLayout(form);

    auto* fuss = new QHBoxLayout;
    Image2 = new ImageButton(QStringLiteral("bestaetigen"), QStringLiteral("Eingaben abspeichern"),
                             frame);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image3 =
        new ImageButton(QStringLiteral("verwerfen"), QStringLiteral("Eingaben verwerfen"), frame);
    Image3->setObjectName(QStringLiteral("Image3"));
    auto* lblversion = PanelWidgets::named(new QLabel(frame), QStringLiteral("lblversion"));
    lblversion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fuss->addWidget(Image2);
    fuss->addWidget(Image3);
    fuss->addStretch(1);
    fuss->addWidget(lblversion);
    haupt->addLayout(fuss);

    // Reactions. An option reacts when it becomes selected, as the old option click did.
    for (QRadioButton* option : {optBetrieblEinnahme, optBetrieblAusgabe, optNix})
        connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
            // toggled also fires for the option that loses its check; only the newly checked one
            // reacts.
            if (on)
                artGewaehlt(option);
        });
    connect(sevCheck1, &QCheckBox::toggled, this, [this] { beideVermindernNeu(); });
    connect(sevCheck2, &QCheckBox::toggled, this, [this] { rueckerstattungWarnen(); });
    connect(cmbHaben, &QComboBox::activated, this, [this] { rueckerstattungWarnen(); });
    for (QRadioButton* option : {optBrutto, optNetto})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                modusAnwenden();
        });
    // textChanged also fires on the panel's own writes. Each write starts another neuBerechnen,
    // which then finds nothing to change.
    connect(txtBetrag, &QLineEdit::textChanged, this, [this] { neuBerechnen(false); });
    connect(txtBetragNetto, &QLineEdit::textChanged, this, [this] { neuBerechnen(false); });
    // A rate is recalculated and stored as actTax only when the event filter saw it picked from
    // the list (mouse release, Enter, wheel or arrow keys). std::exchange clears the flag, so each
    // pick counts once. A typed rate clears the flag through textEdited.
    connect(cmbMWST, &QComboBox::activated, this, [this] {
        if (std::exchange(m_satzGewaehlt, false))
            neuBerechnen(true);
    });
    connect(cmbMWST->lineEdit(), &QLineEdit::textEdited, this, [this] { m_satzGewaehlt = false; });
    // The filter watches the combo box for wheel and arrow keys, its popup list for Enter and the
    // list's viewport for mouse releases.
    cmbMWST->installEventFilter(this);
    cmbMWST->view()->installEventFilter(this);
    cmbMWST->view()->viewport()->installEventFilter(this);
    // A click into the memo or voucher field empties it; see eventFilter.
    Text1->installEventFilter(this);
    Text2->installEventFilter(this);
    connect(Image3, &ImageButton::clicked, this, [this] { verwerfen(); });
    connect(Image2, &ImageButton::clicked, this, [this] { speichern(); });
    // Owned by the save picture, the shortcut is in force exactly while the panel is shown.
    auto* speichernTaste = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), Image2);
    // Ctrl+S clicks the save picture, so it takes the same way through speichern.
    connect(speichernTaste, &QShortcut::activated, Image2, &ImageButton::click);
    // Only what the user types counts as unsaved, not what the panel writes itself.
    for (QLineEdit* feld : {txtBetrag, txtBetragNetto, Text1})
        connect(feld, &QLineEdit::textEdited, this, [this] { m_ungespeichert = true; });
    // Only the picture under the pointer is framed; pointerOverBackground takes both frames away.
    connect(Image2, &ImageButton::hovered, this, [this] {
        Image2->setBorder(true);
        Image3->setBorder(false);
    });
    connect(Image3, &ImageButton::hovered, this, [this] {
        Image3->setBorder(true);
        Image2->setBorder(false);
    });
}

bool EntryPanel::eventFilter(QObject* watched, QEvent* event) {
    // The list confirms Enter already at the shortcut check, before the key press itself.
    const auto taste = [event] {
        // Returns the key code for key presses and shortcut overrides, and 0 for any other event.
        return event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride
                   ? static_cast<QKeyEvent*>(event)->key()
                   : 0;
    };
    // The three branches set m_satzGewaehlt for each way a rate can be picked from the list. The
    // activated handler in the constructor consumes the flag.
    if (watched == cmbMWST->view()->viewport()) {
        if (event->type() == QEvent::MouseButtonRelease)
            m_satzGewaehlt = true;
    } else if (watched == cmbMWST->view()) {
        if (taste() == Qt::Key_Return || taste() == Qt::Key_Enter)
            m_satzGewaehlt = true;
    } else if (watched == cmbMWST) {
        const int k = taste();
        if (event->type() == QEvent::Wheel || k == Qt::Key_Up || k == Qt::Key_Down ||
            k == Qt::Key_PageUp || k == Qt::Key_PageDown)
            m_satzGewaehlt = true;
    }
    // Any press into the memo or voucher field clears it, including the "BV" that speichern writes
    // and a voucher number that fill proposed.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == Text1)
            Text1->clear();
        else if (watched == Text2)
            Text2->clear();
    }
    // The event is never swallowed here; Panel's filter decides.
    return Panel::eventFilter(watched, event);
}

void EntryPanel::alleArtenAbwaehlen() {
    // An auto-exclusive radio button cannot be unchecked directly, so exclusivity is switched off
    // around setChecked(false). Afterwards no type is selected, which pruefen refuses until one is
    // chosen.
    for (QRadioButton* option : {optNix, optBetrieblEinnahme, optBetrieblAusgabe}) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

// Reloads the lists from the data store. A failed query leaves its list empty and makes the result
// false, but the remaining steps still run.
bool EntryPanel::fill(clsDatabase& db) {
    bool ok = true;

    // 1. Empty the lists; the texts of the choices stay unless the fill sets them.
    lstKonten->clear();
    for (QComboBox* cb : {cmbHaben, cmbSoll, cmbMWST, cmbDatum}) {
        // The text is saved around clear() and put back, so only the item lists are emptied.
        const QString text = cb->currentText();
        cb->clear();
        cb->setEditText(text);
    }
    // 2.
    alleArtenAbwaehlen();
    // A counter-booking voucher set earlier no longer applies after a refill.
    m_gegenbuchungBeleg.reset();
    // 3. Voucher proposal.
    if (const auto vorschlag = Posting::BelegVorschlag())
        Text2->setText(*vorschlag);
    // 4. Amount mode.
    const bool brutto =
        alsWahr(SettingsStore::read(optionen, QStringLiteral("Brutto"), QStringLiteral("0")));
    optBrutto->setChecked(brutto);
    optNetto->setChecked(!brutto);
    // This also writes Brutto and Netto back to the settings.
    modusAnwenden();

    // 5. Accounts.
    if (auto rs = db.GetDB(QStringLiteral("A"),
                           QStringLiteral("SELECT * FROM tbKonten ORDER BY KontoNr"))) {
        // These texts are put back only when no account exists.
        const QString habenText = cmbHaben->currentText();
        const QString sollText = cmbSoll->currentText();
        QStringList zeilen;
        QStringList konten;
        for (; !rs->Eof(); rs->MoveNext()) {
            const QString nr = rs->text(QStringLiteral("KontoNr"));
            const QString bez = rs->text(QStringLiteral("Bezeichnung"));
            // The overview line is number, two tabs, padded description, four tabs, padded
            // balance. KontenZeile::spalten splits this layout.
            zeilen << nr + QStringLiteral("\t\t") + BezeichnungAuffuellen(bez) +
                          QStringLiteral("\t\t\t\t") +
                          BetragAuffuellen(rs->text(QStringLiteral("Stand")));
            // The choice text is "number<tab>description", a form that pruefen's tab test accepts.
            konten << nr + QLatin1Char('\t') + bez;
        }
        lstKonten->addItems(zeilen);
        // Both choices keep their lists sorted by text.
        QStringList sortiert = konten;
        // Sorted as text, so "100" comes before "20", as in the overview list.
        sortiert.sort();
        cmbHaben->addItems(sortiert);
        cmbSoll->addItems(sortiert);
        // 6.
        cmbHaben->setEditText(cmbHaben->count() > 0 ? keineKontoangabe : habenText);
        cmbSoll->setEditText(cmbSoll->count() > 0 ? keineKontoangabe : sollText);
    } else {
        ok = false;
    }

    // 7. VAT rates, in the order stored.
    const QString satzText = cmbMWST->currentText();
    if (auto rs = db.GetDB(QStringLiteral("A"), QStringLiteral("SELECT * FROM tbMWST"))) {
        // The country label is set only when at least one rate exists.
        if (rs->RecordCount() > 0) {
            for (; !rs->Eof(); rs->MoveNext())
                cmbMWST->addItem(rs->text(QStringLiteral("MWST")));
            lblLand->setText(QStringLiteral("Land: ") + LocaleInfo().CountryName());
        }
    } else {
        ok = false;
    }
    // Adding the first item to an empty combo box makes it current, so the rate text from before
    // the fill is put back.
    cmbMWST->setEditText(satzText);

    // 8. 180 dates around today.
    const QDate heute = Clock::today();
    QStringList daten;
    // d runs from -89 to 90, giving 180 dates with today at index 89.
    for (int d = -89; d <= 90; ++d)
        daten << GermanFormat::dateText(heute.addDays(d));
    cmbDatum->addItems(daten);
    // The date field shows today, whatever was there before.
    cmbDatum->setEditText(GermanFormat::dateText(heute));
    return ok;
}

void EntryPanel::beforePanelSwitch() {
    // The both-lower box and its flag do not survive leaving the panel.
    sevCheck1->setVisible(false);
    sevCheck1->setChecked(false);
    m_beideVermindern = false;
}

void EntryPanel::afterPanelFill(const QString& actTax) {
    // Shows the given rate as it is. setEditText sends no activated, so nothing is recalculated.
    cmbMWST->setEditText(actTax);
}

void EntryPanel::pointerOverBackground() {
    Image2->setBorder(false);
    Image3->setBorder(false);
}

void EntryPanel::artGewaehlt(QRadioButton* option) {
    // An income shows the refund box and hides the both-lower box; both start unticked.
    if (option == optBetrieblEinnahme) {
        sevCheck1->setVisible(false);
        sevCheck1->setChecked(false);
        sevCheck2->setVisible(true);
        sevCheck2->setChecked(false);
        m_beideVermindern = false;
    } else if (option == optBetrieblAusgabe) {
        if (optBetrieblAusgabe->isChecked()) {
            sevCheck1->setVisible(true);
            sevCheck2->setVisible(false);
        } else {
            sevCheck1->setChecked(false);
            sevCheck1->setVisible(false);
            sevCheck2->setChecked(false);
            sevCheck2->setVisible(false);
        }
    } else if (option == optNix) {
        // Not a choice from the rate list: no recalculation, "actTax" stays.
        if (optNix->isChecked())
            cmbMWST->setEditText(QStringLiteral("0"));
        sevCheck1->setVisible(false);
        sevCheck1->setChecked(false);
        sevCheck2->setVisible(false);
        sevCheck2->setChecked(false);
        m_beideVermindern = false;
    }
}

void EntryPanel::beideVermindernNeu() {
    // The flag counts only for an expense, whatever the hidden box still holds.
    m_beideVermindern = sevCheck1->isChecked() && optBetrieblAusgabe->isChecked();
}

void EntryPanel::rueckerstattungWarnen() {
    // Warns only when the refund box is ticked and the booking account text begins with "18". It
    // runs on ticking the box and on picking an account.
    if (sevCheck2->isChecked() && cmbHaben->currentText().left(2) == QLatin1String("18"))
        dialogs().message(
            MsgIcon::Information, QStringLiteral("Info"),
            QStringLiteral("Rückerstattung sollte nur aktiviert werden, wenn Strom, Gas "
                           "etc. erstattet wurde - Nicht Einkommenssteuer!\r\nEine "
                           "Rückerstattung, ist nicht gleich eine Rückerstattung."));
}

void EntryPanel::modusAnwenden() {
    // Both keys are written each time, so the stored mode follows the last choice.
    const bool brutto = optBrutto->isChecked();
    txtBetrag->setEnabled(brutto);
    txtBetragNetto->setEnabled(!brutto);
    SettingsStore::write(optionen, QStringLiteral("Brutto"), boolText(brutto));
    SettingsStore::write(optionen, QStringLiteral("Netto"), boolText(optNetto->isChecked()));
}

void EntryPanel::neuBerechnen(bool satzAusListe) {
    // With no readable rate, neither amount is recalculated.
    const auto satz = Money::fromText(cmbMWST->currentText());
    const auto schreiben = [](QLineEdit* feld, const QString& text) {
        // Only a real change is written, so the second pass ends the chain.
        if (feld->text() != text)
            feld->setText(text);
    };
    // Gross mode derives the net field and net mode the gross field. An empty or unreadable amount
    // changes nothing.
    if (optBrutto->isChecked() && !txtBetrag->text().isEmpty()) {
        const auto brutto = Money::fromText(txtBetrag->text());
        if (brutto && satz)
            schreiben(txtBetragNetto, Posting::BetragKurz(NettoAusBrutto(*brutto, *satz)));
    }
    if (optNetto->isChecked() && !txtBetragNetto->text().isEmpty()) {
        const auto netto = Money::fromText(txtBetragNetto->text());
        if (netto && satz)
            schreiben(txtBetrag, Posting::BetragKurz(BruttoAusNetto(*netto, *satz)));
    }
    // Only a rate picked from the list is stored as the new default.
    if (satzAusListe)
        SettingsStore::write(optionen, QStringLiteral("actTax"), cmbMWST->currentText());
}

void EntryPanel::verwerfen() {
    // Type, accounts, amounts, memo, date and voucher are reset. Rate, post flag and refund box
    // stay as they were.
    alleArtenAbwaehlen();
    cmbHaben->setEditText(QString());
    cmbSoll->setEditText(QString());
    txtBetrag->setText(QStringLiteral("0,00"));
    txtBetragNetto->setText(QStringLiteral("0,00"));
    Text1->setText(QString());
    cmbDatum->setEditText(GermanFormat::dateText(Clock::today()));
    Text2->setText(QString());
    sevCheck1->setVisible(false);
    sevCheck1->setChecked(false);
    m_beideVermindern = false;
    m_ungespeichert = false;
    m_gegenbuchungBeleg.reset();
}

Buchungseingabe EntryPanel::eingabe() const {
    Buchungseingabe e;
    // With no option checked, e.art keeps its default.
    if (optBetrieblEinnahme->isChecked())
        e.art = BuchungsArt::Einnahme;
    else if (optBetrieblAusgabe->isChecked())
        e.art = BuchungsArt::Ausgabe;
    else if (optNix->isChecked())
        e.art = BuchungsArt::WederNoch;
    e.rueckErstattung = sevCheck2->isChecked();
    e.beideVermindernBox = sevCheck1->isChecked();
    // This is the stored flag, not the box. It is true only for a ticked box on an expense, as set
    // by beideVermindernNeu and pruefen.
    e.beideVermindern = m_beideVermindern;
    e.habenText = cmbHaben->currentText();
    e.sollText = cmbSoll->currentText();
    e.betrag = txtBetrag->text();
    e.vermerk = Text1->text();
    e.belegNr = Text2->text();
    e.mwstSatz = cmbMWST->currentText();
    e.datum = cmbDatum->currentText();
    e.verbuchen = chkBuchen->isChecked();
    return e;
}

void EntryPanel::fehlt(const QString& text, QWidget* fokus) {
    // Shows the message, then puts the focus where the input is missing.
    dialogs().message(MsgIcon::Exclamation, QStringLiteral("Fehlende Eingabe"), text);
    if (fokus)
        fokus->setFocus(Qt::OtherFocusReason);
}

bool EntryPanel::pruefen() {
    const QString frage = QStringLiteral("Nicht verbuchen?");
    // This question comes before any check; "No" ends without a message.
    if (!dialogs().askYesNo(MsgIcon::Question, QStringLiteral("Buchen.."),
                            QStringLiteral("Soll gebucht werden?")))
        return false;
    // Set as in beideVermindernNeu before eingabe reads it.
    m_beideVermindern = sevCheck1->isChecked() && optBetrieblAusgabe->isChecked();
    if (!optBetrieblEinnahme->isChecked() && !optBetrieblAusgabe->isChecked() &&
        !optNix->isChecked()) {
        fehlt(QStringLiteral("Keine Auswahl über Einnahmen oder Ausgaben getroffen."),
              optBetrieblEinnahme);
        return false;
    }
    // An account counts as chosen only with a tab, as in list choices and "no account"; a bare
    // typed number is refused.
    if (!cmbHaben->currentText().contains(QLatin1Char('\t'))) {
        fehlt(QStringLiteral("Keine Auswahl über Habenkonto getroffen."), cmbHaben);
        return false;
    }
    if (!Money::fromText(txtBetrag->text())) {
        fehlt(QStringLiteral("Kein numerischer Wert im Feld <<Betrag>> angegeben."), txtBetrag);
        return false;
    }
    if (Text1->text().isEmpty()) {
        fehlt(QStringLiteral("Kein Buchungsvermerk angegeben."), Text1);
        return false;
    }
    if (!Money::fromText(cmbMWST->currentText())) {
        fehlt(QStringLiteral("Kein Mehrwertsteuer-Satz angegeben."), cmbMWST);
        return false;
    }
    // Answering No ticks the box again and stops; Yes goes on with the box unticked.
    if (!chkBuchen->isChecked() &&
        !dialogs().askYesNo(MsgIcon::Question, frage,
                            QStringLiteral("Sie haben <<Nicht buchen>> aktiviert - Stimmt das?"))) {
        chkBuchen->setChecked(true);
        return false;
    }
    if (!GermanFormat::parseDate(cmbDatum->currentText())) {
        fehlt(QStringLiteral("Kein Datum angegeben."), cmbDatum);
        return false;
    }
    // After a Yes, an empty voucher number is allowed.
    if (Text2->text().isEmpty() &&
        !dialogs().askYesNo(MsgIcon::Question, frage,
                            QStringLiteral("Sie haben keine BON-Nr. vergeben - Stimmt das?"))) {
        Text2->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const QString brutto = txtBetrag->text();
    const QString netto = txtBetragNetto->text();
    // Traced: gross "0,00" with net "0" is refused when Val gives zero for both, since the gross
    // field still shows "0,00".
    if (Posting::Val(brutto) == 0.0 && Posting::Val(netto) == 0.0 &&
        (brutto == QLatin1String("0,00") || netto == QLatin1String("0,00"))) {
        fehlt(QStringLiteral("Kein Betrag angegeben."), nullptr);
        return false;
    }
    // Account numbers have at most four digits; anything else would go into the data file
    // as a number no account can carry.
    if (!Posting::KontonummerPasst(Posting::Kontonummer(cmbHaben->currentText()))) {
        fehlt(QStringLiteral("Die Kontonummer des Buchungs-Kontos ist ungültig "
                             "(erlaubt sind 0 bis 9999)."),
              cmbHaben);
        return false;
    }
    if (!Posting::KontonummerPasst(Posting::Kontonummer(cmbSoll->currentText()))) {
        fehlt(QStringLiteral("Die Kontonummer des Finanz-Kontos ist ungültig "
                             "(erlaubt sind 0 bis 9999)."),
              cmbSoll);
        return false;
    }
    return true;
}

void EntryPanel::speichern() {
    // Stops at the first failed check or No, and the fields keep their inputs.
    if (!pruefen())
        return;
    clsDatabase db;
    if (!Posting::BuchungVerbuchen(db, eingabe()))
        return; // nothing stored; the inputs stay for another try
    // The voucher field gets the next number before the message, from naechsterBeleg, which also
    // forgets a counter-booking voucher.
    Text2->setText(naechsterBeleg());
    dialogs().message(MsgIcon::Information, QStringLiteral("Info"),
                      QStringLiteral("Datensatz gespeichert."));
    // Only the amounts and the memo are reset; type, accounts, rate and date stay for the next
    // booking. These writes do not mark the panel unsaved, since only textEdited sets that flag.
    txtBetrag->setText(QStringLiteral("0,00"));
    txtBetragNetto->setText(QStringLiteral("0,00"));
    Text1->setText(QStringLiteral("BV"));
    m_ungespeichert = false;
}
