// The printed reports on the command line: the same report code as the print dialog, drawn
// into a PDF file or listed text by text.
#include "cli/Commands.h"
#include "printing/PdfSurface.h"
#include "printing/PrintTarget.h"
#include "printing/RecordingSurface.h"
#include "printing/ReportDispatch.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace {

// The command line has no preview: every report runs as on paper on the one surface.
class CliTarget : public PrintTarget {
public:
    // The target keeps a reference to the surface, which has to outlive it; in runBerichtCommand
    // both live in the same block.
    explicit CliTarget(PrintSurface& surface) : m_surface(surface) {}
    // Whatever the flag passed in, the one surface is returned.
    PrintSurface& surface(bool) override { return m_surface; }

private:
    PrintSurface& m_surface;
};

// The help lists the period names from the print dialog's list, so a new entry there shows up here
// without further change.
int usage(const QString& problem) {
    QTextStream(stderr) << "belvix-cli bericht: " << problem << '\n'
                        << "Aufruf: belvix-cli bericht US|EA|AB|AK PERIODE (--pdf DATEI | "
                           "--liste)\nPERIODE: 1 bis 6 oder \""
                        << ReportDispatch::periodEntries().join(QStringLiteral("\", \"")) << "\"\n";
    return 2;
}

} // namespace

// Every check comes before any output: the code, then the period, then exactly one of --pdf and
// --liste.
int runBerichtCommand(const QCommandLineParser& parser) {
    const QStringList args = parser.positionalArguments();
    if (args.size() != 2)
        return usage(QStringLiteral("erwartet CODE und PERIODE"));
    const QString code = args.at(0);
    if (!QStringList{"US", "EA", "AB", "AK"}.contains(code))
        return usage(QStringLiteral("unbekannter Bericht \"%1\"").arg(code));
    QString period = args.at(1);
    // "1" to "6" pass through unchanged; any other text goes through periodCode, and an empty
    // answer means it is unknown. Example: "7" is no code, so it becomes whatever periodCode gives
    // for the text "7".
    if (!QStringList{"1", "2", "3", "4", "5", "6"}.contains(period))
        period = ReportDispatch::periodCode(period);
    if (period.isEmpty())
        return usage(QStringLiteral("unbekannte Periode \"%1\"").arg(args.at(1)));
    const bool toPdf = parser.isSet(QStringLiteral("pdf"));
    const bool toList = parser.isSet(QStringLiteral("liste"));
    // Both options set and neither set are refused alike.
    if (toPdf == toList)
        return usage(QStringLiteral("entweder --pdf DATEI oder --liste"));

    if (toPdf) {
        PdfSurface pdf(parser.value(QStringLiteral("pdf")));
        CliTarget target(pdf);
        return ReportDispatch::run(code, period, QStringLiteral("0"), target) ? 0 : 1;
    }
    // The recorded texts are written out only after a successful run, so a failed report prints no
    // partial listing.
    RecordingSurface recording;
    CliTarget target(recording);
    if (!ReportDispatch::run(code, period, QStringLiteral("0"), target))
        return 1;
    QTextStream out(stdout);
    for (const QString& line : recording.listing())
        out << line << '\n';
    return 0;
}
