#pragma once

#include "printing/PrintSurface.h"

#include <QFont>

class QPainter;

// Puts texts on a QPainter whose coordinates are device dots, given millimetres: what the
// printer, the PDF file and the preview page share. The font is only rebuilt when the
// appearance changes, which keeps long lists cheap.
class PageInk {
public:
    // `dotsPerMm`: the device's resolution; (0, 0) is the page's top left corner.
    void begin(QPainter* painter, double dotsPerMm);
    void draw(double xMm, double yMm, const TextStyle& style, const QString& text);

private:
    void apply(const TextStyle& style);

    QPainter* m_painter = nullptr;
    double m_dotsPerMm = 1;
    TextStyle m_current;
    bool m_applied = false;
    qreal m_ascent = 0;
};
