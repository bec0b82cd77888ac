#pragma once

#include <QString>

class FlexGrid;
class Recordset;

// The booking grid row shared by the overview and the search grid: nine text columns
// (ID, date, memo, amount, booking account, financial account, "#" + voucher, post flag,
// rate), no heading row.
namespace BookingGridRow {

constexpr int spalten = 9;
constexpr int vermerkBreite = 2750;      // memo column of the full lists
constexpr int vermerkBreiteSuche = 3000; // memo column of the search results

// A fresh booking grid: 9 columns, no fixed rows or columns, one empty row.
void einrichten(FlexGrid& grid);

// Empties every cell, sets the row count to the rows of `rs` and writes them from the
// current row on, in their order. `markieren`: bold ID cells, red for an expense, green for
// an income (tested second). False when a stored amount is no number (its cell then shows
// the stored text).
bool schreiben(FlexGrid& grid, Recordset& rs, bool markieren, int vermerkSpaltenbreite);

// The text of one grid row for the selection field: " *** " before each of the nine cells.
QString zeilenText(const FlexGrid& grid, int row);

} // namespace BookingGridRow
