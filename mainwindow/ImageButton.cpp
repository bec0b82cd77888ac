#include "mainwindow/ImageButton.h"

#include "mainwindow/UiUnits.h"

#include <QIcon>
#include <QMouseEvent>

// The pictures live in the program library's resources; a static library must register them
// itself before the first use.
static void registerPictures() {
    static const bool done = [] {
        Q_INIT_RESOURCE(belvix);
        return true;
    }();
    Q_UNUSED(done);
}

ImageButton::ImageButton(const QString& iconName, const QString& toolTip, QWidget* parent,
                         int sizeTwips)
    : QLabel(parent) {
    registerPictures();
    const int side = UiUnits::twipsToPixels(sizeTwips);
    setFixedSize(side, side);
    setAlignment(Qt::AlignCenter);
    setPixmap(QIcon(QStringLiteral(":/icons/%1.svg").arg(iconName)).pixmap(side - 4, side - 4));
    setToolTip(toolTip);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setBorder(false);
}

void ImageButton::setBorder(bool on) {
    m_border = on;
    setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ImageButton::mouseMoveEvent(QMouseEvent* event) {
    emit hovered();
    // Kept here: passed on, the move would reach the frame behind and take the border away.
    event->accept();
}

void ImageButton::enterEvent(QEnterEvent* event) {
    emit hovered();
    QLabel::enterEvent(event);
}
