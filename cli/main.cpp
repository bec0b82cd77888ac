// belvix-cli: support and scripting on the same library as the program.
#include "cli/CommandTable.h"
#include "core/Clock.h"
#include "core/DataFolder.h"
#include "core/DbLocation.h"
#include "core/GermanFormat.h"
#include "core/SettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTextStream>
#include <QTranslator>
#include <memory>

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

QString commandList() {
    QString text = QStringLiteral("\nBefehle:\n");
    for (const CliCommand& c : cliCommands())
        text +=
            QStringLiteral("  %1\n      %2\n")
                .arg(QStringList{c.name, c.arguments}.join(QLatin1Char(' ')).trimmed(), c.summary);
    return text;
}

int usage(const QCommandLineParser& parser, const QString& problem = QString()) {
    QTextStream err(stderr);
    if (!problem.isEmpty())
        err << "belvix-cli: " << problem << '\n';
    err << parser.helpText() << commandList();
    return 2;
}

const CliCommand* findCommand(const QString& name) {
    for (const CliCommand& c : cliCommands()) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

// The application the command needs: a GUI application only for one that lays out text.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv, bool needsFonts) {
    if (!needsFonts)
        return std::make_unique<QCoreApplication>(argc, argv);
    // The tool never shows a window, so it runs on the offscreen platform whatever the
    // desktop; the platform's start-up notes (such as a missing runtime folder) are no output
    // of the tool.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return app;
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Belvix auf der Kommandozeile: dieselben Auswertungen wie im Programm."));
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Zeigt diese Hilfe."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Zeigt die Version."));
    const QCommandLineOption db(QStringLiteral("db"),
                                QStringLiteral("Arbeitet auf dieser Datendatei statt auf der des "
                                               "Programms."),
                                QStringLiteral("PFAD"));
    const QCommandLineOption today(QStringLiteral("heute"),
                                   QStringLiteral("Rechnet, als wäre heute dieses Datum."),
                                   QStringLiteral("TT.MM.JJJJ"));
    parser.addOptions({help, version, db, today});
    parser.addPositionalArgument(QStringLiteral("BEFEHL"), QStringLiteral("Einer der Befehle."),
                                 QStringLiteral("BEFEHL [ARGUMENTE …]"));

    // The command decides which application runs; the parse is repeated once the application
    // (and with it the German translation of the parser's messages) is there.
    const bool parsed = parser.parse(arguments);
    const CliCommand* chosen =
        parsed ? findCommand(parser.positionalArguments().value(0)) : nullptr;
    const auto app = makeApplication(argc, argv, chosen && chosen->needsFonts);
    QCoreApplication::setApplicationName(QStringLiteral("belvix-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                                .arg(BELVIX_VERSION_MAJOR)
                                                .arg(BELVIX_VERSION_MINOR)
                                                .arg(BELVIX_VERSION_PATCH));
    // The parser's own words ("Aufruf", "Optionen") in German, like the program's.
    QTranslator qtGerman;
    if (qtGerman.load(QStringLiteral("qtbase_de"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtGerman);

    if (!parser.parse(arguments))
        return usage(parser, parser.errorText());
    if (parser.isSet(help)) {
        QTextStream(stdout) << parser.helpText() << commandList();
        return 0;
    }
    if (parser.isSet(version)) {
        QTextStream(stdout) << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    QStringList rest = parser.positionalArguments();
    if (rest.isEmpty())
        return usage(parser);
    const CliCommand* command = findCommand(rest.first());
    if (!command)
        return usage(parser, QStringLiteral("unbekannter Befehl \"%1\"").arg(rest.first()));

    if (parser.isSet(today)) {
        const auto date = GermanFormat::parseDate(parser.value(today));
        if (!date)
            return usage(parser, QStringLiteral("--heute erwartet ein Datum TT.MM.JJJJ"));
        Clock::setFixed(QDateTime(*date, QTime(12, 0)));
    }
    if (parser.isSet(db))
        useDataFile(parser.value(db));
    else
        DbLocation::set(defaultDataFile());

    // The command's own options, anywhere after its name. A command without options takes
    // every argument as given, so that a statement text beginning with "-" reaches it.
    QCommandLineParser own;
    own.addOptions(command->options);
    rest[0] = QStringLiteral("--");
    if (!command->options.isEmpty())
        rest.removeFirst();
    rest.prepend(QStringLiteral("belvix-cli ") + command->name);
    if (!own.parse(rest))
        return usage(parser, own.errorText());
    return command->run(own);
}
