#pragma once

#include "printing/PrintTarget.h"

#include <QString>
#include <functional>
#include <memory>

class PdfSurface;

// The program's targets: the preview window, or the default printer. Without a default
// printer (common on a Linux desktop) the report goes into a PDF file in the data folder,
// named by report and time, which is then opened for the user.
class DesktopPrintTarget : public PrintTarget {
public:
    explicit DesktopPrintTarget(const QString& reportCode);
    ~DesktopPrintTarget() override;

    PrintSurface& surface(bool preview) override;

    // After a report that returned true: tells where a PDF written in place of the printer
    // lies and opens it.
    void finish();

    // Replaces the question whether the system has a default printer (tests).
    static void setPrinterCheck(std::function<bool()> hasDefaultPrinter);

private:
    QString fallbackPath() const;

    QString m_report;
    std::unique_ptr<PrintSurface> m_surface;
    PdfSurface* m_pdf = nullptr;
};
