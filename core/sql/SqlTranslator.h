#pragma once

#include <QByteArray>
#include <QString>

// Turns a statement written in the program's dialect into one SQLite runs with the same
// meaning. The dialect: bracketed names ([DDatum]), the functions Year, Month, CDate, CDbl,
// CLng, Instr and Date (registered on every connection by SqlFunctions), LIKE with a quoted
// pattern meaning plain equality, and "SELECT ... INTO new FROM ..." creating a table.
//
// The rewrite works on tokens, so quoted texts are never touched: a memo holding the word
// LIKE or a bracket stays exactly as entered.
namespace SqlTranslator {

// Parentheses nested deeper than this are refused: the program's own statements nest a
// handful of levels, and the rewrite (like SQLite's parser) works recursively.
inline constexpr int kMaxNesting = 200;

// Empty when the statement can be translated; otherwise the German reason (nesting too deep).
// The data store asks this before translating.
QString refusal(const QString& statement);

// The statement for SQLite, as UTF-8 ready for sqlite3_prepare; empty (no statement) when
// refusal() has a reason.
QByteArray translate(const QString& statement);

// The same, remembered by statement text: the program issues the same few statement texts
// over and over (panel fills, reports), so the rewrite is done once per text.
QByteArray translateCached(const QString& statement);

} // namespace SqlTranslator
