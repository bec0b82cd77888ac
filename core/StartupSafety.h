#pragma once

#include <QString>

// What start-up does for the data file before the main window opens: the integrity check
// and, when the file is sound, the automatic backup of the day.
namespace StartupSafety {

// Checks `dataFile` (when it exists); when it is damaged or no data file, shows that (with the
// newest automatic backup and how to go back to it) and returns false: the program then ends
// without writing into it. A failed backup is shown but does not stop the start.
bool checkAndBackUp(const QString& dataFile);

// The message for a data file that failed the check.
QString damagedMessage(const QString& dataFile, const QString& finding,
                       const QString& newestBackup);

} // namespace StartupSafety
