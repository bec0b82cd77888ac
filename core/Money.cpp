#include "core/Money.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// nearbyint follows the current rounding mode; the conversions below rely on
// round-to-nearest with ties to even, so they set it for their duration.
class NearestRounding {
public:
    NearestRounding() : m_saved(std::fegetround()) {
        if (m_saved != FE_TONEAREST)
            std::fesetround(FE_TONEAREST);
    }
    ~NearestRounding() {
        if (m_saved != FE_TONEAREST)
            std::fesetround(m_saved);
    }
    NearestRounding(const NearestRounding&) = delete;
    NearestRounding& operator=(const NearestRounding&) = delete;

private:
    int m_saved;
};

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Absolute value of a count of units as an unsigned number (also for the smallest int64).
std::uint64_t magnitude(std::int64_t units) {
    return units < 0 ? std::uint64_t(0) - std::uint64_t(units) : std::uint64_t(units);
}

QString twoDecimals(std::int64_t units, bool grouped) {
    if (Money::fromRaw(units).isOverflow())
        return QStringLiteral("Überlauf");
    // Halves away from zero: the rounding is done on the magnitude.
    const std::uint64_t cents = (magnitude(units) + 50) / 100;
    QString whole = QString::number(cents / 100);
    if (grouped) {
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, QLatin1Char('.'));
    }
    const QString sign = (units < 0 && cents != 0) ? QStringLiteral("-") : QString();
    return sign + whole + QLatin1Char(',') +
           QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<Money> Money::fromText(const QString& text) {
    // Read from the digits themselves: the whole digits and the decimals form one decimal
    // integer, which is scaled to 1/10000 and rounded (halves to the even neighbour) without
    // ever passing through a double. Accepted: blanks around, a leading sign, points between
    // the whole digits (thousands separators, wherever they stand), one decimal comma, and
    // an exponent ("1,5E3").
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }

    QString digits; // significant digits, leading zeros dropped
    int decimals = 0;
    bool anyDigit = false;
    bool inFraction = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (!(digits.isEmpty() && c == QLatin1Char('0')))
                digits += c;
            if (inFraction)
                ++decimals;
        } else if (c == QLatin1Char('.') && !inFraction) {
            continue;
        } else if (c == QLatin1Char(',') && !inFraction) {
            inFraction = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;

    long long exponent = 0;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        bool expNegative = false;
        if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
            expNegative = t[i] == QLatin1Char('-');
            ++i;
        }
        bool expDigit = false;
        for (; i < t.size() && isDigit(t[i]); ++i) {
            expDigit = true;
            if (exponent < 100000)
                exponent = exponent * 10 + t[i].digitValue();
        }
        if (!expDigit)
            return std::nullopt;
        if (expNegative)
            exponent = -exponent;
    }
    if (i != t.size())
        return std::nullopt;
    if (digits.isEmpty())
        return fromRaw(0);

    // value = digits * 10^(exponent - decimals); units = value * 10^4
    const long long shift = exponent - decimals + 4;
    if (shift > 0) {
        if (digits.size() + shift > 19)
            return std::nullopt;
        digits += QString(qsizetype(shift), QLatin1Char('0'));
    }
    qsizetype keep = digits.size();
    if (shift < 0) {
        // Below a tenth of a unit the value rounds to zero whatever its digits.
        if (digits.size() + shift < 0)
            return fromRaw(0);
        keep = digits.size() + qsizetype(shift);
    }
    if (keep > 19)
        return std::nullopt;

    std::uint64_t units = 0;
    for (qsizetype k = 0; k < keep; ++k)
        units = units * 10 + std::uint64_t(digits[k].digitValue());
    if (keep < digits.size()) {
        // The dropped digits decide the rounding: above a half up, below down, a half exactly
        // to the even neighbour.
        const int first = digits[keep].digitValue();
        bool restNonZero = false;
        for (qsizetype k = keep + 1; k < digits.size(); ++k)
            restNonZero = restNonZero || digits[k] != QLatin1Char('0');
        if (first > 5 || (first == 5 && (restNonZero || units % 2 == 1)))
            ++units;
    }
    if (units > std::uint64_t(kMax))
        return std::nullopt;
    const auto signedUnits = std::int64_t(units);
    return fromRaw(negative ? -signedUnits : signedUnits);
}

std::optional<Money> Money::fromDouble(double value) {
    // The product value * 10000 is rounded by the multiplication itself, which can move a
    // value across a halfway point (or onto one). So the exact product is kept as the rounded
    // product p plus its exact error e (fma computes value * 10000 - p without rounding),
    // and the rounding to a whole number of units is decided on p + e.
    if (!std::isfinite(value))
        return std::nullopt;
    const NearestRounding nearest;
    const double p = value * 10000.0;
    const double e = std::fma(value, 10000.0, -p);
    // Limits of int64 as doubles: 2^63 is exactly representable.
    if (!(p > -9223372036854775808.0 && p < 9223372036854775808.0))
        return std::nullopt;
    const double r = std::nearbyint(p);
    const double d = p - r; // exact: |d| <= 0.5
    std::int64_t adjust = 0;
    if (d == 0.5)
        adjust = e > 0 ? 1 : 0; // p lies on a half; the exact product above it rounds up
    else if (d == -0.5)
        adjust = e < 0 ? -1 : 0;
    else if (d == 0.0)
        adjust = std::int64_t(std::nearbyint(e)); // only non-zero where the units are 2 or more
    std::int64_t units = 0;
    if (__builtin_add_overflow(std::int64_t(r), adjust, &units) || fromRaw(units).isOverflow())
        return std::nullopt;
    return fromRaw(units);
}

QString Money::format00() const {
    return twoDecimals(m_units, false);
}

QString Money::formatGrouped() const {
    return twoDecimals(m_units, true);
}

Money BruttoAusNetto(Money net, Money rate) {
    if (rate.isZero() || net.isZero())
        return net;
    // A gross amount beyond the range of Money is the overflow value, never the net amount
    // passed off as gross: the entry checks then refuse it as no amount.
    const auto share = Money::fromDouble(net.toDouble() / 100.0 * rate.toDouble());
    if (!share)
        return Money::overflow();
    return net + *share;
}

namespace {

// The net amount in a gross amount, computed in the program's exact double steps:
// factor = (100 / rate) / ((100 / rate) * ((100 + rate) / 100)), with 100 + rate added as
// Money first. No value when a step fails (a division by zero, a result out of range).
std::optional<Money> netOf(Money gross, Money rate) {
    std::int64_t hundredPlusRate = 0;
    if (__builtin_add_overflow(Money::fromInt(100).raw(), rate.raw(), &hundredPlusRate))
        return std::nullopt;
    const double hundredByRate = 100.0 / rate.toDouble();
    const double divisor = hundredByRate * (Money::fromRaw(hundredPlusRate).toDouble() / 100.0);
    if (divisor == 0.0)
        return std::nullopt;
    const double factor = hundredByRate / divisor;
    if (!std::isfinite(factor))
        return std::nullopt;
    return Money::fromDouble(gross.toDouble() * factor);
}

} // namespace

Money NettoAusBrutto(Money gross, Money rate) {
    if (rate.isZero() || gross.isZero())
        return gross;
    return netOf(gross, rate).value_or(Money());
}

Money MwstAnteil(Money gross, Money rate) {
    if (rate.isZero() || gross.isZero())
        return Money();
    const auto net = netOf(gross, rate);
    if (!net)
        return Money();
    return Money::subtract(gross, *net).value_or(Money());
}

QString BetragAuffuellen(const QString& text) {
    // Blanks count half a digit in the lists' proportional font; the uneven steps from seven
    // characters on are how the columns have always lined up.
    static constexpr int blanks[] = {0, 16, 14, 12, 10, 8, 6, 5, 3, 2};
    const qsizetype n = text.size();
    if (n < 1 || n > 9)
        return text;
    return QString(blanks[n], QLatin1Char(' ')) + text;
}

QString BezeichnungAuffuellen(const QString& text) {
    const qsizetype n = text.size();
    if (n < 1 || n > 30)
        return text;
    return text + QString(62 - 2 * n, QLatin1Char(' '));
}
