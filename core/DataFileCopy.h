#pragma once

#include <QString>

// Whole copies of the data file, taken with SQLite's online backup so that the copy is a
// consistent database even while another connection writes.
namespace DataFileCopy {

// The folder that holds the automatic backups and the year change's safety copies:
// "Sicherungen" inside `dataFolder`, created when missing. Empty when it cannot be made.
QString backupFolder(const QString& dataFolder);

// `folder`/`baseName`.lgr, or `baseName`-2.lgr, -3 … when that name is taken: an existing
// copy is never overwritten.
QString freeName(const QString& folder, const QString& baseName);

// Copies the database `source` to `target`, which must not exist yet. The copy is written
// under a temporary name, synced and then renamed, so `target` either holds the whole copy
// or is not there. On failure returns false with a German description in `error`.
bool copy(const QString& source, const QString& target, QString* error);

} // namespace DataFileCopy
