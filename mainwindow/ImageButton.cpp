#include "mainwindow/ImageButton.h"

#include "mainwindow/UiUnits.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

// The pictures live in the program library's resources; a static library must register them
// itself before the first use. (Outside the unnamed namespace: the macro declares a function
// that the resource compiler defines globally.)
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

namespace {

// Screen readers see a button that can be pressed, not a static picture.
class AccessibleImageButton final : public QAccessibleWidget {
public:
    explicit AccessibleImageButton(ImageButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            static_cast<ImageButton*>(widget())->click();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("ImageButton") && object && object->isWidgetType())
        return new AccessibleImageButton(static_cast<ImageButton*>(object));
    return nullptr;
}

void registerAccessibility() {
    static const bool done = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

ImageButton::ImageButton(const QString& iconName, const QString& toolTip, QWidget* parent,
                         int sizeTwips)
    : QLabel(parent) {
    registerPictures();
    registerAccessibility();
    const int side = UiUnits::twipsToPixels(sizeTwips);
    setFixedSize(side, side);
    setAlignment(Qt::AlignCenter);
    setPixmap(svgPicture(iconName, side - 4));
    setToolTip(toolTip);
    setAccessibleName(toolTip);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setBorder(false);
}

void ImageButton::setBorder(bool on) {
    m_border = on;
    setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
}

bool ImageButton::event(QEvent* e) {
    if (e->type() == QEvent::ToolTipChange)
        setAccessibleName(toolTip());
    return QLabel::event(e);
}

void ImageButton::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!hasFocus())
        return;
    // Inside the hover border, in the colour of a selection, so it shows on any scheme.
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight), 2, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
}

void ImageButton::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        e->accept();
        if (!e->isAutoRepeat())
            click();
        return;
    }
    QLabel::keyPressEvent(e);
}

void ImageButton::focusInEvent(QFocusEvent* e) {
    QLabel::focusInEvent(e);
    emit hovered();
}

void ImageButton::focusOutEvent(QFocusEvent* e) {
    QLabel::focusOutEvent(e);
    if (!underMouse())
        setBorder(false);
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
