// First version; the desktop's data folder follows.
#include "core/DataFolder.h"

#include <QDir>

QString DataFolder() {
    const QString path = QDir::homePath() + QStringLiteral("/.local/share/Belvix");
    QDir().mkpath(path);
    return path;
}
