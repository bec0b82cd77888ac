#pragma once

#include "core/Money.h"
#include "printing/PrintReport.h"

// The VAT report: one page with the VAT of the period's income and expense bookings side by
// side, their difference and what it means for the payment to the tax office.
class clsPrintUS : public PrintReport {
public:
    using PrintReport::PrintReport;

    // Quartal: period code "1" to "6"; DV: "1" preview, "0" printer. True when the page was
    // drawn to its end (and, on paper, handed on); false for an unknown period code, a
    // failed query or a document that could not be finished.
    bool PrintUS(const QString& Quartal, const QString& DV);

private:
    bool DruckeÜberschrift(const QString& Text);
    bool DruckeUmsatzsteuer(const QString& Text);
    bool DruckeVorsteuer(const QString& Text);
    // Adds the VAT shares of the fetched rows; false when a row cannot be read.
    bool addShares(Money& sum);

    Money SummeUSt;
    Money SummeVSt;
    bool m_preview = false;
};
