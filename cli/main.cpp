// belvix-cli: support and scripting on the same library as the program.
#include "cli/Commands.h"
#include "core/DataFolder.h"
#include "core/DbLocation.h"
#include "core/SettingsStore.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

// The data file that start-up would use: "DB"/"Pfad", else the data folder's RiDu.lgr.
QString defaultDataFile() {
    const QString configured =
        SettingsStore::read(QStringLiteral("DB"), QStringLiteral("Pfad"), QString());
    return configured.isEmpty() ? DataFolder() + QStringLiteral("/RiDu.lgr") : configured;
}

// --db names the data file exactly, whatever its name: the folder and the file name are set
// apart (start-up's own rule takes the name to be RiDu.lgr).
void useDataFile(const QString& path) {
    const QFileInfo info(path);
    DbLocation::DbPfad = path;
    DbLocation::DbOrdner = info.path() + QLatin1Char('/');
    DbLocation::DbDatei = info.fileName();
}

int usage() {
    QTextStream(stderr) << "Aufruf: belvix-cli [--db PFAD] sql \"ANWEISUNG\"\n"
                           "        belvix-cli [--db PFAD] umsatzsteuer ZEITRAUM\n"
                           "        belvix-cli [--db PFAD] einnahmen ZEITRAUM\n"
                           "        belvix-cli [--db PFAD] export M|Q|J ANTWORT\n"
                           "        belvix-cli --version\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Widgets are never shown, but the evaluation code shares the panels' formatting.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--version")) {
        QTextStream(stdout) << BELVIX_VERSION_MAJOR << '.' << BELVIX_VERSION_MINOR << '.'
                            << BELVIX_VERSION_PATCH << '\n';
        return 0;
    }
    QString dataFile;
    const int dbAt = args.indexOf(QStringLiteral("--db"));
    if (dbAt >= 0) {
        if (dbAt + 1 >= args.size())
            return usage();
        dataFile = args.at(dbAt + 1);
        args.remove(dbAt, 2);
    }
    if (args.isEmpty())
        return usage();
    if (dataFile.isEmpty())
        DbLocation::set(defaultDataFile());
    else
        useDataFile(dataFile);

    const QString command = args.takeFirst();
    if (command == QLatin1String("sql"))
        return runSqlCommand(args);
    if (command == QLatin1String("umsatzsteuer"))
        return runUmsatzsteuerCommand(args);
    if (command == QLatin1String("einnahmen"))
        return runEinnahmenCommand(args);
    if (command == QLatin1String("export"))
        return runExportCommand(args);
    return usage();
}
