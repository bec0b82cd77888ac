/*
 * Runs the start-up steps in order. It reads and clears the first-start flag, decides the data
 * file path from the setting or the data folder, and publishes that path in DbLocation. When the
 * file is missing, it copies a template into place. Failures are collected as lines instead of
 * stopping, so later steps still run. Main and startOrReport are thin wrappers: Main chooses the
 * template folders, and startOrReport shows the collected text.
 */
#include "core/Startup.h"

#include "core/DataFolder.h"
#include "core/DbLocation.h"
#include "core/Dialogs.h"
#include "core/SettingsStore.h"
#include "core/SystemTools.h"

#include <QDir>
#include <QFile>

namespace {

const QString kDataFile = QStringLiteral("RiDu.lgr");

} // namespace

// The program folder comes first. The installed data folder is added only when the build defines
// it and it differs after path cleaning, so no folder is searched twice.
QStringList templateFolders(const QString& programDir) {
    QStringList folders;
    if (!programDir.isEmpty())
        folders << programDir;
#ifdef BELVIX_DATA_INSTALL_DIR
    const QString installed = QStringLiteral(BELVIX_DATA_INSTALL_DIR);
    if (!installed.isEmpty() && QDir::cleanPath(installed) != QDir::cleanPath(programDir))
        folders << installed;
#endif
    return folders;
}

bool startUp(const QStringList& folders, QString* errorText) {
    QStringList failures;

    // 1. The greeting of the very first start; afterwards the flag stays "0".
    const QString firstStart = SettingsStore::read(
        QStringLiteral("Options"), QStringLiteral("FirstStart"), QStringLiteral("1"));
    if (firstStart == QLatin1String("1")) {
        dialogs().message(MsgIcon::Information, QStringLiteral("Erst-Start"),
                          QStringLiteral("Beim ersten Start, sollten Sie erste Vorbereitungen in "
                                         "den Programm-Einstellungen vornehmen."));
    }
    // The flag is written on every start, but SettingsStore skips the write when "0" is already
    // stored.
    SettingsStore::write(QStringLiteral("Options"), QStringLiteral("FirstStart"),
                         QStringLiteral("0"));

    // 2.-4. Where the data file lives: the configured path, else the data folder.
    const SystemTools tools;
    const QString configured =
        SettingsStore::read(QStringLiteral("DB"), QStringLiteral("Pfad"), QString());
    const QString dbPfad =
        configured.isEmpty() ? DataFolder() + QLatin1Char('/') + kDataFile : configured;
    bool pathUsable = true;
    // A path shorter than the eight characters of the file name is refused; a setting of "x.db"
    // fails here.
    if (dbPfad.size() < kDataFile.size()) {
        // Too short to hold a folder and the file name: nothing sensible to open or create.
        failures << QStringLiteral("Der Pfad der Datendatei (Einstellung DB/Pfad) ist ungültig: "
                                   "\"%1\".")
                        .arg(dbPfad);
        pathUsable = false;
        // DbLocation is still filled by hand, with an empty folder, so later code sees the bad
        // path and no folder.
        DbLocation::DbPfad = dbPfad;
        DbLocation::DbDatei = kDataFile;
        DbLocation::DbOrdner.clear();
    } else {
        DbLocation::set(dbPfad);
    }

    // 5. A missing data file is made from the template; an existing one is never touched.
    if (pathUsable && !tools.FileExists(dbPfad)) {
        QString source;
        for (const QString& folder : folders) {
            // Folders are tried in their given order, and the first one holding the file wins.
            const QString candidate = tools.PathWithTrailingSeparator(folder) + kDataFile;
            if (tools.FileExists(candidate)) {
                source = candidate;
                break;
            }
        }
        if (source.isEmpty()) {
            QStringList looked;
            for (const QString& folder : folders)
                looked << QDir::toNativeSeparators(tools.PathWithTrailingSeparator(folder) +
                                                   kDataFile);
            failures << QStringLiteral("Die Vorlage der Datendatei wurde nicht gefunden: %1")
                            .arg(looked.isEmpty() ? kDataFile : looked.join(QStringLiteral(", ")));
        } else {
            QFile file(source);
            if (!file.copy(dbPfad)) {
                failures << QStringLiteral("Die Datendatei \"%1\" konnte nicht angelegt werden: %2")
                                .arg(QDir::toNativeSeparators(dbPfad), file.errorString());
            } else {
                // The template may be installed read-only; the user's copy must take writes.
                const auto writable = QFile::permissions(dbPfad) | QFile::ReadOwner |
                                      QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
                if (!QFile::setPermissions(dbPfad, writable)) {
                    failures << QStringLiteral("Die Datendatei \"%1\" kann nicht beschrieben "
                                               "werden.")
                                    .arg(QDir::toNativeSeparators(dbPfad));
                }
            }
        }
    }

    // 6. The tools object goes with this scope.
    if (errorText)
        *errorText = failures.join(QLatin1Char('\n'));
    return failures.isEmpty();
}

bool Main(const QString& programDir, QString* errorText) {
    return startUp(templateFolders(programDir), errorText);
}

bool startOrReport(const QStringList& folders) {
    QString error;
    // The dialog is shown only on failure, and error then holds one line per failed step.
    if (startUp(folders, &error))
        return true;
    dialogs().message(MsgIcon::Exclamation, QStringLiteral("Error"), error);
    return false;
}
