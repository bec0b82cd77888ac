/*
 * Maps a side-bar picture index to its picture name and its tool tip. Indexes 7 to 12 fold back
 * onto 0 to 5, so each protection picture on the settings panel shows the same picture and tip as
 * its panel's button. Any other index outside 0 to 6 gives an empty string.
 */
#pragma once

#include <QString>

// The pictures and tool tips of the side-bar buttons `Image1(0)` to `Image1(6)`; the
// settings panel's buttons `Image1(7)` to `Image1(12)` repeat those of the six panels.
namespace SideBar {

constexpr int buttonCount = 7;
constexpr int exitIndex = 6;
constexpr int firstProtectionIcon = 7;
constexpr int lastProtectionIcon = 12;

inline QString iconName(int index) {
    static const char* const names[buttonCount] = {
        "buchungseingabe", "buchungsuebersicht", "buchungloeschen", "einnahmenausgaben",
        "umsatzsteuer",    "einstellungen",      "beenden"};
    if (index > lastProtectionIcon)
        return QString();
    // Folding subtracts 7, so index 9 becomes 2 ("buchungloeschen") and index 12 becomes 5; the
    // exit entry at 6 is never reached this way.
    if (index >= firstProtectionIcon)
        index -= firstProtectionIcon;
    // A negative index passes both earlier checks and is refused only by this range test.
    return index >= 0 && index < buttonCount ? QString::fromLatin1(names[index]) : QString();
}

inline QString toolTip(int index) {
    static const char* const tips[buttonCount] = {"Buchungseingabe",
                                                  "Buchungsübersicht",
                                                  "Buchungssatz löschen!",
                                                  "Einnahmen / Ausgaben",
                                                  "Umsatzsteuer",
                                                  "Programm Einstellungen",
                                                  "Beenden"};
    if (index > lastProtectionIcon)
        return QString();
    if (index >= firstProtectionIcon)
        index -= firstProtectionIcon;
    // The tips hold umlauts and are decoded as UTF-8; the picture names are plain ASCII and use
    // Latin-1.
    return index >= 0 && index < buttonCount ? QString::fromUtf8(tips[index]) : QString();
}

} // namespace SideBar
