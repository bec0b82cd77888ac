#include "core/GermanFormat.h"

#include <QStringList>

QString GermanFormat::dateText(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

std::optional<QDate> GermanFormat::parseDate(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 3)
        return std::nullopt;
    bool okD = false, okM = false, okY = false;
    const int d = parts[0].toInt(&okD);
    const int m = parts[1].toInt(&okM);
    int y = parts[2].toInt(&okY);
    if (!okD || !okM || !okY || parts[0].size() > 2 || parts[1].size() > 2 || parts[2].isEmpty() ||
        parts[2].size() > 4 || parts[2].size() == 3)
        return std::nullopt;
    if (parts[2].size() <= 2)
        y += y < 30 ? 2000 : 1900;
    const QDate date(y, m, d);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

qint64 GermanFormat::serialDay(const QDate& date) {
    return QDate(1899, 12, 30).daysTo(date);
}
