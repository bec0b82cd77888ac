/*
 * Prints the chart of accounts from tbKonten, sorted by account number: PrintAK sets the query and
 * hands the title to DruckeListe, columns gives the header texts and widths, and printRow draws
 * one row with its current balance coloured by sign.
 */
#include "printing/clsPrintAK.h"

#include "core/Money.h"
#include "printing/PrintSurface.h"
#include "printing/ReportFormat.h"

bool clsPrintAK::PrintAK(const QString& Quartal, const QString& DV) {
    static const QStringList codes{"1", "2", "3", "4", "5", "6"};
    // The code is only checked for being known; it never changes the query, so "1" and "6" print
    // the same list.
    if (!codes.contains(Quartal))
        return false;
    setQuery(QStringLiteral("SELECT * FROM tbKonten ORDER BY KontoNr"));
    return DruckeListe(QStringLiteral("Alle Buchungskonten von: ") + currentYear(), DV);
}

QList<ListReport::Column> clsPrintAK::columns() const {
    return {{QStringLiteral("KontoNr: "), 20},
            {QStringLiteral("Bezeichnung: "), 80},
            {QStringLiteral("Anfangsbestand: "), 40},
            {QStringLiteral("Stand: "), 0}};
}

void clsPrintAK::printRow(const ReportRow& row) {
    cell(row.text(QStringLiteral("KontoNr")), 20);
    cell(row.text(QStringLiteral("Bezeichnung")), 80);
    cell(ReportFormat::amountCell(row.text(QStringLiteral("Anfangsbestand"))), 40);
    const QString stored = row.text(QStringLiteral("Stand"));
    const auto balance = Money::fromText(stored);
    // An unreadable Stand throws a Failure after the first three cells of the row are already
    // drawn.
    if (!balance)
        throw Failure{QStringLiteral("Der Stand \"%1\" ist keine Zahl.").arg(stored)};
    surface().setForeColor(*balance < Money() ? red : black);
    cell(ReportFormat::amountCell(stored), 0);
    // Reset so the cells drawn after this one start in black again.
    surface().setForeColor(black);
}
