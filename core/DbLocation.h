#pragma once

#include <QString>

// Where the data file lives for this run: set once by start-up, read by every data action.
namespace DbLocation {
extern QString DbPfad;   // full path of the data file
extern QString DbOrdner; // its folder, with a trailing separator
extern QString DbDatei;  // always "RiDu.lgr"
// Sets all three from a full path; the folder is the path without its last 8 characters.
void set(const QString& fullPath);
} // namespace DbLocation
