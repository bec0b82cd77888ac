// The evaluations on the command line: the same statements and sums as the panels.
#include "cli/Commands.h"
#include "core/Clock.h"
#include "core/clsDatabase.h"
#include "evaluations/CsvExport.h"
#include "evaluations/IncomeExpense.h"
#include "evaluations/VatReturn.h"

#include <QTextStream>

namespace {

// Exit status 2 marks a call the command cannot take; status 1 is kept for a failed calculation.
int wrongPeriod(const QString& command, const QString& period, const QStringList& allowed) {
    QTextStream(stderr) << "belvix-cli " << command << ": unbekannter Zeitraum \"" << period
                        << "\". Erlaubt: " << allowed.join(QStringLiteral(", ")) << '\n';
    return 2;
}

} // namespace

// The year comes from Clock::today, so --heute moves the whole evaluation to the year of that
// date.
int runUmsatzsteuerCommand(const QStringList& args) {
    // value(0) gives an empty text when no argument was given, so the lookups below see no period
    // instead of reading out of range.
    const QString period = args.value(0);
    const int year = Clock::today().year();
    // A quarter name is tried first and a month number second; a text that fits neither is refused
    // with both lists of allowed names.
    auto statements = VatReturn::periodStatements(period, year);
    if (!statements)
        statements = VatReturn::monthStatements(period, year);
    if (args.size() != 1 || !statements)
        return wrongPeriod(QStringLiteral("umsatzsteuer"), period,
                           VatReturn::periodEntries() + VatReturn::monthEntries());
    // The data store is opened only once the period is known to be valid.
    clsDatabase db;
    const VatReturn::Result r = VatReturn::compute(db, *statements);
    if (r.failed) {
        QTextStream(stderr) << "Die Umsatzsteuer konnte nicht berechnet werden.\n";
        return 1;
    }
    QTextStream out(stdout);
    out << "Eingenommene Umsatzsteuer: " << r.collectedText << '\n'
        << "Bezahlte Vorsteuer: " << r.paidText << '\n'
        << "Ergebnis: " << r.differenceText << '\n'
        << r.infoText << '\n';
    return 0;
}

// The period names come from IncomeExpense's own list, not from the VAT lists.
int runEinnahmenCommand(const QStringList& args) {
    const QString period = args.value(0);
    const auto statement = IncomeExpense::periodStatement(period, Clock::today().year());
    if (args.size() != 1 || !statement)
        return wrongPeriod(QStringLiteral("einnahmen"), period, IncomeExpense::periodEntries());
    clsDatabase db;
    const IncomeExpense::Totals t = IncomeExpense::computeTotals(db, *statement);
    if (t.failed) {
        QTextStream(stderr) << "Die Summen konnten nicht berechnet werden.\n";
        return 1;
    }
    QTextStream out(stdout);
    out << "Einnahmen: " << t.incomeText << '\n'
        << "Ausgaben: " << t.expenseText << '\n'
        << "Differenz: " << t.differenceText << '\n';
    return 0;
}

// Both texts go to CsvExport unchecked; the export's own message goes to standard error when
// nothing was written and to standard output otherwise.
int runExportCommand(const QStringList& args) {
    if (args.size() != 2) {
        QTextStream(stderr) << "Aufruf: belvix-cli export M|Q|J ANTWORT\n";
        return 2;
    }
    clsDatabase db;
    const CsvExport::Outcome out =
        CsvExport::exportPeriod(db, args.at(0), args.at(1), Clock::today());
    if (!out.written) {
        QTextStream(stderr) << out.message.text << '\n';
        return 1;
    }
    QTextStream(stdout) << out.message.text << '\n';
    return 0;
}
