/*
 * Draws a list report on the surface its target chose: a bold, underlined heading with the print
 * date and the column titles, then one line per query row through the subclass's printRow, then
 * totals and the footer. Every drawing step goes through must, which turns a refused text into a
 * thrown Failure. DruckeListe catches it and returns false, so a failure anywhere ends the report
 * at that point. A missing query result or a read that broke off ends the report the same way.
 */
#include "printing/ListReport.h"

#include "core/Dialogs.h"
#include "core/QueryCursor.h"
#include "printing/PrintSurface.h"
#include "printing/ReportFormat.h"

namespace {
// In millimetres from the page top. The heading leaves PosY at 30 and each row adds 7, so the 33rd
// row lands at 261 and is the first to exceed this.
constexpr int kLastRowTop = 260; // a row below this ends the page
}

void ListReport::must(bool ok) {
    if (!ok)
        throw Failure{surface().errorText()};
}

// The position moves only after the text and only for a positive width, so a last column (width 0)
// leaves PosX where that cell began.
void ListReport::cell(const QString& text, int width) {
    must(put(text));
    if (width > 0) {
        PosX += width;
        moveTo(PosX, PosY);
    }
}

bool ListReport::DruckeÜberschrift(const QString& Text) {
    try {
        PrintSurface& s = surface();
        s.setFontBold(true);
        s.setFontSize(titleSize());
        s.setFontUnderline(true);
        moveTo(PosX, PosY);
        must(put(Text + ReportFormat::printedOn()));
        s.setFontBold(false);
        s.setFontSize(10);
        // The column titles go 10 mm below the heading and stay underlined; underline is switched
        // off only after them.
        PosY += 10;
        moveTo(PosX, PosY);
        const QList<Column> titles = columns();
        for (qsizetype i = 0; i < titles.size(); ++i)
            cell(titles[i].title, i + 1 < titles.size() ? titles[i].width : 0);
        s.setFontUnderline(false);
        PosX = 15;
        PosY += 5;
        return true;
    } catch (const Failure&) {
        return false;
    }
}

// The first request for a name asks the cursor for its index and keeps it, and later rows reuse
// it, so one ReportRow must live across the whole row loop.
QString ReportRow::text(const QString& column) const {
    auto at = m_columns.constFind(column);
    if (at == m_columns.cend())
        at = m_columns.insert(column, m_rows.columnIndex(column));
    return m_rows.text(*at);
}

bool ListReport::DruckeListe(const QString& Text, const QString& DV) {
    // The query runs before anything is drawn, so that its failure is said first.
    const std::unique_ptr<QueryCursor> rows = openRows();
    chooseSurface(DV);
    // Only "0" counts as paper here: page breaks, endDoc and the failure message all depend on it.
    const bool onPaper = DV == QLatin1String("0");
    try {
        must(openPage());
        PosX = 15;
        PosY = 15;
        // A failed heading shows a message in preview and on paper alike, but the list still goes
        // on.
        if (!DruckeÜberschrift(Text))
            dialogs().message(MsgIcon::Exclamation, QStringLiteral("Error"),
                              QStringLiteral("Fehler beim Drucken der Überschrift."));
        if (!rows)
            throw Failure{QStringLiteral("Die Abfrage hat keine Daten geliefert.")};
        // Any number of rows: the rows are walked, not counted into a small number.
        const ReportRow row(*rows);
        while (rows->next()) {
            addToSums(row);
            PosY += 7;
            moveTo(PosX, PosY);
            printRow(row);
            surface().setForeColor(black);
            if (PosY > kLastRowTop && onPaper) {
                must(surface().newPage());
                PosY = 15;
                PosX = 15;
                DruckeÜberschrift(Text);
            }
            PosX = 15;
        }
        // A read that broke off half way is no complete list (the data store has said why).
        if (rows->failed())
            throw Failure{QStringLiteral("Die Abfrage konnte nicht zu Ende gelesen werden.")};
        // Totals start 10 mm below the last row; the footer then starts at 50 mm on whatever line
        // printTotals left in PosY.
        PosY += 10;
        printTotals();
        moveTo(50, PosY);
        must(put(ReportFormat::footer()));
        if (onPaper)
            must(surface().endDoc());
        return true;
    } catch (const Failure& failure) {
        if (onPaper)
            dialogs().message(MsgIcon::Exclamation, QStringLiteral("Error"),
                              QStringLiteral("Fehler im Modul %1. ").arg(className()) +
                                  failure.description);
        return false;
    }
}
