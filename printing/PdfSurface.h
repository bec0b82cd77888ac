#pragma once

#include "printing/PageInk.h"
#include "printing/PrintSurface.h"

#include <memory>

class QPainter;
class QPdfWriter;
class QSaveFile;

// An A4 PDF file. It is written under a temporary name beside its target and takes the
// target's name only when EndDoc has written all of it; a document that is never ended (a
// report that failed part-way) is discarded with the surface, leaving an earlier file as it
// was. The file is opened by the first text.
class PdfSurface : public PrintSurface {
public:
    explicit PdfSurface(const QString& path);
    ~PdfSurface() override;

    bool newPage() override;
    bool endDoc() override;

    QString path() const { return m_path; }
    bool opened() const { return m_painter != nullptr; }
    bool written() const { return m_written; }

protected:
    bool drawText(double xMm, double yMm, const TextStyle& style, const QString& text) override;

private:
    bool open();
    void discard();

    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    PageInk m_ink;
    bool m_written = false;
};
