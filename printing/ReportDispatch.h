#pragma once

#include <QString>
#include <QStringList>

class PrintTarget;

// From the print dialog's choice to a report run, without widgets: used by frmPrint and by
// belvix-cli.
namespace ReportDispatch {

// The six period entries of the print dialog, in their order.
QStringList periodEntries();
// "1" to "6" for an entry, compared exactly (case and blanks count); empty for any other text.
QString periodCode(const QString& entryText);

// Report code "US", "EA", "AB" or "AK", period code, preview flag "1"/"0". Creates the
// report, runs it on the target and returns its result; false when nothing ran.
bool run(const QString& report, const QString& Quartal, const QString& DV, PrintTarget& target);

} // namespace ReportDispatch
