/*
 * Makes standalone copies of an SQLite data file and picks names for them. copy() reads the source
 * through a read-only connection and writes it with sqlite3_backup into a ".teil" file beside the
 * target, then renames that file. It refuses a target that already exists, so freeName() supplies
 * the name first, and backupFolder() gives the folder those names go into.
 */
#include "core/DataFileCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
};

QString engineText(sqlite3* db) {
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("kein Speicher");
}

} // namespace

QString DataFileCopy::backupFolder(const QString& dataFolder) {
    const QString folder = QDir(dataFolder).filePath(QStringLiteral("Sicherungen"));
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        return QString();
    return folder;
}

// Tries the plain name first, then counts up from 2: when X.lgr and X-2.lgr are both present, the
// result is X-3.lgr.
QString DataFileCopy::freeName(const QString& folder, const QString& baseName) {
    const QDir dir(folder);
    QString name = dir.filePath(baseName + QStringLiteral(".lgr"));
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = dir.filePath(QStringLiteral("%1-%2.lgr").arg(baseName).arg(n));
    return name;
}

bool DataFileCopy::copy(const QString& source, const QString& target, QString* error) {
    auto failed = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (QFileInfo::exists(target))
        return failed(QStringLiteral("Die Sicherungsdatei %1 ist bereits vorhanden.").arg(target));
    if (!QFileInfo(source).isFile())
        return failed(QStringLiteral("Die Datendatei %1 ist nicht vorhanden.").arg(source));

    const QString partial = target + QStringLiteral(".teil");
    // Clears a partial file left by an earlier failed run, since opening with CREATE would
    // otherwise reuse it.
    QFile::remove(partial);
    {
        Connection from;
        Connection to;
        if (sqlite3_open_v2(source.toUtf8().constData(), &from.db, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK)
            return failed(QStringLiteral("Die Datendatei kann nicht gelesen werden: ") +
                          engineText(from.db));
        sqlite3_busy_timeout(from.db, 5000);
        if (sqlite3_open_v2(partial.toUtf8().constData(), &to.db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            const QString text = engineText(to.db);
            QFile::remove(partial);
            return failed(QStringLiteral("Die Sicherungsdatei kann nicht angelegt werden: ") +
                          text);
        }
        // The copy is synced completely before it gets its real name.
        sqlite3_exec(to.db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        sqlite3_backup* backup = sqlite3_backup_init(to.db, "main", from.db, "main");
        int rc = SQLITE_ERROR;
        if (backup) {
            do {
                // A page count of -1 copies all pages in one step. Busy or locked sources are
                // retried every 50 ms until the copy is done or another error occurs.
                rc = sqlite3_backup_step(backup, -1);
                if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                    sqlite3_sleep(50);
            } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
            sqlite3_backup_finish(backup);
        }
        // sqlite3_backup_finish leaves its own error on the destination handle, and a failed init
        // leaves rc at SQLITE_ERROR, so both values are checked here.
        const int finishRc = sqlite3_errcode(to.db);
        if (rc != SQLITE_DONE || finishRc != SQLITE_OK) {
            const QString text = engineText(to.db);
            sqlite3_close_v2(to.db);
            to.db = nullptr;
            QFile::remove(partial);
            return failed(QStringLiteral("Die Sicherungsdatei konnte nicht geschrieben werden: ") +
                          text);
        }
        // Closing explicitly brings out errors from the final write. to.db is cleared on both
        // paths so that the destructor does not close it again.
        if (sqlite3_close(to.db) != SQLITE_OK) {
            to.db = nullptr;
            QFile::remove(partial);
            return failed(QStringLiteral("Die Sicherungsdatei konnte nicht abgeschlossen werden."));
        }
        to.db = nullptr;
    }
    // The rename comes last, so the target appears only once the file is complete and closed.
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return failed(
            QStringLiteral("Die Sicherungsdatei %1 konnte nicht angelegt werden.").arg(target));
    }
    return true;
}
