#pragma once

#include <QString>

// The integrity check of a data file: SQLite's quick check (every page and index entry is
// readable and consistent; linear in the size of the file) and the tables every Belvix data
// file has. It only reads.
namespace DataFileCheck {

struct Result {
    bool ok = false;
    QString finding; // German, empty when ok
};

// `mayRecover`: at start the file is opened for writing so that SQLite can undo a change cut
// off by a crash (its own journal); the check itself writes nothing. Without it the file is
// opened read-only and a pending journal is reported instead.
Result check(const QString& path, bool mayRecover);

} // namespace DataFileCheck
