/*
 * Keeps the preview as an image at screen resolution, which the widget copies to itself when
 * painted. Report texts are drawn onto that image through PageInk at 15 twips a dot.
 */
#include "printing/PreviewPage.h"

#include "mainwindow/UiUnits.h"
#include "printing/PageInk.h"

#include <QPaintEvent>
#include <QPainter>

namespace {
constexpr double kTwipsPerMm = 1440.0 / 25.4;
constexpr int kTwipsPerDot = 15;
} // namespace

PreviewPage::PreviewPage(QWidget* parent)
    : QWidget(parent), m_image(UiUnits::twipsToPixels(widthTwips),
                               UiUnits::twipsToPixels(heightTwips), QImage::Format_RGB32) {
    setObjectName(QStringLiteral("Picture1"));
    // Point sizes on the page are those of a 96-dpi screen, matching 15 twips a dot.
    m_image.setDotsPerMeterX(3780);
    m_image.setDotsPerMeterY(3780);
    setFixedSize(m_image.size());
    // The image covers the whole widget, so Qt need not clear the background before paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    clear();
}

double PreviewPage::dotsPerMm() {
    // 1440 / 25.4 is about 56.7 twips per mm; divided by 15 that gives about 3.78 dots per mm.
    return kTwipsPerMm / kTwipsPerDot;
}

void PreviewPage::clear() {
    m_image.fill(Qt::white);
    update();
}

void PreviewPage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image, event->rect());
}

bool PreviewSurface::drawText(double xMm, double yMm, const TextStyle& style, const QString& text) {
    // The QPointer turns null once the page widget is deleted, so a closed preview is caught here.
    if (!m_page)
        return fail(QStringLiteral("Die Vorschau ist geschlossen."));
    if (text.isEmpty())
        return true;
    // Each text gets its own painter, ended before update() so the image is complete when the
    // widget repaints.
    QPainter painter(&m_page->image());
    painter.setRenderHint(QPainter::TextAntialiasing);
    PageInk ink;
    ink.begin(&painter, PreviewPage::dotsPerMm());
    ink.draw(xMm, yMm, style, text);
    painter.end();
    m_page->update();
    return true;
}

bool PreviewSurface::newPage() {
    return fail(QStringLiteral("Die Vorschau hat nur eine Seite."));
}

bool PreviewSurface::endDoc() {
    return fail(QStringLiteral("Die Vorschau wird nicht gedruckt."));
}
