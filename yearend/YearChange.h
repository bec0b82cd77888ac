#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class clsDatabase;

// The year change without a window: the dialog and belvix-cli both run it.
//
// Before anything changes, a safety copy of the whole data file is written. Then the archive
// copies of the bookings and the accounts, the emptying of the bookings and the resets of the
// chosen balances run as one transaction: a second run in the same year (the archive tables
// exist already) or any failing statement leaves the data file exactly as it was.
namespace YearChange {

// The year whose bookings go into the archive: the one before today's.
int archivedYear(const QDate& today);

// The name of the safety copy (without folder and extension), after the archived year.
QString safetyCopyBaseName(int year);

// The account lines of the list: number, a tab, description; in the order of the query.
// No value when the query failed (the data store has reported it).
std::optional<QStringList> accountLines(clsDatabase& db);

// The account number of a list line: the digits before the first tab.
std::optional<int> accountNumber(const QString& line);

struct Outcome {
    bool done = false;
    QString safetyCopy; // the copy written before anything changed
    int resetCount = 0; // the balances that were set to zero
};

// Runs the year change as of `today`, resetting the balances of `accounts` in that order.
// Every failure is shown through dialogs() and leaves the data file unchanged.
Outcome run(const QList<int>& accounts, const QDate& today);

// "Insgesamt wurden N Konten geändert."
QString countMessage(int count);

} // namespace YearChange
