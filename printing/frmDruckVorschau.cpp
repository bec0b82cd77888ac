/*
 * Builds the fixed preview window: a PreviewPage at the top left, a framed strip of buttons over
 * its lower band and a black line at its right edge, both raised above the page. s_window keeps at
 * most one window open at a time; the two buttons change m_offset in twips steps and placePage
 * moves the page to match.
 */
#include "printing/frmDruckVorschau.h"

#include "appearance/FarbschemaAnwenden.h"
#include "mainwindow/UiUnits.h"
#include "printing/PreviewPage.h"

#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <cmath>

using UiUnits::placeTwips;

namespace {

// Becomes null once the window closes and deletes itself, so showWindow then builds a new one.
QPointer<frmDruckVorschau> s_window;

constexpr int kPageLeftTwips = 120;

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left,
                    int width) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Not an auto-default button, so Enter does not press it.
    b->setAutoDefault(false);
    placeTwips(b, left, 360, width, 495);
    return b;
}

} // namespace

frmDruckVorschau::frmDruckVorschau(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmDruckVorschau"));
    setWindowTitle(QStringLiteral("Druckvorschau"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(UiUnits::twipsToPixels(11685), UiUnits::twipsToPixels(9000));

    m_page = new PreviewPage(this);
    placePage();

    auto* frame = new QGroupBox(QStringLiteral("Vorschau auf die erste Seite"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    QFont frameFont(QStringLiteral("MS Sans Serif"));
    frameFont.setPointSizeF(8.25);
    frame->setFont(frameFont);
    frame->setAutoFillBackground(true); // in front of the page, hiding what lies below
    QPalette pal = frame->palette();
    pal.setColor(QPalette::WindowText, UiUnits::oleColor(0x00C00000));
    frame->setPalette(pal);
    frame->setStyleSheet(
        QStringLiteral("QGroupBox#Frame1 { border: 1px solid rgb(192, 192, 192); "
                       "margin-top: 8px; } QGroupBox#Frame1::title { subcontrol-origin: margin; "
                       "left: 8px; color: rgb(0, 0, 192); }"));
    // The frame starts at 7800 twips, the height the black line covers, and is as wide as the
    // page.
    placeTwips(frame, kPageLeftTwips, 7800, PreviewPage::widthTwips, 1215);

    auto* cancel = button(frame, "cmdAbbrechen", QStringLiteral("&Abbrechen"), 240, 1335);
    auto* down = button(frame, "Command1", QStringLiteral("Nach unten"), 1920, 1455);
    auto* up = button(frame, "Command2", QStringLiteral("Nach oben"), 3720, 1335);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(down, &QPushButton::clicked, this, &frmDruckVorschau::Command1Click);
    connect(up, &QPushButton::clicked, this, &frmDruckVorschau::Command2Click);
    setTabOrder(cancel, down);
    setTabOrder(down, up);

    // The right edge of the page over the visible band.
    auto* line = new QWidget(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setAutoFillBackground(true);
    QPalette black = line->palette();
    black.setColor(QPalette::Window, Qt::black);
    line->setPalette(black);
    // Centred on x = 11560 twips: it starts 2 pixels to the left and is 5 pixels wide.
    line->setGeometry(UiUnits::twipsToPixels(11560) - 2, 0, 5, UiUnits::twipsToPixels(7800));

    // Both were created after the page, so they are raised to lie in front of it.
    frame->raise();
    line->raise();
    cancel->setFocus();

    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    FarbschemaAnwenden(this);
}

frmDruckVorschau* frmDruckVorschau::openWindow() {
    return s_window;
}

frmDruckVorschau* frmDruckVorschau::showWindow() {
    if (!s_window)
        s_window = new frmDruckVorschau;
    s_window->show();
    s_window->raise();
    s_window->activateWindow();
    return s_window;
}

void frmDruckVorschau::placePage() {
    // The offset in twips becomes pixels at 15 twips a pixel: an offset of -3000 puts the top of
    // the page at y = -200.
    m_page->move(UiUnits::twipsToPixels(kPageLeftTwips), int(std::lround(m_offset / 15.0)));
}

void frmDruckVorschau::Command1Click() {
    // Nach unten moves the page up by one step; nine steps reach -9000, the lowest position.
    if (m_offset == lowestOffsetTwips)
        return;
    m_offset -= stepTwips;
    placePage();
}

void frmDruckVorschau::Command2Click() {
    // Nach oben stops at 0, where the top of the page meets the top of the window.
    if (m_offset == 0)
        return;
    m_offset += stepTwips;
    placePage();
}
