#include "core/WholeFile.h"

bool WholeFile::SaveFile::open(OpenMode mode) {
    // Unbuffered, so that each write reaches the file at once and a short count is seen here
    // rather than lost inside a flush at the end.
    return QSaveFile::open(mode | QIODevice::Unbuffered);
}

qint64 WholeFile::SaveFile::writeData(const char* data, qint64 len) {
    qint64 done = 0;
    while (done < len) {
        const qint64 n = QSaveFile::writeData(data + done, len - done);
        if (n <= 0) {
            cancelWriting();
            return done > 0 ? done : -1;
        }
        done += n;
    }
    return done;
}

bool WholeFile::write(const QString& path, const QByteArray& bytes, QString* error) {
    auto failed = [&](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    SaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(QStringLiteral("Die Datei %1 kann nicht angelegt werden (%2).")
                          .arg(path, file.errorString()));
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        // A short write without an error of its own is a full disk or a size limit too.
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("nicht genügend Speicherplatz");
        file.cancelWriting();
        return failed(QStringLiteral("Die Datei %1 konnte nicht vollständig geschrieben werden: "
                                     "%2 von %3 Bytes (%4).")
                          .arg(path)
                          .arg(qMax<qint64>(written, 0))
                          .arg(bytes.size())
                          .arg(reason));
    }
    if (!file.commit())
        return failed(QStringLiteral("Die Datei %1 konnte nicht abgeschlossen werden (%2).")
                          .arg(path, file.errorString()));
    return true;
}
