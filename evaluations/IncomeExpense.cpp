/*
 * Builds the SQL statements behind the income/expense summary and adds up the amounts of a period.
 * periodStatement finds an entry of periodEntries by its position in that list. It then limits
 * tbBuchungen to one year and, for quarters, to a range of months. computeTotals reads such a
 * statement row by row and turns the sums into the three box texts. The order of periodEntries
 * must match the index cases.
 */
#include "evaluations/IncomeExpense.h"

#include "core/clsDatabase.h"

namespace IncomeExpense {

namespace {
// This is the prefix of each month condition. A quarter appends it twice, once for each bound, so
// both bounds join by AND.
const QString kMonth = QStringLiteral(" AND month(cdate([DDatum])) ");
} // namespace

QString listStatement() {
    return QStringLiteral("SELECT * FROM tbBuchungen WHERE Buchen = '1' AND Eingang = '1' OR "
                          "Ausgang = '1' ORDER BY ID Desc");
}

QStringList periodEntries() {
    return {QStringLiteral("Voriges Jahr"),
            QStringLiteral("Dieses Jahr"),
            QStringLiteral("04.Quartal vorigen Jahres"),
            QStringLiteral("01.Quartal dieses Jahres"),
            QStringLiteral("02.Quartal dieses Jahres"),
            QStringLiteral("03.Quartal dieses Jahres"),
            QStringLiteral("04.Quartal dieses Jahres")};
}

std::optional<QString> periodStatement(const QString& entry, int currentYear) {
    const int index = periodEntries().indexOf(entry);
    if (index < 0)
        return std::nullopt;
    // Entries 0 and 2 use currentYear - 1. With currentYear Y, entry 2 yields Year([DDatum]) = Y-1
    // plus month >= 10.
    const bool previousYear = index == 0 || index == 2;
    QString sql = QStringLiteral("SELECT * FROM tbBuchungen WHERE Year([DDatum]) = ") +
                  QString::number(previousYear ? currentYear - 1 : currentYear);
    // Entries 0 and 1 fall to the default branch and cover the whole year.
    switch (index) {
    case 2:
        sql += kMonth + QStringLiteral(">= 10");
        break;
    case 3:
        sql += kMonth + QStringLiteral("<= 3");
        break;
    case 4:
        sql += kMonth + QStringLiteral(">= 4") + kMonth + QStringLiteral("<= 6");
        break;
    case 5:
        sql += kMonth + QStringLiteral(">= 7") + kMonth + QStringLiteral("<= 9");
        break;
    case 6:
        sql += kMonth + QStringLiteral(">= 10") + kMonth + QStringLiteral("<= 12");
        break;
    default:
        break;
    }
    return sql;
}

Totals computeTotals(clsDatabase& db, const QString& statement) {
    Totals t;
    // Each row is read once and only its sums are kept, so a year of any size needs no more
    // memory than a day.
    auto rows = db.cursor(statement);
    if (!rows) {
        t.failed = true;
        return t;
    }
    const int incomeColumn = rows->columnIndex(QStringLiteral("Eingang"));
    const int expenseColumn = rows->columnIndex(QStringLiteral("Ausgang"));
    const int amountColumn = rows->columnIndex(QStringLiteral("Betrag"));
    bool unreadable = false;
    while (rows->next()) {
        const bool income = rows->equals(incomeColumn, "1");
        // Eingang wins when both flags are "1", so such a row counts once, as income. A row with
        // neither flag is skipped.
        const bool expense = !income && rows->equals(expenseColumn, "1");
        if (!income && !expense)
            continue;
        const auto amount = Money::fromUtf8(rows->bytes(amountColumn));
        // A bad amount does not end the loop, so the cursor is still read to its end and its own
        // failure is checked first.
        if (!amount) {
            unreadable = true;
            continue;
        }
        (income ? t.income : t.expense) += *amount;
    }
    if (rows->failed()) {
        t.failed = true;
        // A cursor failure also clears the partial sums. An unreadable amount, further down,
        // leaves them as they are.
        t.income = t.expense = Money();
        return t;
    }
    // hasRows comes from the cursor's row count, not from how many rows were summed.
    t.hasRows = rows->rowsRead() > 0;
    // A row that could not be read would make every figure wrong: show none.
    if (unreadable) {
        t.failed = true;
        return t;
    }
    if (!t.hasRows)
        return t;
    t.incomeText = t.income.format00();
    t.expenseText = t.expense.format00();
    // For example, income 100 and expense 130 give a difference text of -30.
    t.differenceText = (t.income - t.expense).format00();
    return t;
}

} // namespace IncomeExpense
