#pragma once

#include "core/Money.h"

#include <QString>
#include <QStringList>
#include <optional>

class clsDatabase;

// The income/expense summary without widgets: the list statement, the period statements and
// the three totals of a period. Used by the panel and by belvix-cli.
namespace IncomeExpense {

// The list of the panel's grid: every posted income booking and every expense booking,
// newest first. AND binds before OR here, on purpose.
QString listStatement();

// The seven period entries of the period list, in their order.
QStringList periodEntries();

// The statement of one period entry; no value for a text that is no entry.
std::optional<QString> periodStatement(const QString& entry, int currentYear);

struct Totals {
    bool failed = false;  // the statement could not be run or an amount could not be read
    bool hasRows = false; // the period holds at least one booking
    Money income;
    Money expense;
    // The texts of the three boxes: empty when the period has no booking or on failure.
    QString incomeText;
    QString expenseText;
    QString differenceText;
};

// Runs the statement of a period entry and adds up income and expense amounts.
Totals computeTotals(clsDatabase& db, const QString& statement);

} // namespace IncomeExpense
