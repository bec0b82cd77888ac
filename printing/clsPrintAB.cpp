/*
 * Builds the booking query for one period of the current year, with its heading, and draws it as a
 * list. Period codes outside 1 to 6 return false before any query runs.
 */
#include "printing/clsPrintAB.h"

bool clsPrintAB::PrintAB(const QString& Quartal, const QString& DV) {
    const QString Y = currentYear();
    const QString select = QStringLiteral("SELECT * FROM tbBuchungen WHERE Year([DDatum]) = ");
    const QString order = QStringLiteral("  ORDER BY [ID]");
    QString sql;
    QString title;
    if (Quartal == QLatin1String("1")) {
        // Quarters are month ranges of the booking date: month 6 falls in quarter 2 (above 3, up
        // to 6), and month 7 in quarter 3.
        sql = select + Y + QStringLiteral(" AND month(cdate([DDatum])) <= 3") + order;
        title = QStringLiteral("1. Quartal von: ") + Y;
    } else if (Quartal == QLatin1String("2")) {
        sql = select + Y +
              QStringLiteral(" AND month(cdate([DDatum])) > 3 AND month(cdate([DDatum])) <= 6") +
              order;
        title = QStringLiteral("2. Quartal von: ") + Y;
    } else if (Quartal == QLatin1String("3")) {
        sql = select + Y +
              QStringLiteral(" AND month(cdate([DDatum])) > 6 AND month(cdate([DDatum])) <= 9") +
              order;
        title = QStringLiteral("3. Quartal von ") + Y;
    } else if (Quartal == QLatin1String("4")) {
        sql = select + Y +
              QStringLiteral(" AND month(cdate([DDatum])) > 9 AND month(cdate([DDatum])) <= 12") +
              order;
        title = QStringLiteral("4. Quartal von ") + Y;
    } else if (Quartal == QLatin1String("5")) {
        // Periods 5 and 6 compare the year as quoted text, while 1 to 4 compare it as a bare
        // number.
        sql = select + QLatin1Char('\'') + Y + QStringLiteral("' ORDER BY [ID]");
        title = QStringLiteral("Alle Buchungen von: ") + Y;
    } else if (Quartal == QLatin1String("6")) {
        // Last month as the income/expense report selects it, in the order of entry.
        sql = select + QLatin1Char('\'') + Y + QLatin1Char('\'') +
              QStringLiteral(" AND Month([DDatum]) = ") + QString::number(currentMonth() - 1) +
              order;
        title = QStringLiteral("Alle Buchungen des letzten Monats von: ") + Y;
    } else {
        return false;
    }
    // The query is only stored here; DruckeListe runs it before choosing a surface.
    setQuery(sql);
    return DruckeListe(title, DV);
}
