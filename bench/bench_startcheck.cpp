// The integrity check that runs at every start, and the daily backup, on data files of
// 100,000 and 1,000,000 bookings.
#include "core/AutoBackup.h"
#include "core/DataFileCheck.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <sqlite3.h>

namespace {

// One generated data file per size, made once: a year of bookings with the program's texts.
const QString& dataFile(int bookings) {
    // Function statics: the temporary folder lives until the program ends, so the generated files
    // outlast every benchmark run. The map lets each size be generated only once per process.
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    auto it = made.find(bookings);
    if (it != made.end())
        return it->second;
    const QString path = dir.filePath(QStringLiteral("RiDu-%1.lgr").arg(bookings));
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    // The recursive CTE counts i from 1 to the booking count and inserts one row per i. For i = 30
    // the date is "03.07.2026" (1 + 30 % 28, 1 + 30 % 12) and the amount "30,30". Days stop at 28,
    // so every date exists in every month.
    const std::string sql =
        "CREATE TABLE tbBuchungen (ID INTEGER PRIMARY KEY AUTOINCREMENT, DDatum TEXT, Betrag "
        "TEXT, KontoAusgang TEXT, KontoEingang TEXT, Bemerkungen TEXT, BON_Nr TEXT, MWST_Satz "
        "TEXT, Buchen TEXT, Eingang TEXT, Ausgang TEXT, Misc1 TEXT);"
        "CREATE TABLE tbKonten (KontoNr INTEGER, Bezeichnung TEXT, Anfangsbestand TEXT, Stand "
        "TEXT);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(bookings) +
        ") INSERT INTO tbBuchungen(DDatum,Betrag,KontoAusgang,KontoEingang,Bemerkungen,BON_Nr,"
        "MWST_Satz,Buchen,Eingang,Ausgang,Misc1) SELECT printf('%02d.%02d.2026', 1 + i % 28, "
        "1 + i % 12), printf('%d,%02d', i % 5000, i % 100), '1200', '8400', 'Beratung Nummer "
        "' || i, 'BN: ' || i, '19', '1', '1', '0', '0' FROM n;";
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // References into a std::map stay valid when later sizes are inserted, so the caller can keep
    // the returned reference.
    return made.emplace(bookings, path).first->second;
}

void BM_StartCheck(benchmark::State& state) {
    // The file is generated here, before the timed loop, so its creation is not part of the
    // measurement.
    const QString& path = dataFile(int(state.range(0)));
    for (auto _ : state) {
        const DataFileCheck::Result r = DataFileCheck::check(path, true);
        if (!r.ok)
            state.SkipWithError("check failed");
    }
}

void BM_DailyBackup(benchmark::State& state) {
    const QString& path = dataFile(int(state.range(0)));
    QTemporaryDir folder;
    // The date moves one day on per iteration, so every run backs up under a date no earlier run
    // used.
    QDate day(2026, 1, 1);
    for (auto _ : state) {
        QString error;
        if (AutoBackup::makeNow(path, folder.path(), day, &error).isEmpty())
            state.SkipWithError("backup failed");
        day = day.addDays(1);
    }
}

} // namespace

BENCHMARK(BM_StartCheck)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyBackup)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
