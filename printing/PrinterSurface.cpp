/*
 * Collects texts and pages in a RecordingSurface and, on endDoc, replays them page by page onto
 * the default printer through PageInk.
 */
#include "printing/PrinterSurface.h"

#include "printing/PageInk.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

bool PrinterSurface::defaultPrinterExists() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

bool PrinterSurface::drawText(double xMm, double yMm, const TextStyle& style, const QString& text) {
    // The recording draws with its own current state, so the style handed in is copied there
    // before printing.
    m_pages.setCurrentPosition(xMm, yMm);
    m_pages.setFontName(style.fontName);
    m_pages.setFontSize(style.size);
    m_pages.setFontBold(style.bold);
    m_pages.setFontUnderline(style.underline);
    m_pages.setForeColor(style.colour);
    return m_pages.print(text) || fail(m_pages.errorText());
}

bool PrinterSurface::newPage() {
    return m_pages.newPage() || fail(m_pages.errorText());
}

bool PrinterSurface::endDoc() {
    if (!m_pages.endDoc())
        return fail(m_pages.errorText());
    // Full-page mode puts the origin at the paper's corner rather than the printable area.
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Belvix"));
    if (!m_outputFile.isEmpty())
        printer.setOutputFileName(m_outputFile);
    QPainter painter;
    if (!painter.begin(&printer))
        return fail(QStringLiteral("Der Drucker \"%1\" kann nicht angesprochen werden.")
                        .arg(printer.printerName()));
    PageInk ink;
    ink.begin(&painter, printer.resolution() / 25.4);
    // Recorded page numbers only grow, so the printer is advanced to each text's page before
    // drawing: a text on page 3 after one on page 1 first takes two newPage calls.
    int page = 1;
    for (const RecordedText& t : m_pages.texts()) {
        while (page < t.page) {
            if (!printer.newPage()) {
                printer.abort();
                painter.end();
                return fail(QStringLiteral("Der Drucker hat keine neue Seite angenommen."));
            }
            ++page;
        }
        ink.draw(t.x, t.y, t.style, t.text);
    }
    // Trailing pages without text still count, so the printout has as many pages as the recording.
    while (page < m_pages.pageCount()) {
        printer.newPage();
        ++page;
    }
    if (!painter.end())
        return fail(QStringLiteral("Der Drucker hat das Dokument nicht angenommen."));
    return true;
}
