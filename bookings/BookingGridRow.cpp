#include "bookings/BookingGridRow.h"

#include "core/Money.h"
#include "core/Recordset.h"
#include "mainwindow/FlexGrid.h"

#include <array>

namespace {
const QColor rot(255, 0, 0);   // 0x000000FF
const QColor gruen(0, 255, 0); // 0x0000FF00
} // namespace

void BookingGridRow::einrichten(FlexGrid& grid) {
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setCols(spalten);
    grid.setRows(1);
}

bool BookingGridRow::schreiben(FlexGrid& grid, Recordset& rs, bool markieren,
                               int vermerkSpaltenbreite) {
    // Column indexes once, not a name lookup per cell: the full list may hold a whole
    // business's years of bookings.
    const std::array<int, 9> feld = {
        rs.columnIndex(QStringLiteral("ID")),
        rs.columnIndex(QStringLiteral("DDatum")),
        rs.columnIndex(QStringLiteral("Bemerkungen")),
        rs.columnIndex(QStringLiteral("Betrag")),
        rs.columnIndex(QStringLiteral("KontoEingang")),
        rs.columnIndex(QStringLiteral("KontoAusgang")),
        rs.columnIndex(QStringLiteral("BON_Nr")),
        rs.columnIndex(QStringLiteral("Buchen")),
        rs.columnIndex(QStringLiteral("MWST_Satz")),
    };
    const int eingang = rs.columnIndex(QStringLiteral("Eingang"));
    const int ausgang = rs.columnIndex(QStringLiteral("Ausgang"));
    auto wert = [&rs](int col) { return col < 0 ? QString() : rs.value(col).toString(); };

    bool ok = true;
    grid.setRedraw(false);
    grid.clearAll();
    grid.setCols(spalten);
    grid.setRows(rs.RecordCount());
    const QString eins = QStringLiteral("1");
    for (int r = 0; !rs.Eof(); ++r, rs.MoveNext()) {
        for (int c = 0; c < spalten; ++c) {
            QString text = wert(feld[size_t(c)]);
            if (c == 3) {
                if (const auto betrag = Money::fromText(text))
                    text = betrag->format00();
                else
                    ok = false;
            } else if (c == 6) {
                text.prepend(QLatin1Char('#'));
            }
            grid.setTextMatrix(r, c, text);
        }
        if (markieren) {
            grid.setCellBold(r, 0, true);
            if (wert(ausgang) == eins)
                grid.setCellBackColor(r, 0, rot);
            if (wert(eingang) == eins)
                grid.setCellBackColor(r, 0, gruen);
        }
    }
    grid.setColWidth(0, 600);
    grid.setColWidth(1, 1000);
    grid.setColWidth(2, vermerkSpaltenbreite);
    grid.setColWidth(4, 600);
    grid.setColWidth(5, 600);
    grid.setColWidth(7, 600);
    grid.setColWidth(8, 550);
    grid.setRedraw(true);
    return ok;
}

QString BookingGridRow::zeilenText(const FlexGrid& grid, int row) {
    QString text;
    for (int c = 0; c < grid.cols(); ++c)
        text += QStringLiteral(" *** ") + grid.textMatrix(row, c);
    return text;
}
