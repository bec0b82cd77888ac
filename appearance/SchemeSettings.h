#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>

// The colour scheme in the settings store: the switch "Options"/"FarbenAnpassen" and one key
// per colour in the section "Farben", each the decimal text of an OLE colour (0x00BBGGRR, or
// a system colour as the negative number it reads as). Read at the moment of use, never kept.
namespace SchemeSettings {

// The scheme is applied unless the switch reads "0"; it is off when the switch is missing.
bool isOn();
// The switch read as a number; no value when it is no number.
std::optional<int> switchValue();
// Writes the switch as "1" or "0".
void setOn(bool on);

// The colour stored under `key`, or `defaultOle` when there is none; no value when the stored
// text names no colour.
std::optional<QColor> colour(const QString& key, std::uint32_t defaultOle);
// Stores a chosen colour as the decimal text of its 0x00BBGGRR value.
void storeColour(const QString& key, const QColor& colour);

} // namespace SchemeSettings
