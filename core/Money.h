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

    // "0.00": two decimals, decimal comma, no grouping, halves away from zero ("-7,00").
    QString format00() const;
    // "#,##0.00": as above with a point between thousands ("1.234,50").
    QString formatGrouped() const;

    constexpr Money operator+(Money o) const { return fromRaw(m_units + o.m_units); }
    constexpr Money operator-(Money o) const { return fromRaw(m_units - o.m_units); }
    constexpr Money operator-() const { return fromRaw(-m_units); }
    Money& operator+=(Money o) {
        m_units += o.m_units;
        return *this;
    }
    Money& operator-=(Money o) {
        m_units -= o.m_units;
        return *this;
    }
    constexpr auto operator<=>(const Money&) const = default;
    constexpr bool isZero() const { return m_units == 0; }

private:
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
