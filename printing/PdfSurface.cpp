/*
 * Writes a report into an A4 PDF. The first draw or page request opens a QSaveFile with a
 * QPdfWriter and a QPainter on it, texts go through PageInk in device dots, and endDoc ends the
 * painter and commits the file. Until that commit everything goes to a temporary file, which
 * discard cancels on any failure and in the destructor.
 */
#include "printing/PdfSurface.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {
// At 1200 dots per inch a millimetre is 1200 / 25.4, about 47.2 dots, the scale handed to PageInk.
constexpr int kResolution = 1200; // dots per inch
}

PdfSurface::PdfSurface(const QString& path) : m_path(path) {}

PdfSurface::~PdfSurface() {
    discard();
}

// Tears down in reverse order of building: the painter draws on the writer and the writer on the
// file, so each goes before what it uses.
void PdfSurface::discard() {
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
    m_writer.reset();
    if (m_file)
        m_file->cancelWriting(); // the temporary file goes, the target stays as it was
    m_file.reset();
}

bool PdfSurface::open() {
    if (m_painter)
        return true;
    // After a committed endDoc every later draw, page or end call fails here.
    if (m_written)
        return fail(QStringLiteral("Das Dokument ist bereits abgeschlossen."));
    m_file = std::make_unique<QSaveFile>(m_path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        const QString reason = m_file->errorString();
        m_file.reset();
        return fail(QStringLiteral("Die Datei %1 kann nicht angelegt werden (%2).")
                        .arg(QDir::toNativeSeparators(m_path), reason));
    }
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    m_writer->setResolution(kResolution);
    m_writer->setCreator(QStringLiteral("Belvix"));
    // Zero margins put (0, 0) at the paper's corner, where report positions are measured from.
    m_writer->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_writer.get())) {
        discard();
        return fail(QStringLiteral("Die Datei %1 kann nicht beschrieben werden.")
                        .arg(QDir::toNativeSeparators(m_path)));
    }
    m_ink.begin(m_painter.get(), kResolution / 25.4);
    return true;
}

bool PdfSurface::drawText(double xMm, double yMm, const TextStyle& style, const QString& text) {
    if (!open())
        return false;
    m_ink.draw(xMm, yMm, style, text);
    return true;
}

bool PdfSurface::newPage() {
    if (!open())
        return false;
    if (!m_writer->newPage())
        return fail(QStringLiteral("Die Datei %1 kann keine neue Seite aufnehmen.")
                        .arg(QDir::toNativeSeparators(m_path)));
    return true;
}

bool PdfSurface::endDoc() {
    // An endDoc on a surface that drew nothing still opens it here, so a file is written.
    if (!open())
        return false;
    const bool painted = m_painter->end();
    m_painter.reset();
    m_writer.reset();
    if (!painted || !m_file->commit()) {
        // The reason is read before discard, which releases the file object it comes from.
        const QString reason = m_file->errorString();
        discard();
        return fail(QStringLiteral("Die Datei %1 konnte nicht vollständig geschrieben werden (%2).")
                        .arg(QDir::toNativeSeparators(m_path), reason));
    }
    m_file.reset();
    m_written = true;
    return true;
}
