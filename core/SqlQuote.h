#pragma once

#include <QString>
#include <QStringList>

// Every user text pasted into a statement goes through sqlText: it returns the text between
// single quotes with each inner single quote doubled, so the stored text is exactly the one
// entered. A value pasted bare is checked first with one of the tests below.
namespace SqlQuote {
// 'text' with inner quotes doubled.
QString sqlText(const QString& text);
// Only the inner part (quotes doubled, no surrounding quotes), for statements that already
// hold the literal's quotes in their fixed pieces.
QString escaped(const QString& text);
// Non-empty and only the digits 0-9.
bool isDigits(const QString& value);
// One of the allowed names, compared exactly.
bool isOneOf(const QString& value, const QStringList& allowed);

// The character U+0000 cannot be stored: the engine would end the text there. A text (or a
// whole statement) holding it is refused with this message before anything runs; the data
// store asks refusal() for every statement, so no quoted text slips past. Empty when the
// text may go into a statement.
QString refusal(const QString& textOrStatement);
} // namespace SqlQuote
