#pragma once

#include <QByteArrayView>
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

// The amount type: a signed count of 1/10000 of a currency unit.
// Texts are always German: decimal comma, a point as thousands separator on reading.
class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromRaw(std::int64_t units) {
        Money m;
        m.m_units = units;
        return m;
    }
    static constexpr Money fromInt(std::int64_t whole) { return fromRaw(whole * 10000); }

    // German number text ("1.234,5", "-7", "0,50"), rounded to four decimals (halves to the
    // even neighbour, decided on the digits themselves); no value when the text is not a
    // number or out of range.
    static std::optional<Money> fromText(const QString& text);
    // The same for the UTF-8 text the data store holds; the common form of stored amounts
    // ("-1234,50") is read straight from the bytes.
    static std::optional<Money> fromUtf8(QByteArrayView text);
    // Rounded to four decimals, halves to the even neighbour; no value when out of range or
    // not finite. The rounding is decided on the exact value of the double times 10000 (not
    // on the rounded product), so 0.00005, whose double lies just above the half, gives 0,0001.
    static std::optional<Money> fromDouble(double value);

    constexpr std::int64_t raw() const { return m_units; }
    double toDouble() const { return double(m_units) / 10000.0; }

    // "0.00": two decimals, decimal comma, no grouping, halves away from zero ("-7,00");
    // "Überlauf" for the overflow value.
    QString format00() const;
    // "#,##0.00": as above with a point between thousands ("1.234,50").
    QString formatGrouped() const;

    // Sums, differences and products that leave the range of Money do not wrap around: they
    // give the overflow value, which stays overflow through every further step, formats as
    // "Überlauf" and is refused wherever an amount is stored. The checked forms say so as
    // an empty optional.
    static constexpr Money overflow() { return fromRaw(kOverflowUnits); }
    constexpr bool isOverflow() const { return m_units == kOverflowUnits; }
    static constexpr std::optional<Money> add(Money a, Money b) {
        std::int64_t r = 0;
        if (a.isOverflow() || b.isOverflow() || __builtin_add_overflow(a.m_units, b.m_units, &r) ||
            r == kOverflowUnits)
            return std::nullopt;
        return fromRaw(r);
    }
    static constexpr std::optional<Money> subtract(Money a, Money b) {
        std::int64_t r = 0;
        if (a.isOverflow() || b.isOverflow() || __builtin_sub_overflow(a.m_units, b.m_units, &r) ||
            r == kOverflowUnits)
            return std::nullopt;
        return fromRaw(r);
    }
    static constexpr std::optional<Money> multiply(Money a, std::int64_t factor) {
        std::int64_t r = 0;
        if (a.isOverflow() || __builtin_mul_overflow(a.m_units, factor, &r) || r == kOverflowUnits)
            return std::nullopt;
        return fromRaw(r);
    }

    constexpr Money operator+(Money o) const { return add(*this, o).value_or(overflow()); }
    constexpr Money operator-(Money o) const { return subtract(*this, o).value_or(overflow()); }
    constexpr Money operator*(std::int64_t factor) const {
        return multiply(*this, factor).value_or(overflow());
    }
    constexpr Money operator-() const { return isOverflow() ? *this : fromRaw(-m_units); }
    Money& operator+=(Money o) { return *this = *this + o; }
    Money& operator-=(Money o) { return *this = *this - o; }
    constexpr auto operator<=>(const Money&) const = default;
    constexpr bool isZero() const { return m_units == 0; }

private:
    // The smallest int64 has no positive partner; it stands for "out of range", so that the
    // range of amounts is symmetric.
    static constexpr std::int64_t kOverflowUnits = INT64_MIN;
    std::int64_t m_units = 0;
};

// The VAT computations on a gross or net amount and a rate in percent (19 means 19 %),
// computed with the program's exact double steps; none rounds to cents.
Money BruttoAusNetto(Money net, Money rate);
Money NettoAusBrutto(Money gross, Money rate);
Money MwstAnteil(Money gross, Money rate);

// Column fills for proportional fonts: a blank counts half a letter.
QString BetragAuffuellen(const QString& text);      // blanks in front
QString BezeichnungAuffuellen(const QString& text); // blanks behind
