#include "mainwindow/UiUnits.h"

#include <QApplication>
#include <QWidget>
#include <array>
#include <limits>

namespace {

struct SystemColour {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The Windows system-colour indexes (the low byte of 0x80000000 + index), each mapped to the
// role of the application's palette that plays its part on this desktop. Index 25 was never
// given a meaning and stays unmapped.
constexpr SystemColour noSystemColour{QPalette::NColorGroups, QPalette::NoRole};
constexpr std::array<SystemColour, 31> systemColours{{
    {QPalette::Active, QPalette::Button},            // 0 scroll bar
    {QPalette::Active, QPalette::Window},            // 1 desktop background
    {QPalette::Active, QPalette::Highlight},         // 2 active title bar
    {QPalette::Inactive, QPalette::Highlight},       // 3 inactive title bar
    {QPalette::Active, QPalette::Window},            // 4 menu background
    {QPalette::Active, QPalette::Base},              // 5 window background
    {QPalette::Active, QPalette::Shadow},            // 6 window frame
    {QPalette::Active, QPalette::WindowText},        // 7 menu text
    {QPalette::Active, QPalette::Text},              // 8 window text
    {QPalette::Active, QPalette::HighlightedText},   // 9 title bar text
    {QPalette::Active, QPalette::Button},            // 10 active border
    {QPalette::Inactive, QPalette::Button},          // 11 inactive border
    {QPalette::Active, QPalette::Dark},              // 12 application work space
    {QPalette::Active, QPalette::Highlight},         // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},   // 14 highlight text
    {QPalette::Active, QPalette::Button},            // 15 button face
    {QPalette::Active, QPalette::Dark},              // 16 button shadow
    {QPalette::Disabled, QPalette::Text},            // 17 grey (disabled) text
    {QPalette::Active, QPalette::ButtonText},        // 18 button text
    {QPalette::Inactive, QPalette::HighlightedText}, // 19 inactive title bar text
    {QPalette::Active, QPalette::Light},             // 20 button highlight
    {QPalette::Active, QPalette::Shadow},            // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},          // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},       // 23 tool tip text
    {QPalette::Active, QPalette::ToolTipBase},       // 24 tool tip background
    noSystemColour,                                  // 25
    {QPalette::Active, QPalette::Link},              // 26 hot-tracked item
    {QPalette::Active, QPalette::Highlight},         // 27 active title bar gradient
    {QPalette::Inactive, QPalette::Highlight},       // 28 inactive title bar gradient
    {QPalette::Active, QPalette::Highlight},         // 29 highlighted menu item
    {QPalette::Active, QPalette::Window},            // 30 menu bar
}};

std::optional<QColor> systemColor(std::uint32_t index) {
    if (index >= systemColours.size() || systemColours[index].role == QPalette::NoRole)
        return std::nullopt;
    const SystemColour& c = systemColours[index];
    return QApplication::palette().color(c.group, c.role);
}

} // namespace

QColor UiUnits::oleColor(std::uint32_t value) {
    if (value & 0x80000000u)
        return systemColor(value & 0xFFFFFFu)
            .value_or(QApplication::palette().color(QPalette::Window));
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

std::optional<QColor> UiUnits::validOleColor(qint64 value) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    const auto bits = std::uint32_t(std::int32_t(value));
    if ((bits & 0xFF000000u) == 0x80000000u)
        return systemColor(bits & 0xFFFFFFu);
    if (bits & 0xFF000000u)
        return std::nullopt;
    return oleColor(bits);
}

std::uint32_t UiUnits::toOleColor(const QColor& colour) {
    return std::uint32_t(colour.red()) | (std::uint32_t(colour.green()) << 8) |
           (std::uint32_t(colour.blue()) << 16);
}

void UiUnits::placeTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                        twipsToPixels(height));
}
