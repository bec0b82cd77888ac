#pragma once

#include "core/Money.h"
#include "printing/BookingListReport.h"

// The income/expense report: the business bookings of a period, marked E or A, with the
// period's income, expense and their difference under the list.
class clsPrintEA : public BookingListReport {
public:
    using BookingListReport::BookingListReport;

    // Quartal: period code "1" to "6"; DV: "1" preview, "0" printer. True when the report
    // was drawn to its end; false for an unknown period code or a failure.
    bool PrintEA(const QString& Quartal, const QString& DV);

protected:
    QString className() const override { return QStringLiteral("clsPrintEA"); }
    void addToSums(const ReportRow& row) override;
    void printTotals() override;

private:
    Money SummeEin;
    Money SummeAus;
};
