// The year change and the due reminders on the command line, on the same code as the dialogs.
#include "cli/Commands.h"
#include "core/Clock.h"
#include "core/SqlQuote.h"
#include "core/clsDatabase.h"
#include "yearend/Reminders.h"
#include "yearend/YearChange.h"

#include <QSet>
#include <QTextStream>

// Each argument must be all digits and accepted by accountNumber; duplicates are dropped in order
// of first mention. Example: "1200 1200 1800" gives the list 1200, 1800.
int runJahreswechselCommand(const QStringList& args) {
    QList<int> accounts;
    for (const QString& arg : args) {
        const auto number = SqlQuote::isDigits(arg) ? YearChange::accountNumber(arg) : std::nullopt;
        if (!number) {
            QTextStream(stderr) << "belvix-cli jahreswechsel: \"" << arg
                                << "\" ist keine Kontonummer.\n";
            return 2;
        }
        if (!accounts.contains(*number))
            accounts << *number;
    }

    // Every account must be in the chart before anything is touched.
    QSet<int> known;
    {
        // This data store lives only inside the block, which ends before YearChange::run is
        // called.
        clsDatabase db;
        const auto lines = YearChange::accountLines(db);
        if (!lines)
            return 1;
        for (const QString& line : *lines)
            if (const auto number = YearChange::accountNumber(line))
                known.insert(*number);
    }
    // One unknown account stops the command with status 2 before anything is backed up or reset.
    for (int number : accounts) {
        if (!known.contains(number)) {
            QTextStream(stderr) << "belvix-cli jahreswechsel: Das Konto " << number
                                << " ist nicht in tbKonten.\n";
            return 2;
        }
    }

    const YearChange::Outcome outcome = YearChange::run(accounts, Clock::today());
    // On failure YearChange has already written its own messages, so nothing more is printed here.
    if (!outcome.done)
        return 1; // the messages went to standard error
    QTextStream(stdout) << "Sicherungskopie: " << outcome.safetyCopy << '\n'
                        << YearChange::countMessage(outcome.resetCount) << '\n';
    return 0;
}

int runErinnerungenCommand(const QStringList& args) {
    if (!args.isEmpty()) {
        QTextStream(stderr) << "Aufruf: belvix-cli [--db PFAD] [--heute TT.MM.JJJJ] "
                               "erinnerungen\n";
        return 2;
    }
    clsDatabase db;
    // Only the reminders due in the year of Clock::today are listed, one per line as text, first
    // year and last year split by tabs.
    const auto due = Reminders::due(db, Clock::today().year());
    if (!due)
        return 1;
    QTextStream out(stdout);
    for (const Reminders::Reminder& r : *due)
        out << r.text << '\t' << r.firstYear << '\t' << r.lastYear << '\n';
    return 0;
}
