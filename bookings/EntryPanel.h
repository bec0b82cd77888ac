#pragma once

#include "bookings/Posting.h"
#include "mainwindow/Panel.h"

#include <optional>

class ImageButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

// The three columns of a line of the account list: number, description, balance.
namespace KontenZeile {
struct Spalten {
    QString nummer;
    QString bezeichnung;
    QString stand;
};
Spalten spalten(const QString& zeile);
} // namespace KontenZeile

// Panel 0: the account list and the inputs of one booking; the save image checks the
// inputs and posts the booking.
class EntryPanel final : public Panel {
    Q_OBJECT
public:
    explicit EntryPanel(QGroupBox* frame);

    bool fill(clsDatabase& db) override;
    void beforePanelSwitch() override;
    void afterPanelFill(const QString& actTax) override;
    void pointerOverBackground() override;
    // An amount or a memo typed since the last save or discard.
    bool hasUnsavedInput() const override { return m_ungespeichert; }

    // True while "Beide Kontenstände vermindern" is ticked for an expense.
    bool beideVermindern() const { return m_beideVermindern; }

    // The entry as the controls hold it.
    Buchungseingabe eingabe() const;

    // Puts a prepared counter-booking into the freshly filled panel, in gross mode; nothing
    // is stored until the user saves it.
    void gegenbuchungEinsetzen(const Buchungseingabe& gegenbuchung);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void artGewaehlt(QRadioButton* option);
    void beideVermindernNeu();
    void rueckerstattungWarnen();
    void modusAnwenden();
    void neuBerechnen(bool satzAusListe);
    void verwerfen();
    void speichern();
    void alleArtenAbwaehlen();
    bool pruefen();
    void fehlt(const QString& text, QWidget* fokus);
    // The voucher field after a stored booking.
    QString naechsterBeleg();

    QListWidget* lstKonten;
    QRadioButton* optBetrieblEinnahme;
    QRadioButton* optBetrieblAusgabe;
    QRadioButton* optNix;
    QCheckBox* sevCheck2;
    QCheckBox* sevCheck1;
    QComboBox* cmbHaben;
    QComboBox* cmbSoll;
    QLineEdit* txtBetrag;
    QLineEdit* txtBetragNetto;
    QRadioButton* optBrutto;
    QRadioButton* optNetto;
    QLineEdit* Text1;
    QComboBox* cmbMWST;
    QCheckBox* chkBuchen;
    QComboBox* cmbDatum;
    QLineEdit* Text2;
    QLabel* lblLand;
    ImageButton* Image2;
    ImageButton* Image3;
    bool m_beideVermindern = false;
    bool m_ungespeichert = false;
    // Set by a pick in the rate list (its pop-up, the arrow keys, the wheel); the combo box
    // also reports a typed rate that matches an entry as activated, which must not count.
    bool m_satzGewaehlt = false;
    // The voucher number of the counter-booking in the panel: posted under the original's
    // number, it must not set the voucher counter back.
    std::optional<QString> m_gegenbuchungBeleg;
};
