#include "mainwindow/ImageButton.h"

#include "mainwindow/UiUnits.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

// The pictures live in the program library's resources; a static library must register them
// itself before the first use.
static void registerPictures() {
    static const bool done = [] {
        Q_INIT_RESOURCE(belvix);
        return true;
    }();
    Q_UNUSED(done);
}

// The picture drawn straight from its SVG, centred in a square of `side` pixels. (Through
// QIcon the start would load the icon engine and every image format plugin first.)
static QPixmap svgPicture(const QString& iconName, int side) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/icons/%1.svg").arg(iconName));
    if (svg.isValid()) {
        const QSizeF size = QSizeF(svg.defaultSize()).scaled(side, side, Qt::KeepAspectRatio);
        QPainter painter(&pixmap);
        svg.render(&painter,
                   QRectF(QPointF((side - size.width()) / 2, (side - size.height()) / 2), size));
    }
    return pixmap;
}

ImageButton::ImageButton(const QString& iconName, const QString& toolTip, QWidget* parent,
                         int sizeTwips)
    : QLabel(parent) {
    registerPictures();
    const int side = UiUnits::twipsToPixels(sizeTwips);
    setFixedSize(side, side);
    setAlignment(Qt::AlignCenter);
    setPixmap(svgPicture(iconName, side - 4));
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
