// The date functions of the statement dialect (Year, Month, CDate, CDbl, CLng) on any
// number or text, run by SQLite as the data store runs them: a value that is no date fails
// the statement; nothing overflows or crashes.
#include "core/GermanFormat.h"
#include "core/sql/SqlFunctions.h"

#include <QString>
#include <cstdint>
#include <cstring>
#include <sqlite3.h>

namespace {

sqlite3* connection() {
    static sqlite3* db = [] {
        sqlite3* d = nullptr;
        sqlite3_open(":memory:", &d);
        SqlFunctions::registerAll(d);
        return d;
    }();
    return db;
}

void run(const char* function, const auto& bind) {
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = QByteArray("SELECT ") + function + "(?1)";
    if (sqlite3_prepare_v2(connection(), sql.constData(), -1, &st, nullptr) == SQLITE_OK) {
        bind(st);
        sqlite3_step(st);
    }
    sqlite3_finalize(st);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    (void)GermanFormat::parseDate(QString::fromUtf8(text, qsizetype(size)));
    (void)SqlFunctions::serialFromGermanText(QByteArrayView(text, qsizetype(size)));
    for (const char* function : {"Year", "Month", "CDate", "CDbl", "CLng", "belvix_serialday"}) {
        run(function,
            [&](sqlite3_stmt* st) { sqlite3_bind_text(st, 1, text, int(size), SQLITE_TRANSIENT); });
        if (size >= 8) {
            std::int64_t whole;
            double real;
            std::memcpy(&whole, data, 8);
            std::memcpy(&real, data, 8);
            run(function, [&](sqlite3_stmt* st) { sqlite3_bind_int64(st, 1, whole); });
            run(function, [&](sqlite3_stmt* st) { sqlite3_bind_double(st, 1, real); });
        }
    }
    return 0;
}
