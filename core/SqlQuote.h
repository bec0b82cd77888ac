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
} // namespace SqlQuote
