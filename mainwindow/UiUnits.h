#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>
#include <optional>

class QWidget;

// Sizes are given in twips (1/1440 inch): 15 twips per pixel at 96 dpi.
namespace UiUnits {
constexpr int twipsToPixels(int twips) {
    return (twips + 7) / 15;
}
constexpr int pixelsToTwips(int pixels) {
    return pixels * 15;
}

// Colours are given as 0x00BBGGRR, or as 0x80000000 + index for a system colour.
QColor oleColor(std::uint32_t value);
// The same for a value the user may have stored: a whole number in the signed 32-bit range, a
// system colour stored as the negative number it reads as. No value when it names no colour.
std::optional<QColor> validOleColor(qint64 value);
std::uint32_t toOleColor(const QColor& colour);

// Places a control at a position and size given in twips within its parent.
void placeTwips(QWidget* widget, int left, int top, int width, int height);
} // namespace UiUnits
