/*
 * Chooses where a report goes: the preview window, the default printer, or, when there is no
 * printer, a PDF file in the data folder. finish() then tells the user where the PDF went and
 * opens it. The printer test is a replaceable function held in one static shared by every target.
 * Call surface() before finish().
 */
#include "printing/DesktopPrintTarget.h"

#include "core/Clock.h"
#include "core/DataFolder.h"
#include "core/Dialogs.h"
#include "printing/PdfSurface.h"
#include "printing/PreviewPage.h"
#include "printing/PrinterSurface.h"
#include "printing/frmDruckVorschau.h"

#include <QDir>
#include <QFileInfo>

namespace {

std::function<bool()>& printerCheck() {
    static std::function<bool()> check = &PrinterSurface::defaultPrinterExists;
    return check;
}

} // namespace

DesktopPrintTarget::DesktopPrintTarget(const QString& reportCode) : m_report(reportCode) {}

DesktopPrintTarget::~DesktopPrintTarget() = default;

// Passing an empty function restores the built-in default-printer test.
void DesktopPrintTarget::setPrinterCheck(std::function<bool()> hasDefaultPrinter) {
    printerCheck() =
        hasDefaultPrinter ? std::move(hasDefaultPrinter) : &PrinterSurface::defaultPrinterExists;
}

PrintSurface& DesktopPrintTarget::surface(bool preview) {
    // Cleared on each call, so finish() after a preview or printer run never reports a PDF from an
    // earlier call.
    m_pdf = nullptr;
    if (preview) {
        frmDruckVorschau* window = frmDruckVorschau::showWindow();
        // An earlier report would otherwise show under the new one.
        window->page()->clear();
        m_surface = std::make_unique<PreviewSurface>(window->page());
    } else if (printerCheck()()) {
        m_surface = std::make_unique<PrinterSurface>();
    } else {
        auto pdf = std::make_unique<PdfSurface>(fallbackPath());
        m_pdf = pdf.get();
        m_surface = std::move(pdf);
    }
    return *m_surface;
}

QString DesktopPrintTarget::fallbackPath() const {
    const QString stem = DataFolder() + QStringLiteral("/Ausdruck-") + m_report +
                         Clock::now().toString(QStringLiteral("-yyyy-MM-dd-HHmmss"));
    QString path = stem + QStringLiteral(".pdf");
    // When stem.pdf already exists it tries stem-2.pdf, stem-3.pdf and so on; names only go down
    // to the second, so two reports in one second would otherwise clash.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + QStringLiteral("-%1.pdf").arg(n);
    return path;
}

void DesktopPrintTarget::finish() {
    // Nothing is shown for preview or printer output, or when the PDF was not written.
    if (!m_pdf || !m_pdf->written())
        return;
    dialogs().message(MsgIcon::Information, QStringLiteral("Info"),
                      QStringLiteral("Es ist kein Drucker eingerichtet. Der Ausdruck wurde als "
                                     "PDF-Datei gespeichert:\n") +
                          QDir::toNativeSeparators(m_pdf->path()));
    dialogs().openDocument(m_pdf->path());
}
