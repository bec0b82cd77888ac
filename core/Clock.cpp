/*
 * Returns the fixed moment while one is set, otherwise the system time; setting an invalid moment
 * has the same effect as useSystemTime.
 */
#include "core/Clock.h"

namespace {
QDateTime fixedMoment;
}

QDate Clock::today() {
    return now().date();
}

QDateTime Clock::now() {
    return fixedMoment.isValid() ? fixedMoment : QDateTime::currentDateTime();
}

void Clock::setFixed(const QDateTime& moment) {
    fixedMoment = moment;
}

void Clock::useSystemTime() {
    fixedMoment = QDateTime();
}
