/*
 * Formats the amounts, date line and footer that the reports print.
 */
#include "printing/ReportFormat.h"

#include "core/Clock.h"
#include "core/GermanFormat.h"
#include "mainwindow/HelpMenu.h"

#include <cstdlib>

namespace ReportFormat {

QString amountCell(const QString& storedAmount) {
    const auto amount = Money::fromText(storedAmount);
    // A text Money cannot read is padded as it stands.
    return BetragAuffuellen(amount ? amount->formatGrouped() : storedAmount);
}

QString plainAmount(Money amount) {
    const std::int64_t raw = amount.raw();
    // Money holds ten-thousandths, and the magnitude is taken unsigned so the most negative value
    // does not overflow. For example, raw -35000 gives 35000, integer part 3, decimals 5000
    // trimmed to 5, and so "-3,5".
    const std::uint64_t magnitude =
        raw < 0 ? std::uint64_t(0) - std::uint64_t(raw) : std::uint64_t(raw);
    QString text = QString::number(magnitude / 10000);
    QString decimals = QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    if (!decimals.isEmpty())
        text += QLatin1Char(',') + decimals;
    return raw < 0 ? QLatin1Char('-') + text : text;
}

QString printedOn() {
    return QStringLiteral(" -- Gedruckt am : ") + GermanFormat::dateText(Clock::today());
}

QString footer() {
    return QStringLiteral("Erstellt mit Belvix - ") + HelpMenu::webAddress;
}

} // namespace ReportFormat
