/*
 * Prints the one-page VAT report for a period. PrintUS picks the surface, builds the income
 * condition and derives the expense condition from it, then runs the income section (heading and
 * left column) and the expense section (right column, difference, verdict, footer, end of
 * document) in that order. SummeUSt and SummeVSt are filled by addShares; DruckeVorsteuer uses
 * SummeUSt for the difference, so the income section must run first.
 */
#include "printing/clsPrintUS.h"

#include "core/Dialogs.h"
#include "core/Recordset.h"
#include "printing/PrintSurface.h"
#include "printing/ReportFormat.h"

namespace {

struct Period {
    QString condition; // ends with the flag test of the income query
    QString words;
};

// The expense query is the income query with its flag test changed.
QString expenseCondition(const QString& incomeCondition) {
    // First the double space before the flag test of the previous-month condition is made single,
    // then the flag is swapped. Example: " AND Month([DDatum]) = 2  AND Eingang = '1'" becomes "
    // AND Month([DDatum]) = 2 AND Ausgang = '1'".
    QString c = incomeCondition;
    c.replace(QStringLiteral("  AND Eingang = '1'"), QStringLiteral(" AND Eingang = '1'"));
    c.replace(QStringLiteral("Eingang = '1'"), QStringLiteral("Ausgang = '1'"));
    return c;
}

void failureMessage(const QString& text) {
    dialogs().message(MsgIcon::Exclamation, QStringLiteral("Error"), text);
}

} // namespace

bool clsPrintUS::PrintUS(const QString& Quartal, const QString& DV) {
    // The surface and the preview flag are set before the period code is checked; DruckeVorsteuer
    // reads m_preview when it ends the document.
    chooseSurface(DV);
    m_preview = isPreview(DV);
    const QString Y = currentYear();
    Period p;
    const int q = Quartal.size() == 1 ? Quartal.at(0).digitValue() : -1;
    const QString quarterMonths[] = {
        QStringLiteral(" AND month(cdate([DDatum])) <= 3"),
        QStringLiteral(" AND month(cdate([DDatum])) > 3 AND month(cdate([DDatum])) <= 6"),
        QStringLiteral(" AND month(cdate([DDatum])) > 6 AND month(cdate([DDatum])) <= 9"),
        QStringLiteral(" AND month(cdate([DDatum])) > 9 AND month(cdate([DDatum])) <= 12")};
    if (q >= 1 && q <= 4) {
        // Example: q = 2 picks the second entry, months 4 to 6, followed by the income flag test.
        p = {quarterMonths[q - 1] + QStringLiteral(" AND Eingang = '1'"),
             QStringLiteral("für das %1.Quartal").arg(q)};
    } else if (q == 5) {
        p = {QStringLiteral(" AND Eingang = '1'"), QStringLiteral("für das Jahr ") + Y};
    } else if (q == 6) {
        // The month before the current one, compared with Month([DDatum]) within the year Y.
        p = {QStringLiteral(" AND Month([DDatum]) = ") + QString::number(currentMonth() - 1) +
                 QStringLiteral("  AND Eingang = '1'"),
             QStringLiteral("für das Jahr ") + Y};
    } else {
        return false;
    }
    const QString select = QStringLiteral("SELECT * FROM tbBuchungen WHERE Year([DDatum]) = ") + Y;

    // A section that cannot read its rows ends the report: its page would show a wrong
    // result, so on paper nothing is handed on.
    fetch(select + p.condition);
    if (!DruckeUmsatzsteuer(p.words))
        return false;
    fetch(select + expenseCondition(p.condition));
    return DruckeVorsteuer(p.words);
}

bool clsPrintUS::DruckeÜberschrift(const QString& Text) {
    PrintSurface& s = surface();
    // An empty put tests the surface first; if it fails, the heading is skipped, a message is
    // shown and false is returned.
    bool ok = put(QString());
    s.setFontName(QStringLiteral("Arial"));
    PosX = 15;
    PosY = 10;
    if (ok) {
        s.setFontBold(true);
        s.setFontSize(10);
        s.setFontUnderline(true);
        moveTo(15, 10);
        ok = put(Text + ReportFormat::printedOn());
    }
    if (!ok) {
        failureMessage(QStringLiteral("Fehler in Funktion DruckeÜberschrift. ") + s.errorText());
        return false;
    }
    s.setFontBold(false);
    s.setFontSize(10);
    s.setFontUnderline(false);
    PosX = 15;
    PosY += 15;
    return true;
}

bool clsPrintUS::addShares(Money& sum) {
    // Walks every row from the first; the first unreadable amount or rate stops with a message,
    // and the shares already added stay in sum.
    for (m_rs->MoveFirst(); !m_rs->Eof(); m_rs->MoveNext()) {
        const QString gross = m_rs->text(QStringLiteral("Betrag"));
        const QString rate = m_rs->text(QStringLiteral("MWST_Satz"));
        const auto g = Money::fromText(gross);
        const auto r = Money::fromText(rate);
        if (!g || !r) {
            failureMessage(QStringLiteral("Fehler aufgetreten: Die Buchung %1 hat keinen "
                                          "lesbaren Betrag (\"%2\") oder Steuersatz (\"%3\").")
                               .arg(m_rs->text(QStringLiteral("ID")), gross, rate));
            return false;
        }
        sum += MwstAnteil(*g, *r);
    }
    return true;
}

bool clsPrintUS::DruckeUmsatzsteuer(const QString& Text) {
    PrintSurface& s = surface();
    DruckeÜberschrift(QStringLiteral("Umsatzsteuer ") + Text);
    s.setFontUnderline(true);
    moveTo(15, 25);
    put(QStringLiteral("Eingenommene Umsatzsteuer :"));
    s.setFontUnderline(false);
    PosY += 10;
    if (!m_rs)
        return false;
    // With no income rows an info message is shown and the total prints the sum unchanged.
    if (m_rs->RecordCount() == 0)
        dialogs().message(MsgIcon::Information, QStringLiteral("Info"),
                          QStringLiteral("Keine Einnahmen gefunden."));
    else if (!addShares(SummeUSt))
        return false;
    moveTo(15, 35);
    put(QStringLiteral("Insgesamt ") + SummeUSt.formatGrouped() + QStringLiteral(" Euro"));
    put(QString());
    return true;
}

bool clsPrintUS::DruckeVorsteuer(const QString&) {
    PrintSurface& s = surface();
    s.setFontUnderline(true);
    // The expense column sits at x 80 on the same heading line as the income column at x 15.
    moveTo(80, 25);
    put(QStringLiteral("Bezahlte Vorsteuer :"));
    s.setFontUnderline(false);
    if (!m_rs)
        return false;
    if (m_rs->RecordCount() == 0)
        dialogs().message(MsgIcon::Information, QStringLiteral("Info"),
                          QStringLiteral("Keine Ausgaben gefunden."));
    else if (!addShares(SummeVSt))
        return false;
    moveTo(80, PosY);
    put(QStringLiteral("Insgesamt ") + SummeVSt.formatGrouped() + QStringLiteral(" Euro"));
    put(QString());

    PosX = 40;
    PosY += 15;
    s.setFontUnderline(true);
    moveTo(40, PosY);
    put(QStringLiteral("Differenzbetrag Umsatzsteuer/Vorsteuer :"));
    s.setFontUnderline(false);
    PosY += 10;
    moveTo(40, PosY);
    const Money difference = SummeUSt - SummeVSt;
    put(QStringLiteral("Insgesamt ") + ReportFormat::plainAmount(difference) +
        QStringLiteral(" Euro"));
    PosX = 15;
    PosY += 20;
    moveTo(15, PosY);
    // A difference of zero or less is a refund, printed as a positive amount: USt 190 and VSt 250
    // give -60, so 60 is shown as refunded.
    if (difference <= Money()) {
        put(QStringLiteral("Sie bekommen vom Finanzamt ") + ReportFormat::plainAmount(-difference) +
            QStringLiteral(" Euro zurück erstattet."));
    } else {
        put(QStringLiteral("Sie müssen an das Finanzamt ") + ReportFormat::plainAmount(difference) +
            QStringLiteral(" Euro abführen. Sie haben allerdings die Möglichkeit, dass Sie "));
        // The payment text runs over two lines, 8 units apart.
        PosY += 8;
        moveTo(15, PosY);
        put(QStringLiteral("irgendwelche Anschaffungen mit Rechnung tätigen. Dies kann sich im "
                           "Einzelfall für Sie lohnen."));
    }
    PosX = 50;
    // The footer always goes to the same fixed spot near the foot of the page.
    PosY = 265;
    moveTo(PosX, PosY);
    put(ReportFormat::footer());
    // The preview has no document to end; on paper the page must have been handed on.
    if (!s.endDoc() && !m_preview) {
        failureMessage(QStringLiteral("Fehler aufgetreten: ") + s.errorText());
        return false;
    }
    return true;
}
