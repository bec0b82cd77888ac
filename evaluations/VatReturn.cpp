/*
 * Builds the two SELECT statements of a VAT period, runs each through forEachAmountAndRate and
 * turns the sums into the texts of the result boxes and the result sentence. periodStatements and
 * monthStatements first build the income statement, then derive the expense statement from it by
 * swapping its last flag name. compute sums the VAT share of every row of both statements and
 * reports paid minus collected. A failed statement, an unreadable row or an overflowing sum makes
 * compute return empty boxes and the initial caption.
 */
#include "evaluations/VatReturn.h"

#include "core/SqlQuote.h"
#include "core/clsDatabase.h"
#include "evaluations/IncomeExpense.h"

namespace VatReturn {

namespace {

// The text ends with "= ", so each caller appends the year number directly after it.
const QString kSelect =
    QStringLiteral("SELECT Betrag, Eingang, Ausgang, MWST_Satz FROM tbBuchungen WHERE "
                   "Year([DDatum]) = ");

// The input-tax statement is the collected-VAT one with its last flag name changed.
QString paidFromCollected(const QString& collected) {
    QString paid = collected;
    // Every statement built here ends with the condition Eingang = '1'. The last match is
    // therefore that condition and not the column in the select list. Both words have seven
    // characters, so the replacement keeps the length.
    const int at = paid.lastIndexOf(QLatin1String("Eingang"));
    paid.replace(at, 7, QStringLiteral("Ausgang"));
    return paid;
}

// Adds up the VAT shares of a statement's rows, reading each row once; no value when the
// statement has no row.
std::optional<Money> sumShares(clsDatabase& db, const QString& sql, bool& failed) {
    Money total;
    const RowWalk walk = forEachAmountAndRate(
        db, sql, [&total](Money gross, Money rate) { total += MwstAnteil(gross, rate); });
    // failed is only ever set here, never cleared, so one flag collects the errors of both
    // statements that compute runs.
    if (!walk.ok)
        failed = true;
    // rows also counts unreadable rows that were skipped. A statement without any row gives no
    // value, and its box stays empty instead of showing a sum.
    if (walk.rows < 1)
        return std::nullopt;
    // A sum beyond the range of Money is no figure to report (nor to build a sentence on).
    if (total.isOverflow())
        failed = true;
    return total;
}

} // namespace

// Both column indexes are looked up once before the walk. An unreadable amount or rate marks the
// walk not ok, but the loop goes on to the next row.
RowWalk forEachAmountAndRate(clsDatabase& db, const QString& sql,
                             const std::function<void(Money gross, Money rate)>& visit) {
    RowWalk walk;
    auto rows = db.cursor(sql);
    if (!rows) {
        walk.ok = false;
        return walk;
    }
    const int amountColumn = rows->columnIndex(QStringLiteral("Betrag"));
    const int rateColumn = rows->columnIndex(QStringLiteral("MWST_Satz"));
    while (rows->next()) {
        const auto gross = Money::fromUtf8(rows->bytes(amountColumn));
        const auto rate = Money::fromUtf8(rows->bytes(rateColumn));
        if (!gross || !rate) {
            walk.ok = false;
            continue;
        }
        visit(*gross, *rate);
    }
    // rowsRead is taken after the loop, so it includes every row that was stepped over.
    walk.rows = rows->rowsRead();
    // The cursor can also fail in the middle of the walk, after some rows were already handed to
    // visit.
    if (rows->failed())
        walk.ok = false;
    return walk;
}

QStringList periodEntries() {
    return IncomeExpense::periodEntries();
}

QStringList monthEntries() {
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    return months;
}

std::optional<Statements> periodStatements(const QString& entry, int currentYear) {
    static const QString pieces[] = {
        QStringLiteral(" AND MWST_Satz <> '0' And Eingang = '1'"),
        QStringLiteral(" AND MWST_Satz > '0' And Eingang = '1'"),
        QStringLiteral(" AND month(cdate([DDatum])) >= '10' AND MWST_Satz > '0' AND Eingang = '1'"),
        QStringLiteral(" AND month(cdate([DDatum])) <= '3' AND MWST_Satz > '0' AND Eingang = '1'"),
        QStringLiteral(" AND month(cdate([DDatum])) > '3' AND month(cdate([DDatum])) <= '6' AND "
                       "MWST_Satz > '0' AND Eingang = '1'"),
        QStringLiteral(" AND month(cdate([DDatum])) > '6' AND month(cdate([DDatum])) <= '9' AND "
                       "MWST_Satz > '0' AND Eingang = '1'"),
        QStringLiteral(" AND month(cdate([DDatum])) > '9' AND month(cdate([DDatum])) <= '12' AND "
                       "MWST_Satz > '0' AND Eingang = '1'"),
    };
    // pieces follows the order of periodEntries, so the entry's position selects its condition.
    // Any text that is not an entry gives no statement.
    const int index = periodEntries().indexOf(entry);
    if (index < 0)
        return std::nullopt;
    // Entries 0 and 2 read the year before currentYear. For entry 2 the statement asks for that
    // earlier year and its months 10 to 12.
    const bool previousYear = index == 0 || index == 2;
    Statements s;
    s.collected =
        kSelect + QString::number(previousYear ? currentYear - 1 : currentYear) + pieces[index];
    s.paid = paidFromCollected(s.collected);
    return s;
}

std::optional<Statements> monthStatements(const QString& entry, int currentYear) {
    // Only the fixed entries get here, so the month number pasted bare is always 1 to 12.
    if (!SqlQuote::isOneOf(entry, monthEntries()))
        return std::nullopt;
    Statements s;
    // entry.toInt() turns "03" into 3, and the month is compared as a bare number. The period
    // pieces compare it with quoted text instead.
    s.collected =
        kSelect + QString::number(currentYear) + QStringLiteral(" AND month(cdate([DDatum])) = ") +
        QString::number(entry.toInt()) + QStringLiteral(" AND MWST_Satz > '0' AND Eingang = '1'");
    s.paid = paidFromCollected(s.collected);
    return s;
}

QString initialInfoText() {
    return QStringLiteral("Info-Text:");
}

QString infoSentence(const QString& differenceText) {
    // The difference is paid minus collected, so a minus sign means more VAT was collected than
    // paid and the amount is owed. mid(1) drops the first character, which is taken to be the
    // sign. For example, "-5" becomes "Das Finanzamt bekommt von Ihnen 5 Euro."
    if (differenceText.contains(QLatin1Char('-')))
        return QStringLiteral("Das Finanzamt bekommt von Ihnen ") + differenceText.mid(1) +
               QStringLiteral(" Euro.");
    return QStringLiteral("Sie bekommen vom Finanzamt ") + differenceText +
           QStringLiteral(" Euro zurückerstattet.");
}

Result compute(clsDatabase& db, const Statements& statements) {
    Result r;
    const auto collected = sumShares(db, statements.collected, r.failed);
    // Both statements run even when the first one fails, so a failure of either one shows up in
    // r.failed.
    const auto paid = sumShares(db, statements.paid, r.failed);
    if (r.failed) {
        r.infoText = initialInfoText();
        return r;
    }
    if (collected) {
        r.collected = *collected;
        r.collectedText = r.collected.format00();
    }
    if (paid) {
        r.paid = *paid;
        r.paidText = r.paid.format00();
    }
    // A statement without rows leaves its Money at its default and still enters the difference.
    // For example, collected 19 and paid 5 give -14, and the sentence then says 14 is owed.
    r.differenceText = (r.paid - r.collected).format00();
    r.infoText = infoSentence(r.differenceText);
    return r;
}

} // namespace VatReturn
