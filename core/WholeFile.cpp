#include "core/WholeFile.h"

#include <QSaveFile>

bool WholeFile::write(const QString& path, const QByteArray& bytes, QString* error) {
    auto failed = [&](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    QSaveFile file(path);
    // Unbuffered, so that each write reaches the file at once and a short count is seen here
    // rather than lost inside a flush at the end.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(QStringLiteral("Die Datei %1 kann nicht angelegt werden (%2).")
                          .arg(path, file.errorString()));
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            // A short write without an error of its own is a full disk or a size limit too.
            const QString reason = file.error() != QFileDevice::NoError
                                       ? file.errorString()
                                       : QStringLiteral("nicht genügend Speicherplatz");
            file.cancelWriting();
            return failed(
                QStringLiteral("Die Datei %1 konnte nicht vollständig geschrieben werden: "
                               "%2 von %3 Bytes (%4).")
                    .arg(path)
                    .arg(done)
                    .arg(bytes.size())
                    .arg(reason));
        }
        done += n;
    }
    if (!file.commit())
        return failed(QStringLiteral("Die Datei %1 konnte nicht abgeschlossen werden (%2).")
                          .arg(path, file.errorString()));
    return true;
}
