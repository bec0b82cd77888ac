#pragma once

#include "printing/RecordingSurface.h"

// The system's default printer. The pages are collected first and handed to the printer
// only by EndDoc, so a report that fails part-way sends nothing. Positions are measured
// from the paper's corner, not from the printable area.
class PrinterSurface : public PrintSurface {
public:
    // True when the system has a default printer.
    static bool defaultPrinterExists();

    // `outputFile`: the printer's own PDF output in place of the device (tests).
    explicit PrinterSurface(const QString& outputFile = QString()) : m_outputFile(outputFile) {}

    bool newPage() override;
    bool endDoc() override;

protected:
    bool drawText(double xMm, double yMm, const TextStyle& style, const QString& text) override;

private:
    QString m_outputFile;
    RecordingSurface m_pages;
};
