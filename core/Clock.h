#pragma once

#include <QDate>
#include <QDateTime>

// Today's date and the current time for the whole program. Tests fix them.
namespace Clock {
QDate today();
QDateTime now();
void setFixed(const QDateTime& moment);
void useSystemTime();
} // namespace Clock
