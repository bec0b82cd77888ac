#include "evaluations/VatFormFigures.h"

#include "core/clsDatabase.h"

namespace VatFormFigures {

namespace {

constexpr std::int64_t unitsPerEuro = 10000;
constexpr std::int64_t unitsPerCent = 100;

// Cents dropped, towards zero, as the form asks for its bases.
Money wholeEuros(Money m) {
    return Money::fromRaw(m.raw() / unitsPerEuro * unitsPerEuro);
}

// Rounded to cents, halves away from zero: the amount the "0.00" text shows.
Money cents(Money m) {
    const std::int64_t r = m.raw();
    const std::int64_t half = unitsPerCent / 2;
    const std::int64_t c = r >= 0 ? (r + half) / unitsPerCent : -((-r + half) / unitsPerCent);
    return Money::fromRaw(c * unitsPerCent);
}

// Whole euros times a whole-number rate in percent: exact in cents.
Money percentOf(Money wholeEurosAmount, int percent) {
    return Money::fromRaw(wholeEurosAmount.raw() / 100 * percent);
}

} // namespace

std::optional<VatReturn::Statements> statements(const QString& period, int currentYear) {
    if (auto s = VatReturn::periodStatements(period, currentYear))
        return s;
    return VatReturn::monthStatements(period, currentYear);
}

QString periodTitle(const QString& period, int currentYear) {
    if (VatReturn::monthEntries().contains(period))
        return QStringLiteral("Monat %1 (%2)").arg(period).arg(currentYear);
    const bool previousYear = period.contains(QLatin1String("vorig"), Qt::CaseInsensitive);
    return QStringLiteral("%1 (%2)").arg(period).arg(previousYear ? currentYear - 1 : currentYear);
}

Figures compute(clsDatabase& db, const VatReturn::Statements& statements) {
    Figures f;
    // Bases summed at full precision, then cut to whole euros once, as on the form.
    const Money nineteen = Money::fromInt(19);
    const Money seven = Money::fromInt(7);
    Money net19;
    Money net7;
    Money netOther;
    Money taxOther;
    Money collected;
    const bool incomeRead =
        VatReturn::forEachAmountAndRate(db, statements.collected, [&](Money gross, Money rate) {
            const Money share = MwstAnteil(gross, rate);
            collected += share;
            if (rate == nineteen) {
                net19 += gross - share;
            } else if (rate == seven) {
                net7 += gross - share;
            } else if (rate > Money()) {
                netOther += gross - share;
                taxOther += share;
            }
            // A rate of 0 or below carries no tax of the form; should the VAT return count
            // such a booking (it tests the rate as text), its share shows in the difference.
        }).ok;
    Money paid;
    const bool expensesRead =
        VatReturn::forEachAmountAndRate(db, statements.paid, [&](Money gross, Money rate) {
            paid += MwstAnteil(gross, rate);
        }).ok;
    if (!incomeRead || !expensesRead) {
        f.failed = true;
        return f;
    }

    f.base19 = wholeEuros(net19);
    f.tax19 = percentOf(f.base19, 19);
    f.base7 = wholeEuros(net7);
    f.tax7 = percentOf(f.base7, 7);
    f.baseOther = wholeEuros(netOther);
    f.taxOther = cents(taxOther);
    f.inputTax = cents(paid);
    f.payable = f.tax19 + f.tax7 + f.taxOther - f.inputTax;
    f.result = paid - collected;
    f.roundingDifference = f.payable + cents(f.result);
    return f;
}

QString euros(Money amount) {
    return QString::number(wholeEuros(amount).raw() / unitsPerEuro);
}

QString eurosAndCents(Money amount) {
    return amount.format00();
}

QStringList lines(const Figures& f) {
    const QChar tab(QLatin1Char('\t'));
    return {
        QStringLiteral("Kz 81") + tab + euros(f.base19) + tab + eurosAndCents(f.tax19),
        QStringLiteral("Kz 86") + tab + euros(f.base7) + tab + eurosAndCents(f.tax7),
        QStringLiteral("Kz 35") + tab + euros(f.baseOther),
        QStringLiteral("Kz 36") + tab + eurosAndCents(f.taxOther),
        QStringLiteral("Kz 66") + tab + eurosAndCents(f.inputTax),
        QStringLiteral("Kz 83") + tab + eurosAndCents(f.payable),
    };
}

} // namespace VatFormFigures
