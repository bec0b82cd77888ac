#include "core/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString DataFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) {
        // No per-user data folder: the program keeps its data beside itself.
        return QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                            : QDir::currentPath();
    }
    const QString folder = base + QStringLiteral("/Belvix");
    // Created when nothing of that name is there. A fresh account may not have the data
    // folder itself yet, so the whole path is made. A failure shows later, when the data
    // file cannot be put there.
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    return folder;
}
