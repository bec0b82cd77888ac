#include "mainwindow/UiUnits.h"

#include <QApplication>
#include <QWidget>

namespace {

// The system colour indexes that the program uses, mapped to the nearest palette role.
QPalette::ColorRole systemRole(std::uint32_t index) {
    switch (index) {
    case 5: // window background
        return QPalette::Base;
    case 8: // window text
        return QPalette::Text;
    case 15: // button face
        return QPalette::Button;
    case 18: // button text
        return QPalette::ButtonText;
    case 13: // highlight
        return QPalette::Highlight;
    case 14: // highlight text
        return QPalette::HighlightedText;
    default:
        return QPalette::Window;
    }
}

} // namespace

QColor UiUnits::oleColor(std::uint32_t value) {
    if (value & 0x80000000u)
        return QApplication::palette().color(systemRole(value & 0xFFu));
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

std::uint32_t UiUnits::toOleColor(const QColor& colour) {
    return std::uint32_t(colour.red()) | (std::uint32_t(colour.green()) << 8) |
           (std::uint32_t(colour.blue()) << 16);
}

void UiUnits::placeTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                        twipsToPixels(height));
}
