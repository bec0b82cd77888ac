// Bookings: one whole posting against a single durable insert. (Panel 1 filled: bench_scale.)
#include "bookings/Posting.h"
#include "core/DbLocation.h"
#include "core/Dialogs.h"
#include "core/SettingsStore.h"
#include "core/clsDatabase.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sqlite3.h>

namespace {

// Answers every dialog without showing anything, so a posting can run unattended. Messages are
// dropped, yes/no questions get yes, inputs return their default text, the colour choice is
// cancelled, and documents do not open.
class SilentDialogs final : public Dialogs {
public:
    void message(MsgIcon, const QString&, const QString&) override {}
    bool askYesNo(MsgIcon, const QString&, const QString&, bool) override { return true; }
    QString input(const QString&, const QString&, const QString& d, bool) override { return d; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    bool openDocument(const QString&) override { return false; }
};

// Runs one setup statement. On error it prints the SQL and SQLite's message, frees the message and
// aborts.
void run(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        fprintf(stderr, "bench setup: %s: %s\n", sql, err ? err : "");
        sqlite3_free(err);
        std::abort();
    }
}

// A data file with the tables the bookings use, some accounts, and `bookings` rows.
struct DataFile {
    // Declared first, so it is built before path is derived from it and removed only after the
    // destructor body has run.
    QTemporaryDir dir;
    SilentDialogs silent;
    QString path;

    // Creates the three tables in a fresh temporary folder, adds six accounts at zero balance and
    // `bookings` rows, then points DbLocation, SettingsStore and the dialogs at them.
    explicit DataFile(int bookings) {
        path = dir.filePath(QStringLiteral("RiDu.lgr"));
        sqlite3* db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        run(db, "CREATE TABLE tbBuchungen (ID INTEGER PRIMARY KEY AUTOINCREMENT, DDatum TEXT, "
                "Betrag TEXT, KontoAusgang TEXT, KontoEingang TEXT, Bemerkungen TEXT, BON_Nr TEXT, "
                "MWST_Satz TEXT, Buchen TEXT, Eingang TEXT, Ausgang TEXT, Misc1 TEXT) STRICT");
        run(db, "CREATE TABLE tbKonten (KontoNr INTEGER, Bezeichnung TEXT, Anfangsbestand TEXT, "
                "Stand TEXT) STRICT");
        run(db, "CREATE TABLE tbMWST (ID INTEGER PRIMARY KEY AUTOINCREMENT, MWST TEXT, Standard "
                "TEXT) STRICT");
        run(db,
            "INSERT INTO tbKonten VALUES (1000,'Kasse','0,00','0,00'),(1200,'Bank','0,00','0,00'),"
            "(1570,'Vorsteuer','0,00','0,00'),(1770,'Umsatzsteuer','0,00','0,00'),"
            "(4930,'Bürobedarf','0,00','0,00'),(8400,'Erlöse','0,00','0,00')");
        run(db, "BEGIN");
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO tbBuchungen (DDatum,Betrag,KontoAusgang,KontoEingang,"
                           "Bemerkungen,BON_Nr,MWST_Satz,Buchen,Eingang,Ausgang,Misc1) VALUES "
                           "(?,?,'1200',?,?,?,'19','1',?,?,'0')",
                           -1, &st, nullptr);
        for (int i = 0; i < bookings; ++i) {
            // Days cycle through 1..28 and months through 1..12, so every date exists. Row 13
            // gives 14.02.2026, with the amount "13,13" from the next line.
            const QByteArray datum = QStringLiteral("%1.%2.2026")
                                         .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                         .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                         .toUtf8();
            const QByteArray betrag = QStringLiteral("%1,%2")
                                          .arg(i % 5000)
                                          .arg(i % 100, 2, 10, QLatin1Char('0'))
                                          .toUtf8();
            const QByteArray memo = QStringLiteral("Buchung Nummer %1").arg(i).toUtf8();
            const QByteArray bon = QStringLiteral("BN: %1").arg(i + 1).toUtf8();
            // Every third row (i % 3 == 0) is income to 8400. All other rows go to 4930: those
            // with i % 3 == 1 are flagged as expense, and those with i % 3 == 2 as neither.
            const bool income = i % 3 == 0;
            const bool expense = i % 3 == 1;
            sqlite3_bind_text(st, 1, datum.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, betrag.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, income ? "8400" : "4930", -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 4, memo.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 5, bon.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 6, income ? "1" : "0", -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 7, expense ? "1" : "0", -1, SQLITE_STATIC);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        run(db, "COMMIT");
        sqlite3_close(db);
        DbLocation::set(path);
        SettingsStore::useFile(dir.filePath(QStringLiteral("Belvix.conf")));
        // The registered dialogs object is a member, so the destructor unregisters it before
        // `silent` is destroyed.
        setDialogs(&silent);
    }
    ~DataFile() {
        setDialogs(nullptr);
        SettingsStore::useFile(QString());
    }
};

using Clock = std::chrono::steady_clock;
// Converts a clock duration into seconds as a double.
double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// One whole posting (insert, three balance reads and writes, one commit) against the
// cheapest durable write there is: open the file, insert one row, close it.
void BM_PostingVsDurableInsert(benchmark::State& state) {
    // Starts with no booking rows. The direct insert below adds one row to this file in every
    // iteration.
    DataFile file(0);
    // The same entry is posted in every iteration: 119 at a rate of 19 on 11.12.2026. The account
    // texts hold a number and a name separated by a tab.
    Buchungseingabe e;
    e.art = BuchungsArt::Einnahme;
    e.habenText = QStringLiteral("8400\tErlöse");
    e.sollText = QStringLiteral("1200\tBank");
    e.betrag = QStringLiteral("119");
    e.vermerk = QStringLiteral("Beratung");
    e.belegNr = QStringLiteral("BN: 7");
    e.mwstSatz = QStringLiteral("19");
    e.datum = QStringLiteral("11.12.2026");

    const QByteArray path = file.path.toUtf8();
    double posting = 0, insert = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        sqlite3* db = nullptr;
        // Opens without SQLITE_OPEN_CREATE, so it depends on the file that DataFile created.
        sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        run(db, "INSERT INTO tbBuchungen (DDatum,Betrag,KontoAusgang,KontoEingang,Bemerkungen,"
                "BON_Nr,MWST_Satz,Buchen,Eingang,Ausgang,Misc1) VALUES ('11.12.2026','119,00',"
                "'1200','8400','Beratung','BN: 7','19','1','1','0','0')");
        sqlite3_close(db);
        // t0..t1 covers the open, insert and close; t1..t2 covers constructing clsDatabase and the
        // posting.
        const auto t1 = Clock::now();
        clsDatabase cls;
        if (!Posting::BuchungVerbuchen(cls, e))
            state.SkipWithError("posting failed");
        const auto t2 = Clock::now();
        insert += seconds(t1 - t0);
        posting += seconds(t2 - t1);
        // Only the posting's time becomes the manual iteration time, which UseManualTime and
        // MinTime(2.0) count.
        state.SetIterationTime(seconds(t2 - t1));
    }
    const double n = double(state.iterations());
    state.counters["posting_ms"] = 1000.0 * posting / n;
    state.counters["durable_insert_ms"] = 1000.0 * insert / n;
    // The counters are per-iteration averages in ms; the ratio is total posting time over total
    // insert time, so 6 ms against 2 ms gives 3.
    state.counters["ratio"] = posting / insert;
}
BENCHMARK(BM_PostingVsDurableInsert)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
