/*
 * Turns the rows of a booking query into grid rows and puts them into a FlexGrid. einrichten
 * prepares an empty grid. lesen reads the query once into a GridRows buffer without touching any
 * grid. zeigen then hands that buffer to the grid and sets the column widths, so reading and
 * showing can happen at different times. Amounts that already have the stored shape are copied
 * unchanged; others are parsed and reformatted, and the voucher column gets a "#" in front.
 * zeilenText reads a shown row back as one text.
 */
#include "bookings/BookingGridRow.h"

#include "core/Money.h"
#include "core/QueryCursor.h"
#include "mainwindow/FlexGrid.h"

#include <array>

namespace {
const QColor rot(255, 0, 0);   // 0x000000FF
const QColor gruen(0, 255, 0); // 0x0000FF00

// True when the stored amount text is already what "0.00" makes of it: a minus sign only
// before a non-zero amount, whole digits without leading zero, a comma, two decimals. The
// amounts the program writes all are; they go into the grid as they are.
bool schonFormatiert(QByteArrayView t) {
    // Traced: "12,50" and "0,00" pass. "012,50" fails on the leading zero, "1.234,56" and "-3,5"
    // on the length after their whole digits, and "-0,00" at the last line.
    qsizetype i = 0;
    const bool minus = !t.isEmpty() && t[0] == '-';
    if (minus)
        ++i;
    const qsizetype ganz = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i;
    const qsizetype stellen = i - ganz;
    // No digits at all, as in "", "-" or ",50", is not the shape.
    if (stellen == 0 || (stellen > 1 && t[ganz] == '0'))
        return false;
    // The length test comes first, so t[i], t[i + 1] and t[i + 2] are read only once they exist.
    if (t.size() != i + 3 || t[i] != ',' || t[i + 1] < '0' || t[i + 1] > '9' || t[i + 2] < '0' ||
        t[i + 2] > '9')
        return false;
    return !(minus && stellen == 1 && t[ganz] == '0' && t[i + 1] == '0' && t[i + 2] == '0');
}

// Columns 3 and 6 get no width here and keep what the grid already has.
void spaltenbreiten(FlexGrid& grid, int vermerkSpaltenbreite) {
    grid.setColWidth(0, 600);
    grid.setColWidth(1, 1000);
    grid.setColWidth(2, vermerkSpaltenbreite);
    grid.setColWidth(4, 600);
    grid.setColWidth(5, 600);
    grid.setColWidth(7, 600);
    grid.setColWidth(8, 550);
}
} // namespace

void BookingGridRow::einrichten(FlexGrid& grid) {
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setCols(spalten);
    grid.setRows(1);
}

GridRows BookingGridRow::lesen(QueryCursor& rows, bool markieren, bool& betraegeOk) {
    // Column indexes once per query, not a name lookup per cell.
    const std::array<int, 9> feld = {
        rows.columnIndex(QStringLiteral("ID")),
        rows.columnIndex(QStringLiteral("DDatum")),
        rows.columnIndex(QStringLiteral("Bemerkungen")),
        rows.columnIndex(QStringLiteral("Betrag")),
        rows.columnIndex(QStringLiteral("KontoEingang")),
        rows.columnIndex(QStringLiteral("KontoAusgang")),
        rows.columnIndex(QStringLiteral("BON_Nr")),
        rows.columnIndex(QStringLiteral("Buchen")),
        rows.columnIndex(QStringLiteral("MWST_Satz")),
    };
    const int eingang = rows.columnIndex(QStringLiteral("Eingang"));
    const int ausgang = rows.columnIndex(QStringLiteral("Ausgang"));

    GridRows zeilen(spalten);
    int r = 0;
    for (; rows.next(); ++r) {
        zeilen.appendRow();
        for (int c = 0; c < spalten; ++c) {
            // feld lists the query columns in grid order, so c picks both the grid column and its
            // source.
            const QByteArrayView text = rows.bytes(feld[size_t(c)]);
            if (c == 3 && !schonFormatiert(text)) {
                if (const auto betrag = Money::fromUtf8(text)) {
                    zeilen.appendCell(betrag->format00().toUtf8());
                } else {
                    // Nothing here sets betraegeOk back to true. The caller starts it true, and
                    // one bad amount anywhere in the query leaves it false.
                    betraegeOk = false;
                    zeilen.appendCell(text);
                }
            } else if (c == 6) {
                zeilen.appendCell('#', text);
            } else {
                zeilen.appendCell(text);
            }
        }
        if (markieren) {
            zeilen.setBold(r, 0, true);
            if (rows.equals(ausgang, "1"))
                zeilen.setBack(r, 0, rot);
            // This test runs after the expense test, so a row flagged both ways ends green.
            if (rows.equals(eingang, "1"))
                zeilen.setBack(r, 0, gruen);
        }
    }
    zeilen.finish();
    return zeilen;
}

void BookingGridRow::zeigen(FlexGrid& grid, GridRows&& zeilen, int vermerkSpaltenbreite) {
    // zeilen is moved in and not used after this call.
    grid.takeRows(std::move(zeilen));
    spaltenbreiten(grid, vermerkSpaltenbreite);
}

QString BookingGridRow::zeilenText(const FlexGrid& grid, int row) {
    QString text;
    for (int c = 0; c < grid.cols(); ++c)
        text += QStringLiteral(" *** ") + grid.textMatrix(row, c);
    return text;
}
