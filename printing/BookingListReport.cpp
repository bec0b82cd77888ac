/*
 * Prints one booking row as seven cells whose widths match the column headings, reading each field
 * by its name. The amount is formatted through ReportFormat, and the last cell carries the income
 * or expense mark.
 */
#include "printing/BookingListReport.h"

#include "printing/PrintSurface.h"
#include "printing/ReportFormat.h"

QList<ListReport::Column> BookingListReport::columns() const {
    return {{QStringLiteral("Datum: "), 20},   {QStringLiteral("Bemerkungen: "), 80},
            {QStringLiteral("Betrag: "), 20},  {QStringLiteral("E-Konto: "), 20},
            {QStringLiteral("A-Konto: "), 20}, {QStringLiteral("MwSt: "), 15},
            {QStringLiteral("E/A: "), 0}};
}

void BookingListReport::printRow(const ReportRow& row) {
    cell(row.text(QStringLiteral("DDatum")), 20);
    cell(row.text(QStringLiteral("Bemerkungen")), 80);
    cell(ReportFormat::amountCell(row.text(QStringLiteral("Betrag"))), 20);
    cell(row.text(QStringLiteral("KontoEingang")), 20);
    cell(row.text(QStringLiteral("KontoAusgang")), 20);
    cell(row.text(QStringLiteral("MWST_Satz")), 15);
    // Eingang is tested first; a row where neither flag is "1" gets no mark cell at all.
    if (row.text(QStringLiteral("Eingang")) == QLatin1String("1")) {
        cell(QStringLiteral("E"), 0);
    } else if (row.text(QStringLiteral("Ausgang")) == QLatin1String("1")) {
        // The colour is set before the cell is written so that the A prints in red.
        surface().setForeColor(red);
        cell(QStringLiteral("A"), 0);
    }
}
