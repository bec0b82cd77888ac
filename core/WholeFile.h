#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// Writes a file as a whole or not at all: the bytes go to a temporary file beside the target,
// every byte is checked as written, the file is synced and only then renamed over the
// target. On any failure (disk full, file-size limit, no write permission) the earlier file
// stays exactly as it was, no partial file is left behind, and the reason comes back in
// German.
namespace WholeFile {

bool write(const QString& path, const QByteArray& bytes, QString* error);

// The device under write(), for writers that stream: a QSaveFile whose writes all reach the
// file at once and are checked. A write that the disk takes only in part cancels the
// file, so that commit() fails and the target stays as it was; a plain QSaveFile would
// commit the cut-off file, since a short count without an error is not recorded.
class SaveFile : public QSaveFile {
public:
    using QSaveFile::QSaveFile;
    bool open(OpenMode mode) override;

protected:
    qint64 writeData(const char* data, qint64 len) override;
};

} // namespace WholeFile
