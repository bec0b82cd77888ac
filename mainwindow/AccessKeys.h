#pragma once

#include <QKeyCombination>

class QAbstractButton;
class QWidget;

// Access keys of a window with a menu bar. Left to themselves, a button "&Hinzufügen" and the
// menu "&Hilfe" share Alt+H: the first press only moves the focus to the button, the second
// opens the menu. Here a button shown in the window wins its key and is pressed at once; the
// menu item with the same letter stays reachable with F10 or Alt alone and the arrow keys.
// Keys that no button claims, and keys that two shown buttons share, are left to Qt. F10, and
// Alt pressed and released alone, open the menu bar at its first menu.
namespace AccessKeys {

// Puts the rule in force for every window of the program; calling it again does nothing.
void install();

// The one shown, enabled button in `window` whose access key is `key` while the window's menu
// bar has an item with that key too; nullptr when there is no such collision.
QAbstractButton* collidingButton(QWidget* window, QKeyCombination key);

} // namespace AccessKeys
