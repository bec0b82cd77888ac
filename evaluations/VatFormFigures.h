#pragma once

#include "core/Money.h"
#include "evaluations/VatReturn.h"

#include <QString>
#include <QStringList>
#include <optional>

class clsDatabase;

// The figures of the VAT advance return form (Umsatzsteuer-Voranmeldung) by field number,
// over exactly the bookings the VAT return of the same period counts. Used by the VAT return
// panel's dialog and by belvix-cli.
namespace VatFormFigures {

struct Figures {
    bool failed = false; // a statement could not be run or a row could not be read
    Money base19;        // Kz 81: net income at 19 %, whole euros (cents dropped)
    Money tax19;         // 19 % of Kz 81
    Money base7;         // Kz 86: net income at 7 %, whole euros
    Money tax7;          // 7 % of Kz 86
    Money baseOther;     // Kz 35: net income at any other rate above 0, whole euros
    Money taxOther;      // Kz 36: the VAT booked on those, euros and cents
    Money inputTax;      // Kz 66: input tax of the expense bookings, euros and cents
    Money payable;       // Kz 83: the three taxes minus Kz 66; negative is a refund
    // The VAT return's own result (input tax minus collected VAT, the panel's "Ergebnis")
    // and what rounding the bases to whole euros makes Kz 83 differ from it by.
    Money result;
    Money roundingDifference;
};

// The statements of a year/quarter entry or of a month entry ("01" to "12"), as the VAT
// return panel builds them; no value for any other text.
std::optional<VatReturn::Statements> statements(const QString& period, int currentYear);

// The period as the dialog names it, with its calendar year ("02.Quartal dieses Jahres
// (2026)", "Monat 03 (2026)").
QString periodTitle(const QString& period, int currentYear);

Figures compute(clsDatabase& db, const VatReturn::Statements& statements);

// Amount texts: whole euros ("150", "-12") and euros and cents ("28,50").
QString euros(Money amount);
QString eurosAndCents(Money amount);

// One line per field: "Kz 81<TAB>150<TAB>28,50" (the base with the tax on it beside it),
// "Kz 86 …", "Kz 35<TAB>100", "Kz 36<TAB>16,00", "Kz 66<TAB>38,00", "Kz 83<TAB>13,50".
QStringList lines(const Figures& figures);

} // namespace VatFormFigures
