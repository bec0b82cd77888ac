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

// The statement for SQLite, as UTF-8 ready for sqlite3_prepare.
QByteArray translate(const QString& statement);

// The same, remembered by statement text: the program issues the same few statement texts
// over and over (panel fills, reports), so the rewrite is done once per text.
QByteArray translateCached(const QString& statement);

} // namespace SqlTranslator
