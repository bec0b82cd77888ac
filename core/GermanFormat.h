#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Date texts in the German form, whatever the system locale.
namespace GermanFormat {
// dd.MM.yyyy
QString dateText(const QDate& date);
// day.month.year with one or two digits for day and month and a four-digit year
// (two-digit years are read as 19xx/20xx like the old engine); no value when no valid date.
std::optional<QDate> parseDate(const QString& text);
// Whole days since 30 December 1899 (the serial day number of the old date type).
qint64 serialDay(const QDate& date);
} // namespace GermanFormat
