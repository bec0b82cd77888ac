#pragma once

#include <QByteArrayView>
#include <optional>

struct sqlite3;

// The functions the statement texts use, registered on each connection:
//   Year(x), Month(x)  year and month of a date; a date text is first read as CDate does
//   CDate(x)           a German date text (day.month.year) as a date value
//   CDbl(x), CLng(x)   the number value of x (CLng rounds half to even, like the old engine)
//   Instr(start, s, t) 1-based position of t in s from start on, 0 when absent; ignores case
//   Date()             today (from Clock, so tests can fix it)
// A date value is its serial day number: whole days since 30.12.1899, an INTEGER. So
// CDbl(CDate(x)) is the serial day, and dates compare and sort as numbers.
//
// A value that cannot be converted fails the statement with the old engine's message, rather
// than silently dropping the row from a total.
namespace SqlFunctions {

// Registers all functions on the connection; false when SQLite refuses one.
bool registerAll(sqlite3* db);

// The serial day of a German date text, no value when it is none. The fast path reads the
// digits directly; unusual forms go through GermanFormat::parseDate.
std::optional<qint64> serialFromGermanText(QByteArrayView utf8);

// Year, month, day of a serial day number.
void civilFromSerial(qint64 serial, int& year, int& month, int& day);

// The name under which CDbl(CDate(x)) is registered as one call (the translator's shortcut).
inline constexpr const char* kSerialDayFunction = "belvix_serialday";

// The engine text for a value that is no date or number.
inline constexpr const char* kTypeMismatch = "Datentypen in Kriterienausdruck unverträglich.";

} // namespace SqlFunctions
