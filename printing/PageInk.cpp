#include "printing/PageInk.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>

void PageInk::begin(QPainter* painter, double dotsPerMm) {
    m_painter = painter;
    m_dotsPerMm = dotsPerMm;
    m_applied = false;
}

void PageInk::apply(const TextStyle& style) {
    if (m_applied && style == m_current)
        return;
    QFont font(style.fontName);
    font.setPointSizeF(style.size);
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    m_painter->setFont(font);
    m_painter->setPen(QColor(int(style.colour & 0xFF), int((style.colour >> 8) & 0xFF),
                             int((style.colour >> 16) & 0xFF)));
    // Measured on the device itself: point sizes depend on its resolution.
    m_ascent = QFontMetricsF(m_painter->font(), m_painter->device()).ascent();
    m_current = style;
    m_applied = true;
}

void PageInk::draw(double xMm, double yMm, const TextStyle& style, const QString& text) {
    if (!m_painter || text.isEmpty())
        return;
    apply(style);
    // The position names the text's top; QPainter places the baseline.
    m_painter->drawText(QPointF(xMm * m_dotsPerMm, yMm * m_dotsPerMm + m_ascent), text);
}
