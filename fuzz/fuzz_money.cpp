// Money from German amount texts and its arithmetic: reading never crashes, a value read
// formats and reads back to the same cents, and sums, differences and products either are
// exact or say overflow, never wrap around.
#include "bookings/Posting.h"
#include "core/Money.h"

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void checkArithmetic(Money a, Money b, std::int64_t factor) {
    const __int128 sum = __int128(a.raw()) + b.raw();
    const __int128 difference = __int128(a.raw()) - b.raw();
    const __int128 product = __int128(a.raw()) * factor;
    auto fits = [](__int128 v) { return v > INT64_MIN && v <= INT64_MAX; };
    const auto s = Money::add(a, b);
    const auto d = Money::subtract(a, b);
    const auto p = Money::multiply(a, factor);
    if (s.has_value() != fits(sum) || (s && s->raw() != sum))
        std::abort();
    if (d.has_value() != fits(difference) || (d && d->raw() != difference))
        std::abort();
    if (p.has_value() != fits(product) || (p && p->raw() != product))
        std::abort();
    if ((a + b).isOverflow() == s.has_value() || (a - b).isOverflow() == d.has_value())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto m = Money::fromText(text);
    if (m) {
        if (m->isOverflow())
            std::abort();
        const auto back = Money::fromText(m->format00());
        // Two decimals, halves away from zero: never more than half a cent away.
        if (!back || (back->raw() - m->raw() > 50) || (m->raw() - back->raw() > 50))
            std::abort();
        (void)m->formatGrouped();
        (void)Posting::BetragKurz(*m);
        (void)MwstAnteil(*m, Money::fromInt(19));
        (void)BruttoAusNetto(*m, Money::fromInt(7));
    }
    if (size >= 24) {
        std::int64_t raw[3];
        std::memcpy(raw, data, sizeof raw);
        const Money a = Money::fromRaw(raw[0] == INT64_MIN ? 0 : raw[0]);
        const Money b = Money::fromRaw(raw[1] == INT64_MIN ? 0 : raw[1]);
        checkArithmetic(a, b, raw[2]);
        (void)Posting::BetragKurz(a);
        double d;
        std::memcpy(&d, data + 8, sizeof d);
        (void)Money::fromDouble(d);
    }
    return 0;
}
