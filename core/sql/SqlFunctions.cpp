#include "core/sql/SqlFunctions.h"

#include "core/Clock.h"
#include "core/GermanFormat.h"

#include <QLocale>
#include <QString>
#include <cmath>
#include <cstring>
#include <sqlite3.h>

namespace {

// Days since 1 March of year 0 in the proleptic Gregorian calendar, shifted so that
// 1970-01-01 is 0 (H. Hinnant's civil calendar algorithms): no tables, no branches per month.
constexpr qint64 daysFromCivil(qint64 y, unsigned m, unsigned d) {
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<qint64>(doe) - 719468;
}

constexpr qint64 kSerialEpoch = daysFromCivil(1899, 12, 30);

constexpr bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

constexpr int daysInMonth(int y, int m) {
    constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

struct Civil {
    int y = 0, m = 0, d = 0;
};

enum class Form { NotSimple, Invalid, Valid };

// d.m.y with one or two digits for day and month and one, two or four for the year: the form
// every stored date has. Anything else is left to the general reader.
Form parseSimple(const char* p, qsizetype n, Civil& out) {
    qsizetype i = 0;
    auto number = [&](int maxDigits, int& value) {
        int digits = 0;
        value = 0;
        while (i < n && p[i] >= '0' && p[i] <= '9') {
            if (++digits > maxDigits)
                return false;
            value = value * 10 + (p[i] - '0');
            ++i;
        }
        return digits > 0;
    };
    int d = 0, m = 0, y = 0;
    if (!number(2, d) || i >= n || p[i] != '.')
        return Form::NotSimple;
    ++i;
    if (!number(2, m) || i >= n || p[i] != '.')
        return Form::NotSimple;
    ++i;
    const qsizetype yearStart = i;
    if (!number(4, y) || i != n)
        return Form::NotSimple;
    const qsizetype yearDigits = n - yearStart;
    if (yearDigits == 3)
        return Form::Invalid;
    if (yearDigits <= 2)
        y += y < 30 ? 2000 : 1900;
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m))
        return Form::Invalid;
    out = {y, m, d};
    return Form::Valid;
}

std::optional<Civil> civilFromText(const char* p, qsizetype n) {
    // One statement asks for the year and the month of the same row's date, often twice:
    // the last text read is remembered (one thread only).
    static char lastText[16];
    static qsizetype lastSize = -1;
    static std::optional<Civil> lastResult;
    if (n == lastSize && std::memcmp(p, lastText, size_t(n)) == 0)
        return lastResult;

    Civil c;
    std::optional<Civil> result;
    switch (parseSimple(p, n, c)) {
    case Form::Valid:
        result = c;
        break;
    case Form::Invalid:
        break;
    case Form::NotSimple:
        if (const auto date = GermanFormat::parseDate(QString::fromUtf8(p, n)))
            result = Civil{date->year(), date->month(), date->day()};
        break;
    }
    if (n <= qsizetype(sizeof lastText)) {
        std::memcpy(lastText, p, size_t(n));
        lastSize = n;
        lastResult = result;
    }
    return result;
}

qint64 serialFromCivil(const Civil& c) {
    return daysFromCivil(c.y, unsigned(c.m), unsigned(c.d)) - kSerialEpoch;
}

// The dates the old engine could hold: 1 January 100 to 31 December 9999. A serial day
// outside them is no date, as a text that is none.
constexpr qint64 kFirstSerial = daysFromCivil(100, 1, 1) - kSerialEpoch;
constexpr qint64 kLastSerial = daysFromCivil(9999, 12, 31) - kSerialEpoch;
static_assert(kFirstSerial == -657434 && kLastSerial == 2958465);

enum class Arg { Null, Ok, Bad };

// A date argument as serial day (numbers) or as its parts (texts), whichever it comes as.
struct DateArg {
    bool isText = false;
    qint64 serial = 0;
    Civil civil;
};

Arg dateArgument(sqlite3_value* v, DateArg& out) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return Arg::Null;
    case SQLITE_INTEGER:
        out.serial = sqlite3_value_int64(v);
        return out.serial >= kFirstSerial && out.serial <= kLastSerial ? Arg::Ok : Arg::Bad;
    case SQLITE_FLOAT: {
        // Compared as a double first: a cast of a value far out of range is undefined.
        const double day = std::floor(sqlite3_value_double(v));
        if (!(day >= double(kFirstSerial) && day <= double(kLastSerial)))
            return Arg::Bad;
        out.serial = qint64(day);
        return Arg::Ok;
    }
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const auto parsed = civilFromText(text, sqlite3_value_bytes(v));
        if (!parsed)
            return Arg::Bad;
        out.isText = true;
        out.civil = *parsed;
        return Arg::Ok;
    }
    }
}

// A number written with the German decimal comma (or, failing that, a decimal point).
std::optional<double> numberFromText(sqlite3_value* v) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                           sqlite3_value_bytes(v))
                             .trimmed();
    static const QLocale german(QLocale::German, QLocale::Germany);
    bool ok = false;
    double value = german.toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

enum class Num { Null, Ok, Bad };

Num numberArgument(sqlite3_value* v, double& out, qint64& whole, bool& isWhole) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return Num::Null;
    case SQLITE_INTEGER:
        whole = sqlite3_value_int64(v);
        isWhole = true;
        out = double(whole);
        return Num::Ok;
    case SQLITE_FLOAT:
        out = sqlite3_value_double(v);
        isWhole = false;
        return Num::Ok;
    default: {
        const auto value = numberFromText(v);
        if (!value)
            return Num::Bad;
        out = *value;
        isWhole = false;
        return Num::Ok;
    }
    }
}

void typeMismatch(sqlite3_context* ctx) {
    sqlite3_result_error(ctx, SqlFunctions::kTypeMismatch, -1);
}

// Reads the date argument; a missing one answers NULL and one that is no date fails the
// statement, both here. True when there is a date to work on.
bool takeDate(sqlite3_context* ctx, sqlite3_value* v, DateArg& date) {
    switch (dateArgument(v, date)) {
    case Arg::Null:
        sqlite3_result_null(ctx);
        return false;
    case Arg::Bad:
        typeMismatch(ctx);
        return false;
    case Arg::Ok:
        break;
    }
    return true;
}

// The same for a number argument.
bool takeNumber(sqlite3_context* ctx, sqlite3_value* v, double& value, qint64& whole,
                bool& isWhole) {
    switch (numberArgument(v, value, whole, isWhole)) {
    case Num::Null:
        sqlite3_result_null(ctx);
        return false;
    case Num::Bad:
        typeMismatch(ctx);
        return false;
    case Num::Ok:
        break;
    }
    return true;
}

void fnCDate(sqlite3_context* ctx, int, sqlite3_value** argv) {
    DateArg date;
    if (takeDate(ctx, argv[0], date))
        sqlite3_result_int64(ctx, date.isText ? serialFromCivil(date.civil) : date.serial);
}

template <bool wantYear> void fnYearMonth(sqlite3_context* ctx, int, sqlite3_value** argv) {
    DateArg date;
    if (!takeDate(ctx, argv[0], date))
        return;
    if (!date.isText)
        SqlFunctions::civilFromSerial(date.serial, date.civil.y, date.civil.m, date.civil.d);
    sqlite3_result_int(ctx, wantYear ? date.civil.y : date.civil.m);
}

void fnCDbl(sqlite3_context* ctx, int, sqlite3_value** argv) {
    double value = 0;
    qint64 whole = 0;
    bool isWhole = false;
    if (!takeNumber(ctx, argv[0], value, whole, isWhole))
        return;
    // A whole number stays an integer, so that it reads back as "46112", not "46112.0".
    if (isWhole)
        sqlite3_result_int64(ctx, whole);
    else if (std::isfinite(value) && std::abs(value) < 9.0e15 && value == std::trunc(value))
        sqlite3_result_int64(ctx, qint64(value));
    else
        sqlite3_result_double(ctx, value);
}

void fnCLng(sqlite3_context* ctx, int, sqlite3_value** argv) {
    double value = 0;
    qint64 whole = 0;
    bool isWhole = false;
    if (!takeNumber(ctx, argv[0], value, whole, isWhole))
        return;
    if (isWhole)
        sqlite3_result_int64(ctx, whole);
    else if (!std::isfinite(value) || std::abs(value) > 9.2e18)
        sqlite3_result_error(ctx, "Überlauf", -1);
    else // half to even, as the old engine rounded
        sqlite3_result_int64(ctx, qint64(std::nearbyint(value)));
}

// Case folding one UTF-16 unit at a time keeps every position where it was, so the position
// found in the folded texts is the position in the original.
QString folded(const char* utf8, int bytes) {
    QString s = QString::fromUtf8(utf8, bytes);
    for (QChar& c : s)
        if (!c.isSurrogate())
            c = c.toCaseFolded();
    return s;
}

void fnInstr(sqlite3_context* ctx, int, sqlite3_value** argv) {
    for (int i = 0; i < 3; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    const qint64 start = sqlite3_value_int64(argv[0]);
    if (start < 1) {
        sqlite3_result_error(ctx, "Ungültiger Prozeduraufruf oder ungültiges Argument", -1);
        return;
    }
    const QString haystack = folded(reinterpret_cast<const char*>(sqlite3_value_text(argv[1])),
                                    sqlite3_value_bytes(argv[1]));
    const QString needle = folded(reinterpret_cast<const char*>(sqlite3_value_text(argv[2])),
                                  sqlite3_value_bytes(argv[2]));
    if (haystack.isEmpty() || start > haystack.size()) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    if (needle.isEmpty()) {
        sqlite3_result_int64(ctx, start);
        return;
    }
    const qsizetype at = haystack.indexOf(needle, qsizetype(start - 1));
    sqlite3_result_int64(ctx, at < 0 ? 0 : qint64(at) + 1);
}

void fnDate(sqlite3_context* ctx, int, sqlite3_value**) {
    sqlite3_result_int64(ctx, GermanFormat::serialDay(Clock::today()));
}

} // namespace

std::optional<qint64> SqlFunctions::serialFromGermanText(QByteArrayView utf8) {
    const auto civil = civilFromText(utf8.data(), utf8.size());
    if (!civil)
        return std::nullopt;
    return serialFromCivil(*civil);
}

void SqlFunctions::civilFromSerial(qint64 serial, int& year, int& month, int& day) {
    qint64 z = serial + kSerialEpoch + 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(qint64(yoe) + era * 400 + (month <= 2));
}

bool SqlFunctions::registerAll(sqlite3* db) {
    constexpr int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    struct Entry {
        const char* name;
        int args;
        int flags;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
    };
    const Entry entries[] = {
        {"Year", 1, pure, &fnYearMonth<true>},
        {"Month", 1, pure, &fnYearMonth<false>},
        {"CDate", 1, pure, &fnCDate},
        {kSerialDayFunction, 1, pure, &fnCDate},
        {"CDbl", 1, pure, &fnCDbl},
        {"CLng", 1, pure, &fnCLng},
        {"Instr", 3, pure, &fnInstr},
        // Not deterministic: today changes. Replaces SQLite's own date() without arguments.
        {"Date", 0, SQLITE_UTF8 | SQLITE_INNOCUOUS, &fnDate},
    };
    for (const Entry& e : entries)
        if (sqlite3_create_function_v2(db, e.name, e.args, e.flags, nullptr, e.fn, nullptr, nullptr,
                                       nullptr) != SQLITE_OK)
            return false;
    return true;
}
