// First version; the exact rounding rules follow.
#include "core/Money.h"

#include <cmath>

std::optional<Money> Money::fromText(const QString& text) {
    QString t = text.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || t.isEmpty())
        return std::nullopt;
    return fromDouble(v);
}

std::optional<Money> Money::fromDouble(double value) {
    const double scaled = value * 10000.0;
    if (!std::isfinite(scaled) || std::fabs(scaled) > 9.2e18)
        return std::nullopt;
    return fromRaw(std::int64_t(std::nearbyint(scaled)));
}

QString Money::format00() const {
    const std::int64_t a = m_units < 0 ? -m_units : m_units;
    const std::int64_t cents = (a + 50) / 100;
    const QString s = QString::number(cents / 100) + QLatin1Char(',') +
                      QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
    return (m_units < 0 && cents != 0 ? QStringLiteral("-") : QString()) + s;
}

QString Money::formatGrouped() const { return format00(); }

Money BruttoAusNetto(Money net, Money rate) {
    if (rate.isZero() || net.isZero())
        return net;
    const auto share = Money::fromDouble(net.toDouble() / 100.0 * rate.toDouble());
    return share ? net + *share : net;
}

Money NettoAusBrutto(Money gross, Money rate) {
    if (rate.isZero() || gross.isZero())
        return gross;
    const auto r = Money::fromDouble(gross.toDouble() * 100.0 / (100.0 + rate.toDouble()));
    return r ? *r : Money();
}

Money MwstAnteil(Money gross, Money rate) {
    if (rate.isZero() || gross.isZero())
        return Money();
    return gross - NettoAusBrutto(gross, rate);
}

QString BetragAuffuellen(const QString& text) { return text; }

QString BezeichnungAuffuellen(const QString& text) { return text; }
