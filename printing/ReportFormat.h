#pragma once

#include "core/Money.h"

#include <QString>

// The texts the reports share: amounts in their three forms, today's date, the footer.
namespace ReportFormat {

// An amount cell of a list: "#,##0.00" (1.234,50, -1.234,50), put in line on the right by
// blanks in front. A text that is no number is shown as it is.
QString amountCell(const QString& storedAmount);

// The plain form: decimal comma, no grouping, no trailing zeros, up to four decimals
// (15,9664; 0; -3,5).
QString plainAmount(Money amount);

// " -- Gedruckt am : " and today's date, as the headings end.
QString printedOn();

// The one line under every report: who made the program and where to find it.
QString footer();

} // namespace ReportFormat
