// The quarter VAT return and the year export on 100,000 bookings, each against reading the
// same rows with sqlite3 alone. The counter "ratio" is the program's time over the bare read.
#include "core/Clock.h"
#include "core/DbLocation.h"
#include "core/clsDatabase.h"
#include "evaluations/CsvExport.h"
#include "evaluations/VatReturn.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>
#include <sqlite3.h>

namespace {

constexpr int kBookings = 100000;
// Fixed "today": the fixture puts every booking in its year, and the fourth quarter and the export
// year are both taken from kToday.year(), so program and bare statements select the same rows.
const QDate kToday(2026, 12, 11);

// A data file with the bookings table only; every booking lies in the current year.
class Fixture {
public:
    // The function-local static builds the data file on the first call only, and both benchmarks
    // then share it; each benchmark calls this before starting any clock, so building the file is
    // never timed.
    static Fixture& instance() {
        static Fixture f;
        return f;
    }
    QString dataFile() const { return m_dir.filePath(QStringLiteral("RiDu.lgr")); }
    QString exportFolder() const { return m_dir.path(); }

private:
    Fixture() {
        sqlite3* db = nullptr;
        sqlite3_open(dataFile().toUtf8().constData(), &db);
        // BEGIN is part of the same exec, so all 100,000 inserts below run in one transaction that
        // is committed at the end instead of one commit per row.
        sqlite3_exec(db,
                     "CREATE TABLE tbBuchungen (ID INTEGER PRIMARY KEY AUTOINCREMENT, DDatum TEXT, "
                     "Betrag TEXT, KontoAusgang TEXT, KontoEingang TEXT, Bemerkungen TEXT, "
                     "BON_Nr TEXT, MWST_Satz TEXT, Buchen TEXT, Eingang TEXT, Ausgang TEXT, "
                     "Misc1 TEXT) STRICT; BEGIN",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO tbBuchungen(DDatum, Betrag, KontoAusgang, KontoEingang, "
                           "Bemerkungen, BON_Nr, MWST_Satz, Buchen, Eingang, Ausgang, Misc1) "
                           "VALUES(?, ?, '1200', '8400', ?, ?, ?, '1', ?, ?, '0')",
                           -1, &st, nullptr);
        // Rates cycle per row, so a third each are 19, 7 and 0; the "0" rows fall outside the text
        // filter MWST_Satz > '0' of the quarter statements.
        static const char* rates[] = {"19", "7", "0"};
        for (int i = 0; i < kBookings; ++i) {
            // i % 365 covers 01.01.2026 to 31.12.2026 (2026 has 365 days); e.g. i = 300 gives
            // addDays(300) = "28.10.2026", where substr(DDatum, 7, 4) is the year and
            // substr(DDatum, 4, 2) the month.
            const QByteArray date =
                QDate(2026, 1, 1).addDays(i % 365).toString(QStringLiteral("dd.MM.yyyy")).toUtf8();
            // Decimal comma with two-digit cents from 10 to 99; e.g. i = 1000 gives 1 + 1000 % 997
            // = 4 and 10 + 1000 % 90 = 20, so "4,20".
            const QByteArray amount =
                (QString::number(1 + i % 997) + QLatin1Char(',') + QString::number(10 + i % 90))
                    .toUtf8();
            const QByteArray memo = "Buchung Nummer " + QByteArray::number(i);
            const QByteArray bon = "BN: " + QByteArray::number(i);
            // Even rows are incoming and odd rows outgoing, so each row sets exactly one of
            // Eingang and Ausgang and can match at most one of the two quarter statements.
            const bool income = i % 2 == 0;
            // SQLITE_TRANSIENT makes sqlite copy the text, since these QByteArrays die at the end
            // of the iteration; the literals bound with SQLITE_STATIC live for the whole program.
            sqlite3_bind_text(st, 1, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, amount.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, memo.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 4, bon.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 5, rates[i % 3], -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 6, income ? "1" : "0", -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 7, income ? "0" : "1", -1, SQLITE_STATIC);
            sqlite3_step(st);
            // Resetting lets the one prepared statement be stepped again; each bound parameter is
            // rebound before the next step.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // The program is pointed at the file only after it is committed and closed, so any
        // clsDatabase opened later sees every row.
        DbLocation::set(dataFile());
        Clock::setFixed(QDateTime(kToday, QTime(10, 0)));
    }

    QTemporaryDir m_dir;
};

// Opens the file, runs native statements and reads every column of every row as text.
std::int64_t bareRead(const QString& file, std::initializer_list<const char*> statements) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::int64_t bytes = 0;
    for (const char* sql : statements) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        const int cols = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < cols; ++c) {
                // DoNotOptimize keeps the text fetch, which turns each value into text as a real
                // reader would; the byte sum gives the loop a result.
                benchmark::DoNotOptimize(sqlite3_column_text(st, c));
                bytes += sqlite3_column_bytes(st, c);
            }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return bytes;
}

// Mean wall time per call; e.g. 5 runs taking 0.4 s in all give 0.08 s.
double secondsOf(const std::function<void()>& work, int runs) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

void report(benchmark::State& state, double oursSeconds, double bareSeconds) {
    state.counters["ours_ms"] = oursSeconds * 1000.0;
    state.counters["bare_ms"] = bareSeconds * 1000.0;
    // E.g. 120 ms against 40 ms gives a ratio of 3.0.
    state.counters["ratio"] = oursSeconds / bareSeconds;
}

// The same rows as the two statements of the fourth quarter, in SQLite's own terms.
constexpr const char* kBareQuarterCollected =
    "SELECT Betrag, Eingang, Ausgang, MWST_Satz FROM tbBuchungen WHERE substr(DDatum, 7, 4) = "
    "'2026' AND CAST(substr(DDatum, 4, 2) AS INTEGER) BETWEEN 10 AND 12 AND MWST_Satz > '0' AND "
    "Eingang = '1'";
// The same filter as above, but for outgoing rows.
constexpr const char* kBareQuarterPaid =
    "SELECT Betrag, Eingang, Ausgang, MWST_Satz FROM tbBuchungen WHERE substr(DDatum, 7, 4) = "
    "'2026' AND CAST(substr(DDatum, 4, 2) AS INTEGER) BETWEEN 10 AND 12 AND MWST_Satz > '0' AND "
    "Ausgang = '1'";
// Each date part is fixed-width and zero-padded, so sorting year, then month, then day text gives
// calendar order; ID breaks ties within a day.
constexpr const char* kBareYear =
    "SELECT * FROM tbBuchungen WHERE substr(DDatum, 7, 4) = '2026' ORDER BY substr(DDatum, 7, 4), "
    "substr(DDatum, 4, 2), substr(DDatum, 1, 2), ID";

void BM_VatReturnQuarter(benchmark::State& state) {
    Fixture& f = Fixture::instance();
    // The statements are built once, outside the timing, and the optional is dereferenced without
    // a check.
    const auto statements =
        *VatReturn::periodStatements(QStringLiteral("04.Quartal dieses Jahres"), kToday.year());
    const double bare = secondsOf(
        [&] {
            bareRead(f.dataFile(), {kBareQuarterCollected, kBareQuarterPaid});
        },
        5);
    double total = 0;
    std::int64_t runs = 0;
    // Each iteration is timed by hand and includes constructing clsDatabase, so opening the data
    // file counts as part of the program's cost.
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        clsDatabase db;
        const VatReturn::Result r = VatReturn::compute(db, statements);
        benchmark::DoNotOptimize(r.collected);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
    }
    report(state, total / double(runs), bare);
}

void BM_ExportYear(benchmark::State& state) {
    Fixture& f = Fixture::instance();
    const double bare = secondsOf([&] { bareRead(f.dataFile(), {kBareYear}); }, 3);
    double total = 0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        clsDatabase db;
        const CsvExport::Outcome out = CsvExport::exportPeriod(
            db, QStringLiteral("J"), QString::number(kToday.year()), kToday, f.exportFolder());
        // A failed export stops the benchmark with the export's own message.
        if (!out.written)
            state.SkipWithError(qPrintable(out.message.text));
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
    }
    report(state, total / double(runs), bare);
}

} // namespace

BENCHMARK(BM_VatReturnQuarter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportYear)->Unit(benchmark::kMillisecond);
