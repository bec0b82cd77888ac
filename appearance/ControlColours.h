#pragma once

#include <QColor>

class QWidget;

// The colour properties of the old window toolkit's controls, and where each lands on the Qt
// widget that replaces the control. The whole mapping is written down in ControlColours.cpp.
namespace ControlColours {

enum class Property {
    Background,      // the control's own background (a frame's includes its caption band)
    Text,            // its text colour (a frame's caption)
    FixedBackground, // the background of a grid's fixed rows and columns
    FixedText,       // the text colour of a grid's fixed rows and columns
    MonthBackground, // the month area of a calendar
};

// Gives the widget the colour; false, and nothing changes, when its kind has no such property.
// Only the active and inactive looks change: a disabled control still looks disabled.
bool set(QWidget* widget, Property property, const QColor& colour);

// The colour the widget shows for the property; invalid when its kind has no such property.
QColor get(const QWidget* widget, Property property);

// Keeps the colours the widget shows now, whatever its window and frames are given later, as
// a control of the old toolkit kept its own colours when its form was recoloured.
void keepDesigned(QWidget* widget);

} // namespace ControlColours
