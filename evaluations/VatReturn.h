#pragma once

#include "core/Money.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class clsDatabase;

// The VAT return without widgets: the two statements of a year, quarter or month, the sums of
// the VAT shares and the texts of the result boxes and the result sentence. Used by the panel
// and by belvix-cli.
namespace VatReturn {

struct Statements {
    QString collected; // VAT contained in the income bookings
    QString paid;      // input tax contained in the expense bookings
};

// The entries of the year/quarter list and of the month list, in their order.
QStringList periodEntries();
QStringList monthEntries();

// The statements of a year/quarter entry or of a month entry ("01" to "12"); no value for a
// text that is no entry.
std::optional<Statements> periodStatements(const QString& entry, int currentYear);
std::optional<Statements> monthStatements(const QString& entry, int currentYear);

// The caption of the result label before a period is chosen.
QString initialInfoText();

struct Result {
    bool failed = false; // a statement could not be run or a row could not be read
    Money collected;
    Money paid;
    // Texts of txtUSTE, txtUSTA (empty when their statement returned no row), txtUSTD and
    // the sentence. After a failure all three boxes are empty and the sentence is the
    // initial caption, so no wrong figure is shown as the result.
    QString collectedText;
    QString paidText;
    QString differenceText;
    QString infoText;
};

Result compute(clsDatabase& db, const Statements& statements);

// Steps once through the rows of one of the statements above, handing each row's gross amount
// and rate to `visit`. `ok` is false when the statement could not be run or a row held no
// number (that row is skipped); `rows` counts the rows read.
struct RowWalk {
    bool ok = true;
    qint64 rows = 0;
};
RowWalk forEachAmountAndRate(clsDatabase& db, const QString& sql,
                             const std::function<void(Money gross, Money rate)>& visit);

// The sentence for the text of txtUSTD.
QString infoSentence(const QString& differenceText);

} // namespace VatReturn
