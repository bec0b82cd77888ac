/*
 * Maps the print dialog's period text to a code, and a report code to one of four report classes.
 * Each report runs on a temporary object that lives only for the call.
 */
#include "printing/ReportDispatch.h"

#include "printing/clsPrintAB.h"
#include "printing/clsPrintAK.h"
#include "printing/clsPrintEA.h"
#include "printing/clsPrintUS.h"

namespace ReportDispatch {

QStringList periodEntries() {
    return {QStringLiteral("01.Quartal diesen Jahres"),
            QStringLiteral("02.Quartal diesen Jahres"),
            QStringLiteral("03.Quartal diesen Jahres"),
            QStringLiteral("04.Quartal diesen Jahres"),
            QStringLiteral("Dieses Jahr"),
            QStringLiteral("Letzten Monat")};
}

QString periodCode(const QString& entryText) {
    const qsizetype at = periodEntries().indexOf(entryText);
    // The code is the entry's place counted from 1: "Dieses Jahr", fifth in the list, gives "5".
    return at < 0 ? QString() : QString::number(at + 1);
}

bool run(const QString& report, const QString& Quartal, const QString& DV, PrintTarget& target) {
    // An unknown report code also yields false further down, without creating any report.
    if (report.isEmpty() && Quartal.isEmpty())
        return false;
    if (report == QLatin1String("US"))
        return clsPrintUS(target).PrintUS(Quartal, DV);
    if (report == QLatin1String("EA"))
        return clsPrintEA(target).PrintEA(Quartal, DV);
    if (report == QLatin1String("AB"))
        return clsPrintAB(target).PrintAB(Quartal, DV);
    if (report == QLatin1String("AK"))
        return clsPrintAK(target).PrintAK(Quartal, DV);
    return false;
}

} // namespace ReportDispatch
