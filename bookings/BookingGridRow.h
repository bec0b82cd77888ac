#pragma once

#include "mainwindow/GridRows.h"

#include <QString>

class FlexGrid;
class QueryCursor;

// The booking grid row shared by the overview and the search grid: nine text columns
// (ID, date, memo, amount, booking account, financial account, "#" + voucher, post flag,
// rate), no heading row.
namespace BookingGridRow {

constexpr int spalten = 9;
constexpr int vermerkBreite = 2750;      // memo column of the full lists
constexpr int vermerkBreiteSuche = 3000; // memo column of the search results

// A fresh booking grid: 9 columns, no fixed rows or columns, one empty row.
void einrichten(FlexGrid& grid);

// The rows of a query read once, front to back, as booking grid rows, in their order.
// `markieren`: bold ID cells, red for an expense, green for an income (tested second); the
// amount as "0.00" (the stored text where it is no number). `betraegeOk` becomes false when a
// stored amount is no number. On a failure of the cursor the rows read so far come back; the caller
// tests rows.failed().
GridRows lesen(QueryCursor& rows, bool markieren, bool& betraegeOk);

// Shows rows made by lesen in the grid, with the column widths of the booking grid row.
void zeigen(FlexGrid& grid, GridRows&& zeilen, int vermerkSpaltenbreite);

// The text of one grid row for the selection field: " *** " before each of the nine cells.
QString zeilenText(const FlexGrid& grid, int row);

} // namespace BookingGridRow
