#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The automatic backups of the data file: whole copies (SQLite's online backup) named
// "RiDu-JJJJ-MM-TT.lgr" (a second one of the same day "RiDu-JJJJ-MM-TT-2.lgr" …) in the
// folder "Sicherungen" of the data folder. Only these names are ever rotated: the year
// change's safety copies in the same folder are left alone.
namespace AutoBackup {

inline constexpr int kKept = 20;

// The automatic backups in `folder`, newest first (by the date in the name, then the number).
QStringList backups(const QString& folder);

// The date a backup's file name carries; invalid for any other name.
QDate dateOf(const QString& fileName);

// Copies `dataFile` into `folder` under the name of `today` now, then keeps the newest
// kKept automatic backups. The new file's path, or empty with the reason in *error.
QString makeNow(const QString& dataFile, const QString& folder, const QDate& today, QString* error);

// At start: a backup is made only when none carries today's date (so at most one a day).
// True when one was made or none was due; false with the reason when the copy failed.
bool makeIfDue(const QString& dataFile, const QString& folder, const QDate& today, QString* error);

// Deletes all but the newest `keep` automatic backups in `folder`.
void rotate(const QString& folder, int keep = kKept);

} // namespace AutoBackup
