// The work a user waits for, at 100,000 and 1,000,000 bookings of one year, each paired with
// its baseline in one loop (see bench::paired): panel 1 filled, the year totals of
// belvix-cli, the quarter VAT return, the year export, and the start to the main window.
// At 1,000,000 bookings the peak memory of the work is reported beside its time.
#include "bench/BenchSupport.h"
#include "core/Clock.h"
#include "core/DbLocation.h"
#include "core/Dialogs.h"
#include "core/SettingsStore.h"
#include "core/clsDatabase.h"
#include "evaluations/CsvExport.h"
#include "evaluations/VatReturn.h"
#include "mainwindow/FlexGrid.h"
#include "mainwindow/Panel.h"

#include <QDate>
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>
#include <memory>
#include <sqlite3.h>

namespace {

const QDate kToday(2026, 12, 11);

class SilentDialogs final : public Dialogs {
public:
    void message(MsgIcon, const QString&, const QString& text) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    bool askYesNo(MsgIcon, const QString&, const QString&, bool) override { return true; }
    QString input(const QString&, const QString&, const QString& d, bool) override { return d; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    bool openDocument(const QString&) override { return false; }
};

// The program pointed at a generated data file, with settings and exports in a folder of
// their own, and today fixed.
struct Setup {
    QTemporaryDir dir;
    SilentDialogs silent;
    QString file;
    explicit Setup(int bookings) : file(bench::bookingsFile(bookings)) {
        DbLocation::set(file);
        SettingsStore::useFile(dir.filePath(QStringLiteral("Belvix.conf")));
        Clock::setFixed(QDateTime(kToday, QTime(10, 0)));
        setDialogs(&silent);
    }
    ~Setup() {
        setDialogs(nullptr);
        SettingsStore::useFile(QString());
    }
};

// sqlite3 alone: every column of every row of each statement read as text.
void readAll(const QString& file, std::initializer_list<const char*> statements) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (const char* sql : statements) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        const int cols = sqlite3_column_count(st);
        size_t bytes = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < cols; ++c) {
                benchmark::DoNotOptimize(sqlite3_column_text(st, c));
                bytes += size_t(sqlite3_column_bytes(st, c));
            }
        benchmark::DoNotOptimize(bytes);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
}

// sqlite3 alone: one number a statement, summed by the engine.
void sumAll(const QString& file, std::initializer_list<const char*> statements) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (const char* sql : statements) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_double(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
}

void BM_Panel1Filled(benchmark::State& state) {
    const int bookings = int(state.range(0));
    Setup setup(bookings);
    QGroupBox frame;
    auto panel = makeOverviewPanel(&frame);
    const auto fill = [&] {
        clsDatabase db;
        if (!panel->fill(db))
            state.SkipWithError("fill failed");
    };
    bench::paired(state, fill,
                  [&] { readAll(setup.file, {"SELECT * FROM tbBuchungen ORDER BY ID Desc"}); });
    auto* grid = frame.findChild<FlexGrid*>(QStringLiteral("vsFGxx"));
    if (!grid || grid->rows() != bookings)
        state.SkipWithError("grid not filled");
    if (bookings >= 1000000) {
        QGroupBox fresh;
        auto other = makeOverviewPanel(&fresh);
        state.counters["peak_MiB"] = bench::peakMiBOf([&] {
            clsDatabase db;
            other->fill(db);
        });
    }
}
BENCHMARK(BM_Panel1Filled)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// belvix-cli einnahmen "Dieses Jahr" as a user runs it, against the sqlite3 shell summing the
// same rows; both are whole processes, peak memory is that of the process.
void BM_YearTotalsCli(benchmark::State& state) {
    const QString file = bench::bookingsFile(int(state.range(0)));
    QTemporaryDir home;
    const QStringList env = {QStringLiteral("XDG_CONFIG_HOME=") + home.path(),
                             QStringLiteral("XDG_DATA_HOME=") + home.path()};
    bench::Run ours;
    const QString sum = QStringLiteral(
        "SELECT SUM(CASE WHEN Eingang = '1' THEN CAST(REPLACE(Betrag, ',', '.') AS REAL) END), "
        "SUM(CASE WHEN Eingang <> '1' AND Ausgang = '1' THEN CAST(REPLACE(Betrag, ',', '.') AS "
        "REAL) END) FROM tbBuchungen WHERE CAST(substr(DDatum, 7, 4) AS INTEGER) = 2026");
    bench::paired(
        state,
        [&] {
            ours = bench::runProgram(QStringLiteral(BELVIX_CLI_PATH),
                                     {QStringLiteral("--db"), file, QStringLiteral("--heute"),
                                      QStringLiteral("11.12.2026"), QStringLiteral("einnahmen"),
                                      QStringLiteral("Dieses Jahr")},
                                     env);
            if (ours.exitStatus != 0)
                state.SkipWithError("belvix-cli failed");
        },
        [&] {
            bench::runProgram(QStringLiteral("/usr/bin/sqlite3"),
                              {QStringLiteral("-readonly"), file, sum}, env);
        });
    state.counters["peak_MiB"] = ours.peakMiB;
}
BENCHMARK(BM_YearTotalsCli)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The quarter VAT return (both statements and the sums) against sqlite3 summing the shares
// of the same rows.
void BM_VatQuarter(benchmark::State& state) {
    const int bookings = int(state.range(0));
    Setup setup(bookings);
    const auto statements =
        *VatReturn::periodStatements(QStringLiteral("04.Quartal dieses Jahres"), kToday.year());
    const auto compute = [&] {
        clsDatabase db;
        const VatReturn::Result r = VatReturn::compute(db, statements);
        if (r.failed)
            state.SkipWithError("VAT return failed");
        benchmark::DoNotOptimize(r.collected);
    };
#define BELVIX_SHARE_OF(flag)                                                                      \
    "SELECT SUM(CAST(REPLACE(Betrag, ',', '.') AS REAL) * CAST(MWST_Satz AS REAL) / (100 + "       \
    "CAST(MWST_Satz AS REAL))) FROM tbBuchungen WHERE CAST(substr(DDatum, 7, 4) AS INTEGER) = "    \
    "2026 AND CAST(substr(DDatum, 4, 2) AS INTEGER) > 9 AND CAST(substr(DDatum, 4, 2) AS "         \
    "INTEGER) <= 12 AND MWST_Satz > '0' AND " flag " = '1'"
    bench::paired(state, compute, [&] {
        sumAll(setup.file, {BELVIX_SHARE_OF("Eingang"), BELVIX_SHARE_OF("Ausgang")});
    });
#undef BELVIX_SHARE_OF
    if (bookings >= 1000000)
        state.counters["peak_MiB"] = bench::peakMiBOf(compute);
}
BENCHMARK(BM_VatQuarter)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The year export into a file against reading the same rows, in the same order, with sqlite3.
void BM_ExportYear(benchmark::State& state) {
    const int bookings = int(state.range(0));
    Setup setup(bookings);
    const auto exportYear = [&] {
        clsDatabase db;
        const CsvExport::Outcome out = CsvExport::exportPeriod(
            db, QStringLiteral("J"), QString::number(kToday.year()), kToday, setup.dir.path());
        if (!out.written)
            state.SkipWithError(qPrintable(out.message.text));
    };
    bench::paired(state, exportYear, [&] {
        readAll(setup.file,
                {"SELECT * FROM tbBuchungen WHERE CAST(substr(DDatum, 7, 4) AS INTEGER) = 2026 "
                 "ORDER BY substr(DDatum, 7, 4), substr(DDatum, 4, 2), substr(DDatum, 1, 2), ID"});
    });
    if (bookings >= 1000000)
        state.counters["peak_MiB"] = bench::peakMiBOf(exportYear);
}
BENCHMARK(BM_ExportYear)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Process start to the main window painted (offscreen), a later start (greeting done, year
// stored), against a minimal Qt program showing one empty QMainWindow.
void BM_StartToMainWindow(benchmark::State& state) {
    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral("config/Belvix"));
    QDir().mkpath(config);
    {
        QFile settings(config + QStringLiteral("/Belvix.conf"));
        if (!settings.open(QIODevice::WriteOnly))
            state.SkipWithError("no settings file");
        settings.write(QStringLiteral("[Options]\nFirstStart=0\nYear=%1\n")
                           .arg(QDate::currentDate().year())
                           .toUtf8());
    }
    const QString data = home.filePath(QStringLiteral("data/Belvix"));
    QDir().mkpath(data);
    QFile::copy(bench::bookingsFile(1000), data + QStringLiteral("/RiDu.lgr"));
    const QStringList env = {QStringLiteral("XDG_CONFIG_HOME=") + home.filePath("config"),
                             QStringLiteral("XDG_DATA_HOME=") + home.filePath("data"),
                             QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                             QStringLiteral("BELVIX_QUIT_WHEN_SHOWN=1")};
    bench::paired(
        state,
        [&] {
            if (bench::runProgram(QStringLiteral(BELVIX_PROGRAM_PATH), {}, env).exitStatus != 0)
                state.SkipWithError("belvix did not start");
        },
        [&] { bench::runProgram(QStringLiteral(BELVIX_MINIMAL_PATH), {}, env); });
}
BENCHMARK(BM_StartToMainWindow)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace
