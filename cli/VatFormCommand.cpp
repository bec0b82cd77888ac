// belvix-cli ustva: the figures of the VAT advance return form, one field per line.
#include "cli/Commands.h"
#include "core/Clock.h"
#include "core/clsDatabase.h"
#include "evaluations/VatFormFigures.h"

#include <QTextStream>

// The period names are the same as for umsatzsteuer, so the refusal lists the same quarter and
// month names; the year again comes from Clock::today.
int runUstvaCommand(const QStringList& args) {
    const QString period = args.value(0);
    const int year = Clock::today().year();
    const auto statements = VatFormFigures::statements(period, year);
    if (args.size() != 1 || !statements) {
        QTextStream(stderr)
            << "belvix-cli ustva: unbekannter Zeitraum \"" << period << "\". Erlaubt: "
            << (VatReturn::periodEntries() + VatReturn::monthEntries()).join(QStringLiteral(", "))
            << '\n';
        return 2;
    }
    clsDatabase db;
    const VatFormFigures::Figures figures = VatFormFigures::compute(db, *statements);
    if (figures.failed) {
        QTextStream(stderr) << "Die Kennzahlen konnten nicht berechnet werden.\n";
        return 1;
    }
    QTextStream out(stdout);
    // The form figures are turned into text lines by VatFormFigures, and this command only prints
    // them.
    for (const QString& line : VatFormFigures::lines(figures))
        out << line << '\n';
    return 0;
}
