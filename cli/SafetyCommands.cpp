// Backups and the integrity check on the command line.
#include "cli/Commands.h"
#include "core/AutoBackup.h"
#include "core/Clock.h"
#include "core/DataFileCheck.h"
#include "core/DataFileCopy.h"
#include "core/DataFolder.h"
#include "core/DbLocation.h"

#include <QDir>
#include <QTextStream>

namespace {

// DbOrdner ends in a separator, as main's useDataFile sets it, so plain joining gives a full path.
QString dataFile() {
    return DbLocation::DbOrdner + DbLocation::DbDatei;
}

// Prints the usage line and returns false when any argument is given; the callers then exit with
// status 2.
bool noArguments(const QString& command, const QStringList& args) {
    if (args.isEmpty())
        return true;
    QTextStream(stderr) << "Aufruf: belvix-cli " << command << " (ohne Argumente)\n";
    return false;
}

} // namespace

int runSicherungCommand(const QStringList& args) {
    if (!noArguments(QStringLiteral("sicherung"), args))
        return 2;
    // A damaged file is not copied: its copy would push a sound backup out of the rotation.
    const DataFileCheck::Result check = DataFileCheck::check(dataFile(), false);
    if (!check.ok) {
        QTextStream(stderr) << check.finding << "\nEs wurde keine Sicherung angelegt.\n";
        return 1;
    }
    QString error;
    const QString made = AutoBackup::makeNow(dataFile(), DataFileCopy::backupFolder(DataFolder()),
                                             Clock::today(), &error);
    // An empty path means no copy was made; the reason is in error.
    if (made.isEmpty()) {
        QTextStream(stderr) << "Fehler aufgetreten: " << error << '\n';
        return 1;
    }
    QTextStream(stdout) << QDir::toNativeSeparators(made) << '\n';
    return 0;
}

// Only checks: status 0 with the confirmation on standard output, status 1 with the finding on
// standard error.
int runPruefenCommand(const QStringList& args) {
    if (!noArguments(QStringLiteral("pruefen"), args))
        return 2;
    const DataFileCheck::Result check = DataFileCheck::check(dataFile(), false);
    if (!check.ok) {
        QTextStream(stderr) << check.finding << '\n';
        return 1;
    }
    QTextStream(stdout) << "Die Datendatei " << QDir::toNativeSeparators(dataFile())
                        << " ist in Ordnung.\n";
    return 0;
}
