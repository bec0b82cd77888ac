/*
 * Records instead of drawing. Each text carries the page number current when it was drawn, and
 * newPage only increments that number. endDoc closes the record against further texts and pages.
 */
#include "printing/RecordingSurface.h"

bool RecordingSurface::drawText(double xMm, double yMm, const TextStyle& style,
                                const QString& text) {
    if (m_ended)
        return fail(QStringLiteral("Das Dokument ist bereits abgeschlossen."));
    // An empty text is stored too, since it opens the document; listing() leaves it out.
    m_opened = true;
    m_texts.append({m_page, xMm, yMm, style, text});
    return true;
}

bool RecordingSurface::newPage() {
    // The preview kind still records texts; only the paging calls differ.
    if (m_kind == Kind::Preview)
        return fail(QStringLiteral("Die Vorschau hat nur eine Seite."));
    if (m_ended)
        return fail(QStringLiteral("Das Dokument ist bereits abgeschlossen."));
    m_opened = true;
    ++m_page;
    return true;
}

bool RecordingSurface::endDoc() {
    if (m_kind == Kind::Preview)
        return fail(QStringLiteral("Die Vorschau wird nicht gedruckt."));
    // Ending again succeeds; only drawing and paging are refused afterwards.
    m_ended = true;
    return true;
}

QStringList RecordingSurface::listing() const {
    QStringList lines;
    for (const RecordedText& t : m_texts) {
        if (t.text.isEmpty())
            continue;
        QString flags;
        if (t.style.bold)
            flags += QLatin1Char('F');
        if (t.style.underline)
            flags += QLatin1Char('U');
        if (flags.isEmpty())
            flags = QStringLiteral("-");
        // Colour goes out as eight upper-case hex digits, so red 0x000000FF prints as 000000FF,
        // and both flags together give "FU".
        lines << QStringList{QString::number(t.page),
                             QString::number(t.x),
                             QString::number(t.y),
                             QString::number(t.style.size),
                             flags,
                             QStringLiteral("%1")
                                 .arg(t.style.colour, 8, 16, QLatin1Char('0'))
                                 .toUpper(),
                             t.text}
                     .join(QLatin1Char('\t'));
    }
    return lines;
}
