// The SQL translation on any statement text: it must end quickly with a translation or a
// refusal, whatever the nesting, quoting or characters, and a refused text yields no
// statement.
#include "core/SqlQuote.h"
#include "core/sql/SqlTranslator.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString statement =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString refused = SqlTranslator::refusal(statement);
    const QByteArray translated = SqlTranslator::translate(statement);
    if (!refused.isEmpty() && !translated.isEmpty())
        std::abort();
    // A quoted text, pasted into a statement, stays one literal: the translation of the
    // statement keeps it whole.
    const QString quoted = SqlQuote::sqlText(statement);
    if (SqlQuote::refusal(quoted).isEmpty() != SqlQuote::refusal(statement).isEmpty())
        std::abort();
    const QByteArray literal = SqlTranslator::translate(QStringLiteral("SELECT ") + quoted);
    if (SqlQuote::refusal(statement).isEmpty() &&
        literal != (QStringLiteral("SELECT ") + quoted).toUtf8())
        std::abort();
    return 0;
}
