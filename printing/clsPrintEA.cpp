/*
 * Prints the income/expense list of tbBuchungen for a quarter, the whole year or the previous
 * month. PrintEA builds the query and title and hands them to DruckeListe, addToSums gathers the
 * two sums row by row, and printTotals writes them with their difference under the list.
 */
#include "printing/clsPrintEA.h"

namespace {

const QString kBusiness =
    QStringLiteral(" AND Buchen = '1' AND (Ausgang <> '0' OR Eingang <> '0')  ORDER BY [ID]");

// Month bounds for a quarter; the first quarter needs no lower bound. Example: quarter(4, 6) gives
// "> 3" and "<= 6", while quarter(1, 3) gives only "<= 3".
QString quarter(int first, int last) {
    const QString upper = QStringLiteral(" AND month(cdate([DDatum])) <= %1").arg(last);
    return first == 1 ? upper
                      : QStringLiteral(" AND month(cdate([DDatum])) > %1").arg(first - 1) + upper;
}

} // namespace

bool clsPrintEA::PrintEA(const QString& Quartal, const QString& DV) {
    const QString Y = currentYear();
    const QString select = QStringLiteral("SELECT * FROM tbBuchungen WHERE Year([DDatum]) = ");
    QString sql;
    QString title;
    // Anything but a single character, such as "12" or an empty text, gives -1 and so returns
    // false below.
    const int q = Quartal.size() == 1 ? Quartal.at(0).digitValue() : -1;
    if (q >= 1 && q <= 4) {
        // Quarter q spans months 3q-2 to 3q; for example q = 3 gives months 7 to 9.
        sql = select + Y + quarter(3 * q - 2, 3 * q) + kBusiness;
        title = QStringLiteral("E/A vom %1.Quartal ").arg(q) + Y;
    } else if (q == 5) {
        sql = select + QLatin1Char('\'') + Y + QLatin1Char('\'') + kBusiness;
        title = QStringLiteral("E/A von ") + Y;
    } else if (q == 6) {
        // The whole month as the data store returns it; in January month 0 matches nothing.
        sql = select + QLatin1Char('\'') + Y + QLatin1Char('\'') +
              QStringLiteral(" AND Month([DDatum]) = ") + QString::number(currentMonth() - 1);
        title = QStringLiteral("E/A von ") + Y;
    } else {
        return false;
    }
    setQuery(sql);
    return DruckeListe(title, DV);
}

void clsPrintEA::addToSums(const ReportRow& row) {
    const bool income = row.text(QStringLiteral("Eingang")) == QLatin1String("1");
    const bool expense = row.text(QStringLiteral("Ausgang")) == QLatin1String("1");
    // Rows with neither flag add nothing; a row with both flags adds its amount to both sums.
    if (!income && !expense)
        return;
    const QString stored = row.text(QStringLiteral("Betrag"));
    const auto amount = Money::fromText(stored);
    if (!amount)
        throw Failure{QStringLiteral("Der Betrag \"%1\" ist keine Zahl.").arg(stored)};
    if (income)
        SummeEin += *amount;
    if (expense)
        SummeAus += *amount;
}

void clsPrintEA::printTotals() {
    moveTo(15, PosY);
    // Example: income 500 and expense 120 print a Differenz of 380.
    must(put(QStringLiteral("Einnahmen: ") + SummeEin.format00() + QStringLiteral("   Ausgaben: ") +
             SummeAus.format00() + QStringLiteral("   Differenz: ") +
             (SummeEin - SummeAus).format00()));
    PosY += 10;
}
