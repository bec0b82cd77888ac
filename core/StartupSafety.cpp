/*
 * Runs the start-up guard for the data file before anything is written to it. If the file exists,
 * `DataFileCheck::check` judges it. A failed check shows `damagedMessage`, built from the finding
 * and the first entry of the backup list, and returns false. A sound file goes on to
 * `AutoBackup::makeIfDue` with today's date, and a failed backup is only shown.
 */
#include "core/StartupSafety.h"

#include "core/AutoBackup.h"
#include "core/Clock.h"
#include "core/DataFileCheck.h"
#include "core/DataFileCopy.h"
#include "core/DataFolder.h"
#include "core/Dialogs.h"

#include <QDir>
#include <QFileInfo>

// Adds the finding to a fixed explanation. An empty `newestBackup` gives the no-backup sentence.
// Otherwise both paths are shown with the platform's separators in the restore steps.
QString StartupSafety::damagedMessage(const QString& dataFile, const QString& finding,
                                      const QString& newestBackup) {
    QString text = finding + QStringLiteral("\r\n\r\nBelvix öffnet diese Datei nicht, damit "
                                            "nichts in sie geschrieben wird.\r\n\r\n");
    if (newestBackup.isEmpty()) {
        text += QStringLiteral("Es gibt keine automatische Sicherung.");
    } else {
        text +=
            QStringLiteral("Neueste automatische Sicherung: %1\r\n\r\nSo gehen Sie zu ihr "
                           "zurück: Legen Sie die Datei %2 beiseite (umbenennen oder "
                           "verschieben) und kopieren Sie die Sicherung unter diesem Namen "
                           "an ihre Stelle. Danach Belvix neu starten.")
                .arg(QDir::toNativeSeparators(newestBackup), QDir::toNativeSeparators(dataFile));
    }
    return text;
}

bool StartupSafety::checkAndBackUp(const QString& dataFile) {
    // A data file that is not there (a "DB"/"Pfad" not ending in the file name) has nothing
    // to check or copy; every data access reports it.
    if (!QFileInfo::exists(dataFile))
        return true;
    const DataFileCheck::Result result = DataFileCheck::check(dataFile, true);
    const QString folder = DataFileCopy::backupFolder(DataFolder());
    if (!result.ok) {
        // With no folder or no backups, `value(0)` gives an empty string, so the message says
        // there is no automatic backup.
        const QStringList backups = folder.isEmpty() ? QStringList() : AutoBackup::backups(folder);
        dialogs().message(MsgIcon::Exclamation, QStringLiteral("Fehler"),
                          damagedMessage(dataFile, result.finding, backups.value(0)));
        return false;
    }
    QString error;
    // `makeIfDue` decides from today's date whether a backup is due and fills `error` on failure.
    // Either way the start goes on, so the result stays true.
    if (!AutoBackup::makeIfDue(dataFile, folder, Clock::today(), &error))
        dialogs().message(MsgIcon::Exclamation, QStringLiteral("Sicherung"),
                          QStringLiteral("Die automatische Sicherung der Datendatei konnte nicht "
                                         "angelegt werden: %1\r\nIhre Daten sind davon nicht "
                                         "betroffen; bitte prüfen Sie den freien Speicherplatz.")
                              .arg(error));
    return true;
}
