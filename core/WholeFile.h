#pragma once

#include <QByteArray>
#include <QString>

// Writes a file as a whole or not at all: the bytes go to a temporary file beside the target,
// every byte is checked as written, the file is synced and only then renamed over the
// target. On any failure (disk full, file-size limit, no write permission) the earlier file
// stays exactly as it was, no partial file is left behind, and the reason comes back in
// German.
namespace WholeFile {

bool write(const QString& path, const QByteArray& bytes, QString* error);

} // namespace WholeFile
