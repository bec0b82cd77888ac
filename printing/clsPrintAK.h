#pragma once

#include "printing/ListReport.h"

// The all-accounts report: the chart of accounts with opening and current balance, a
// negative balance in red. The same for every period.
class clsPrintAK : public ListReport {
public:
    using ListReport::ListReport;

    // As clsPrintEA::PrintEA; every period code "1" to "6" prints the same list.
    bool PrintAK(const QString& Quartal, const QString& DV);

protected:
    QString className() const override { return QStringLiteral("clsPrintAK"); }
    int titleSize() const override { return 10; }
    QList<Column> columns() const override;
    void printRow(const ReportRow& row) override;
};
