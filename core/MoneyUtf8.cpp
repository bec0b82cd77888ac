#include "core/Money.h"

std::optional<Money> Money::fromUtf8(QByteArrayView t) {
    // Plain form only: a minus sign, at most 14 whole digits, a comma and at most four
    // decimals; these need no rounding and cannot overflow. Everything else (blanks, points,
    // exponents, more decimals) takes the general reader.
    qsizetype i = 0;
    const bool negative = !t.isEmpty() && t[0] == '-';
    if (negative)
        ++i;
    std::int64_t whole = 0;
    const qsizetype wholeStart = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9' && i - wholeStart < 14)
        whole = whole * 10 + (t[i++] - '0');
    bool plain = i > wholeStart;
    std::int64_t fraction = 0;
    int decimals = 0;
    if (plain && i < t.size()) {
        if (t[i] == ',') {
            ++i;
            while (i < t.size() && t[i] >= '0' && t[i] <= '9' && decimals < 4) {
                fraction = fraction * 10 + (t[i++] - '0');
                ++decimals;
            }
            plain = decimals > 0 && i == t.size();
        } else {
            plain = false;
        }
    }
    if (!plain)
        return fromText(QString::fromUtf8(t));
    for (int d = decimals; d < 4; ++d)
        fraction *= 10;
    const std::int64_t units = whole * 10000 + fraction;
    return fromRaw(negative ? -units : units);
}
