#pragma once

#include "printing/ListReport.h"

// The columns and rows of the two booking lists (income/expense and all bookings): date,
// memo, amount, the two accounts, rate and the mark E (income) or A (expense, in red).
class BookingListReport : public ListReport {
public:
    using ListReport::ListReport;

protected:
    int titleSize() const override { return 12; }
    QList<Column> columns() const override;
    void printRow(const ReportRow& row) override;
};
