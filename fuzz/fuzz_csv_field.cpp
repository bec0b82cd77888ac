// One value of the CSV export: read back by the usual rules (a field in double quotes with
// inner quotes doubled) it must give the value exactly, and it never lets a separator or a
// line break split the line.
#include "evaluations/CsvExport.h"

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

// The value of one field as a spreadsheet reads it; no value when the field is malformed.
std::optional<QString> readField(const QString& field) {
    if (!field.startsWith(QLatin1Char('"'))) {
        for (QChar c : field)
            if (c == QLatin1Char(';') || c == QLatin1Char('\r') || c == QLatin1Char('\n') ||
                c == QLatin1Char('"'))
                return std::nullopt;
        return field;
    }
    if (field.size() < 2 || !field.endsWith(QLatin1Char('"')))
        return std::nullopt;
    QString out;
    for (qsizetype i = 1; i + 1 < field.size(); ++i) {
        if (field[i] == QLatin1Char('"')) {
            if (i + 2 >= field.size() || field[i + 1] != QLatin1Char('"'))
                return std::nullopt;
            ++i;
        }
        out += field[i];
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString value = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto back = readField(CsvExport::csvField(value));
    if (!back || *back != value)
        std::abort();
    return 0;
}
