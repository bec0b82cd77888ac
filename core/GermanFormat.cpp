#include "core/GermanFormat.h"

#include <QStringList>

namespace {

// A whole number written only with the digits 0-9 (no sign, no blanks), of 1 to maxLen digits.
std::optional<int> digitsValue(const QString& part, qsizetype maxLen) {
    if (part.isEmpty() || part.size() > maxLen)
        return std::nullopt;
    int v = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

} // namespace

QString GermanFormat::dateText(const QDate& date) {
    // Built from the numbers, so that no locale (system or default) can change the form.
    if (!date.isValid())
        return QString();
    return QStringLiteral("%1.%2.%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

std::optional<QDate> GermanFormat::parseDate(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 3)
        return std::nullopt;
    const auto d = digitsValue(parts[0], 2);
    const auto m = digitsValue(parts[1], 2);
    auto y = digitsValue(parts[2], 4);
    if (!d || !m || !y || parts[2].size() == 3)
        return std::nullopt;
    // Short years as the old date engine read them: 0-29 are 2000-2029, 30-99 are 1930-1999.
    if (parts[2].size() <= 2)
        *y += *y < 30 ? 2000 : 1900;
    const QDate date(*y, *m, *d);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

qint64 GermanFormat::serialDay(const QDate& date) {
    return QDate(1899, 12, 30).daysTo(date);
}
