// The data store against SQLite used directly. Each GetDB benchmark has a "Direct" partner
// doing the same work with the sqlite3 API on a table with native columns (ISO dates,
// integer rates and flags), reading the same rows into memory. Both open a connection per
// run, as GetDB does per statement.
#include "core/clsDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads the program's whole schema script; a missing file aborts, since the program's data file is
// built from it.
std::string schemaScript() {
    // Named by the build, not by __FILE__: that path is relative to where the build ran.
    std::ifstream in(BELVIX_SCHEMA_PATH);
    if (!in) {
        std::fprintf(stderr, "bench fixture: no schema at %s\n", BELVIX_SCHEMA_PATH);
        std::abort();
    }
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs one statement or several separated by semicolons; any error aborts the process with
// SQLite's message.
void execOrDie(sqlite3* db, const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "bench fixture: %s\n", err ? err : "?");
        std::abort();
    }
}

// One year of bookings, twice: as the program stores them and with native columns.
struct DataFiles {
    QTemporaryDir dir;
    // Joined as folder + file below, and passed together with file to GetDB.
    QString folder; // with trailing '/'
    QString file = QStringLiteral("RiDu.lgr");
    // Path of the copy with native columns, which the Direct benchmarks read.
    std::string native;

    // Builds both files in one pass with the same rows. Only the program's file gets the full
    // schema; the native one gets just the two tables the benchmarks touch and three accounts.
    explicit DataFiles(int bookings) {
        folder = dir.path() + QLatin1Char('/');
        native = (dir.path() + QStringLiteral("/native.db")).toStdString();
        sqlite3* db = nullptr;
        sqlite3_open((folder + file).toUtf8().constData(), &db);
        execOrDie(db, schemaScript());
        sqlite3* nat = nullptr;
        sqlite3_open(native.c_str(), &nat);
        execOrDie(nat, "CREATE TABLE tbBuchungen (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "DDatum TEXT, Betrag TEXT, KontoAusgang INTEGER, KontoEingang INTEGER, "
                       "Bemerkungen TEXT, BON_Nr TEXT, MWST_Satz INTEGER, Buchen INTEGER, "
                       "Eingang INTEGER, Ausgang INTEGER, Misc1 INTEGER) STRICT;"
                       "CREATE TABLE tbKonten (KontoNr INTEGER, Bezeichnung TEXT, "
                       "Anfangsbestand TEXT, Stand TEXT) STRICT;"
                       "INSERT INTO tbKonten VALUES (1200,'Bank','0,00','0,00'),"
                       "(8400,'Erlöse','0,00','0,00'),(1770,'USt','0,00','0,00');");
        // Each file is filled inside one transaction, so its rows reach disk in a single commit.
        execOrDie(db, "BEGIN");
        execOrDie(nat, "BEGIN");
        sqlite3_stmt* ins = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO tbBuchungen(DDatum,Betrag,KontoAusgang,KontoEingang,"
                           "Bemerkungen,BON_Nr,MWST_Satz,Buchen,Eingang,Ausgang,Misc1) "
                           "VALUES(?,?,?,?,?,?,?,?,?,?,'0')",
                           -1, &ins, nullptr);
        sqlite3_stmt* insNat = nullptr;
        sqlite3_prepare_v2(nat,
                           "INSERT INTO tbBuchungen(DDatum,Betrag,KontoAusgang,KontoEingang,"
                           "Bemerkungen,BON_Nr,MWST_Satz,Buchen,Eingang,Ausgang,Misc1) "
                           "VALUES(?,?,?,?,?,?,?,?,?,?,0)",
                           -1, &insNat, nullptr);
        // A fixed seed gives every run and every size the same sequence. Each draw is bound to
        // both files, so both hold identical values.
        std::mt19937 rng(42);
        const char* rates[] = {"19", "7", "0"};
        // Month lengths of 2026, a common year, used to turn a day of the year into a month and a
        // day.
        const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int i = 0; i < bookings; ++i) {
            // Rows are spread evenly over days 0..364. With 1000 bookings, row 100 is day 36,
            // which the loop turns into month index 1 and day 5: 06.02.2026 and 2026-02-06. Day
            // 364 never runs past December, since the first eleven months hold 334 days.
            const int dayOfYear = int(qint64(i) * 365 / bookings);
            int m = 0, d = dayOfYear;
            while (d >= days[m])
                d -= days[m++];
            char german[32], iso[32], amount[32], bon[32];
            std::snprintf(german, sizeof german, "%02d.%02d.2026", d + 1, m + 1);
            std::snprintf(iso, sizeof iso, "2026-%02d-%02d", m + 1, d + 1);
            // The draws for each row come in this order: two for the amount, one for income, one
            // for the rate. Reordering them changes the generated data.
            std::snprintf(amount, sizeof amount, "%u,%02u", unsigned(rng() % 2000),
                          unsigned(rng() % 100));
            std::snprintf(bon, sizeof bon, "BN: %d", i + 1);
            const bool income = rng() % 2 == 0;
            const char* rate = rates[rng() % 3];
            // Income memos repeat every 97 rows; all other rows share one memo.
            const std::string memo =
                income ? "Beratung Kunde " + std::to_string(i % 97) : "Büromaterial und Porto";
            // Binds the text to the program's file. For numeric columns, the native file gets an
            // integer instead, so rate "7" becomes 7.
            auto bindBoth = [&](int col, const char* text, int number, bool numeric) {
                sqlite3_bind_text(ins, col, text, -1, SQLITE_TRANSIENT);
                if (numeric)
                    sqlite3_bind_int(insNat, col, number);
                else
                    sqlite3_bind_text(insNat, col, text, -1, SQLITE_TRANSIENT);
            };
            // The date is the only column whose text differs: German dd.mm.yyyy in the program's
            // file and ISO in the native one.
            sqlite3_bind_text(ins, 1, german, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insNat, 1, iso, -1, SQLITE_TRANSIENT);
            bindBoth(2, amount, 0, false);
            bindBoth(3, income ? "1200" : "1000", income ? 1200 : 1000, true);
            bindBoth(4, income ? "8400" : "4930", income ? 8400 : 4930, true);
            bindBoth(5, memo.c_str(), 0, false);
            bindBoth(6, bon, 0, false);
            bindBoth(7, rate, std::atoi(rate), true);
            bindBoth(8, "1", 1, true);
            bindBoth(9, income ? "1" : "0", income, true);
            // Ausgang is the opposite of Eingang here, so every row is either income or expense.
            bindBoth(10, income ? "0" : "1", !income, true);
            // Steps both inserts for this row; the step results are not checked.
            for (sqlite3_stmt* s : {ins, insNat}) {
                sqlite3_step(s);
                sqlite3_reset(s);
            }
        }
        sqlite3_finalize(ins);
        sqlite3_finalize(insNat);
        execOrDie(db, "COMMIT");
        execOrDie(nat, "COMMIT");
        sqlite3_close(db);
        sqlite3_close(nat);
    }
};

// Keeps one fixture per booking count for the life of the process. GetDB and Direct benchmarks of
// the same size share the files, and building them stays outside the timed loops. Rows added by
// the posting benchmarks remain, so later reads of that size see them.
DataFiles& files(int bookings) {
    static std::map<int, std::unique_ptr<DataFiles>> all;
    auto& slot = all[bookings];
    if (!slot)
        slot = std::make_unique<DataFiles>(bookings);
    return *slot;
}

// The direct partner of GetDB mode "A": every cell of every row copied out.
std::vector<std::string> directQuery(const std::string& path, const char* sql) {
    // Opens without SQLITE_OPEN_CREATE, so the native file must already exist. A new connection
    // per call matches the connection GetDB opens for each statement.
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    std::vector<std::string> cells;
    const int n = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < n; ++c) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            // Copies each cell with its byte length; a NULL cell gives an empty string.
            cells.emplace_back(t ? t : "", size_t(sqlite3_column_bytes(st, c)));
        }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return cells;
}

// Written in the program's own query dialect: Year, month and cdate over the German date text,
// plus text comparisons, run through GetDB.
const QString kVatQuarter = QStringLiteral(
    "SELECT Betrag, Eingang, Ausgang, MWST_Satz FROM tbBuchungen WHERE Year([DDatum]) = 2026 AND "
    "month(cdate([DDatum])) > '3' AND month(cdate([DDatum])) <= '6' AND MWST_Satz > '0' AND "
    "Eingang = '1'");
// Selects the same rows as kVatQuarter. ISO dates sort as text in calendar order, so ranges on
// them replace the date functions for both the year and the quarter condition; rate and Eingang
// compare as integers.
const char* kVatQuarterNative =
    "SELECT Betrag, Eingang, Ausgang, MWST_Satz FROM tbBuchungen WHERE DDatum >= '2026-01-01' "
    "AND DDatum < '2027-01-01' AND DDatum >= '2026-04-01' AND DDatum < '2026-07-01' AND "
    "MWST_Satz > 0 AND Eingang = 1";

// Each iteration includes building a fresh clsDatabase and running the query in mode "A";
// DoNotOptimize keeps RecordCount's result alive.
void BM_VatQuarter_GetDB(benchmark::State& state) {
    DataFiles& f = files(int(state.range(0)));
    for (auto _ : state) {
        clsDatabase db;
        auto rs = db.GetDB(QStringLiteral("A"), kVatQuarter, f.folder, f.file);
        if (!rs)
            state.SkipWithError("query failed");
        else
            benchmark::DoNotOptimize(rs->RecordCount());
    }
}

void BM_VatQuarter_Direct(benchmark::State& state) {
    DataFiles& f = files(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(directQuery(f.native, kVatQuarterNative));
}

// The VAT query as the evaluation uses it: recordset and every field read by name.
void BM_VatQuarterRead_GetDB(benchmark::State& state) {
    DataFiles& f = files(int(state.range(0)));
    for (auto _ : state) {
        clsDatabase db;
        auto rs = db.GetDB(QStringLiteral("A"), kVatQuarter, f.folder, f.file);
        qsizetype total = 0;
        // Walks every row and reads two fields by name, as the evaluation does; a null recordset
        // leaves total at 0.
        for (; rs && !rs->Eof(); rs->MoveNext())
            total += rs->text(QStringLiteral("Betrag")).size() +
                     rs->text(QStringLiteral("MWST_Satz")).size();
        benchmark::DoNotOptimize(total);
    }
}

void BM_AllBookings_GetDB(benchmark::State& state) {
    DataFiles& f = files(int(state.range(0)));
    // Every booking, newest first, to measure a read of the whole table.
    const QString sql = QStringLiteral("SELECT * FROM tbBuchungen ORDER BY ID Desc");
    for (auto _ : state) {
        clsDatabase db;
        auto rs = db.GetDB(QStringLiteral("A"), sql, f.folder, f.file);
        benchmark::DoNotOptimize(rs->RecordCount());
    }
}

// The same full-table read on the native file.
void BM_AllBookings_Direct(benchmark::State& state) {
    DataFiles& f = files(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            directQuery(f.native, "SELECT * FROM tbBuchungen ORDER BY ID Desc"));
}

// One posting: the booking, then read and rewrite three balances (booking, financial and
// VAT account), each statement on its own connection as GetDB runs it.
void BM_Posting_GetDB(benchmark::State& state) {
    DataFiles& f = files(int(state.range(0)));
    const QString insert = QStringLiteral(
        "INSERT INTO tbBuchungen(DDatum,Betrag,KontoAusgang,KontoEingang,Bemerkungen,BON_Nr,"
        "MWST_Satz,Buchen,Eingang,Ausgang,Misc1) VALUES('11.12.2026','119,00','1200','8400',"
        "'Beratung','BN: 7','19','1','1','0','0')");
    for (auto _ : state) {
        clsDatabase db;
        // Writes go through mode "B" and their results are unused; reads go through "A".
        db.GetDB(QStringLiteral("B"), insert, f.folder, f.file);
        for (const char* konto : {"8400", "1200", "1770"}) {
            auto rs = db.GetDB(QStringLiteral("A"),
                               QStringLiteral("SELECT Stand FROM tbKonten WHERE KontoNr = ") +
                                   QLatin1String(konto),
                               f.folder, f.file);
            // A failed read writes back an empty Stand. Otherwise the update stores the value just
            // read, so the balances stay as they were while the cost of a rewrite is still
            // measured.
            const QString stand = rs ? rs->text(QStringLiteral("Stand")) : QString();
            db.GetDB(QStringLiteral("B"),
                     QStringLiteral("UPDATE tbKonten SET Stand = '") + stand +
                         QStringLiteral("' WHERE KontoNr = ") + QLatin1String(konto),
                     f.folder, f.file);
        }
    }
}

// The same posting on one connection for all seven statements, with bound parameters instead of
// SQL built from text.
void BM_Posting_Direct(benchmark::State& state) {
    DataFiles& f = files(int(state.range(0)));
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(f.native.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db,
                     "INSERT INTO tbBuchungen(DDatum,Betrag,KontoAusgang,KontoEingang,Bemerkungen,"
                     "BON_Nr,MWST_Satz,Buchen,Eingang,Ausgang,Misc1) VALUES('2026-12-11',"
                     "'119,00',1200,8400,'Beratung','BN: 7',19,1,1,0,0)",
                     nullptr, nullptr, nullptr);
        for (int konto : {8400, 1200, 1770}) {
            sqlite3_stmt* st = nullptr;
            // Each statement is prepared and finalized per account, so preparing is part of the
            // measured work.
            sqlite3_prepare_v2(db, "SELECT Stand FROM tbKonten WHERE KontoNr = ?", -1, &st,
                               nullptr);
            sqlite3_bind_int(st, 1, konto);
            std::string stand;
            if (sqlite3_step(st) == SQLITE_ROW)
                stand = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            sqlite3_finalize(st);
            sqlite3_prepare_v2(db, "UPDATE tbKonten SET Stand = ? WHERE KontoNr = ?", -1, &st,
                               nullptr);
            sqlite3_bind_text(st, 1, stand.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 2, konto);
            sqlite3_step(st);
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
    }
}

} // namespace

// Each query runs at three sizes, and its Direct partner uses the same sizes, so results compare
// in pairs.
BENCHMARK(BM_VatQuarter_GetDB)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VatQuarter_Direct)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VatQuarterRead_GetDB)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllBookings_GetDB)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllBookings_Direct)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// Posting runs only at 1000 and 100000 bookings.
BENCHMARK(BM_Posting_GetDB)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Posting_Direct)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
