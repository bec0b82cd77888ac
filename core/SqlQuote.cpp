/*
 * Helpers for pasting text into SQL: doubling quotes, wrapping a literal, checking bare values,
 * and refusing the NUL character.
 */
#include "core/SqlQuote.h"

QString SqlQuote::escaped(const QString& text) {
    QString out = text;
    // Example: it's becomes it''s, and sqlText wraps it as 'it''s'.
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return out;
}

QString SqlQuote::sqlText(const QString& text) {
    return QLatin1Char('\'') + escaped(text) + QLatin1Char('\'');
}

bool SqlQuote::isDigits(const QString& value) {
    if (value.isEmpty())
        return false;
    // Compares UTF-16 units, so signs such as '-' or '+' and digits of other scripts fail.
    for (QChar c : value)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool SqlQuote::isOneOf(const QString& value, const QStringList& allowed) {
    return allowed.contains(value, Qt::CaseSensitive);
}

QString SqlQuote::refusal(const QString& textOrStatement) {
    if (!textOrStatement.contains(QChar(u'\0')))
        return QString();
    return QStringLiteral("Der Text enthält ein unzulässiges Steuerzeichen (NUL, U+0000) und "
                          "kann nicht gespeichert werden. Bitte geben Sie ihn ohne dieses "
                          "Zeichen ein.");
}
