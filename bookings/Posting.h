#pragma once

#include "core/Money.h"

#include <QString>
#include <cstdint>

class clsDatabase;

// The kind of a booking as the entry panel's type options give it.
enum class BuchungsArt {
    Keine,     // no option selected
    Einnahme,  // business income
    Ausgabe,   // business expense
    WederNoch, // neither
};

// The values of one booking as entered, exactly as the entry panel holds them.
struct Buchungseingabe {
    BuchungsArt art = BuchungsArt::Keine;
    bool rueckErstattung = false;    // "Rück-Erstattung" ticked
    bool beideVermindernBox = false; // "Beide Kontenstände vermindern" ticked
    bool beideVermindern = false;    // the box ticked for an expense
    QString habenText;               // booking account choice: number, tab, description
    QString sollText;                // financial account choice
    QString betrag;                  // gross amount text
    QString vermerk;                 // memo
    QString belegNr;                 // voucher number
    QString mwstSatz;                // VAT rate text
    QString datum;                   // date text
    bool verbuchen = true;           // "Datensatz verbuchen"
};

namespace Posting {

// Accounts have at most four digits.
constexpr std::int64_t hoechsteKontonummer = 9999;

// The account number of a choice text: the part before the first tab (the whole text when
// there is none) read as a whole number; 0 when that part is no number. A number too large
// to hold comes back as INT64_MAX so that the range test refuses it.
std::int64_t Kontonummer(const QString& choiceText);
inline bool KontonummerPasst(std::int64_t n) {
    return n >= 0 && n <= hoechsteKontonummer;
}

// The number at the beginning of a text, read the way the old Val() read it: blanks are
// skipped, then an optional sign, digits, at most one full stop and an optional exponent;
// anything else ends the number. 0 when the text does not begin with a number.
double Val(const QString& text);

// The text a dependent amount field shows: rounded to cents, decimal comma, no thousands
// separator, no trailing zeros ("84,03", "100", "8,4", "0").
QString BetragKurz(Money amount);

// The statement that stores the booking.
QString InsertText(const Buchungseingabe& e);

// Stores the booking and moves the balances of the booking account, the financial account
// and the VAT account, all in one transaction: when any statement fails, nothing of the
// booking stays in the data file (the data store has shown its message) and false comes
// back. The account numbers must have been checked with KontonummerPasst and the amount and
// rate texts must be numbers.
bool BuchungVerbuchen(clsDatabase& db, const Buchungseingabe& e);

// After a stored booking: when the voucher text begins with "BN:", its rest becomes the
// counter "BN" and the next proposal "BN: n+1" comes back; any other voucher text comes
// back unchanged and leaves the counter alone.
QString BelegzaehlerWeiter(const QString& belegNr);

// The proposal of the voucher field from the counter; no value when the counter is no number.
std::optional<QString> BelegVorschlag();

} // namespace Posting
