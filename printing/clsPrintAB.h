#pragma once

#include "printing/BookingListReport.h"

// The all-bookings report: every booking of a period in the order of entry, whatever its
// flags; no sums.
class clsPrintAB : public BookingListReport {
public:
    using BookingListReport::BookingListReport;

    // As clsPrintEA::PrintEA.
    bool PrintAB(const QString& Quartal, const QString& DV);

protected:
    QString className() const override { return QStringLiteral("clsPrintAB"); }
};
