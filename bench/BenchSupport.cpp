/*
 * Supplies the tools the benchmarks share: a data file of generated bookings that is built once
 * and kept, paired timing of two workloads with median counters, the memory a piece of work adds
 * (measured in a forked child), and the run of an external program under /usr/bin/time with a time
 * limit. bookingsFile copies the template and fills it through fillBookings. paired and peakMiBOf
 * rely on the helpers secondsOf, median and residentMiB. Data files stay in the build's data
 * folder between runs, while runProgram deletes its temporary peak file after reading it.
 */
#include "bench/BenchSupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// environ is this process's environment; runProgram copies it, less the names it overrides, into
// the spawned program's environment.
extern char** environ;

namespace bench {

namespace {

// Any failing statement ends the process with the statement and SQLite's message on stderr, so no
// benchmark ever runs on a half-built file.
void execOrDie(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "bench data: %s: %s\n", sql, err ? err : "?");
        std::abort();
    }
}

void fillBookings(const QString& path, int bookings) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        std::abort();
    // Journal and sync are off and all inserts share one transaction, so filling many rows costs
    // one commit; an interrupted fill leaves only the .part file, which bookingsFile removes on
    // the next call.
    execOrDie(db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN");
    sqlite3_stmt* st = nullptr;
    // Prepared once and rebound for each row; ten placeholders, with Misc1 fixed at '0'.
    sqlite3_prepare_v2(db,
                       "INSERT INTO tbBuchungen (DDatum,Betrag,KontoAusgang,KontoEingang,"
                       "Bemerkungen,BON_Nr,MWST_Satz,Buchen,Eingang,Ausgang,Misc1) VALUES "
                       "(?,?,?,?,?,?,?,?,?,?,'0')",
                       -1, &st, nullptr);
    // The rate text cycles with i: row 0 gets 19, row 1 gets 7, row 2 gets 0, and row 3 gets 19
    // again.
    static const char* const rates[] = {"19", "7", "0"};
    const QDate first(2026, 1, 1);
    for (int i = 0; i < bookings; ++i) {
        // Spreads the rows evenly over days 0 to 364 of 2026. With 730 bookings, row 2 lands on
        // day 2*365/730 = 1, which is 02.01.2026. The 64-bit product keeps i*365 from overflowing
        // at large counts.
        const QDate day = first.addDays(int(qint64(i) * 365 / bookings));
        char date[16], amount[24], memo[48], voucher[24];
        std::snprintf(date, sizeof date, "%02d.%02d.%04d", day.day(), day.month(), day.year());
        // German amount text with a decimal comma. Every 53rd row, row 0 included, is negative,
        // and the whole part stays in 1..4999. Row 0 gives "-1,00"; row 1 gives 1 + 7919 % 4999 =
        // 2921 and 31 % 100 = 31, so "2921,31".
        std::snprintf(amount, sizeof amount, "%s%u,%02u", i % 53 == 0 ? "-" : "",
                      unsigned(1 + (i * 7919u) % 4999u), unsigned((i * 31u) % 100u));
        const int kind = i % 10; // 0-3 income, 4-8 expense, 9 neither
        const bool income = kind < 4;
        const bool expense = kind >= 4 && kind < 9;
        std::snprintf(memo, sizeof memo, income ? "Beratung Kunde %d" : "Bürobedarf Lieferung %d",
                      i % 997);
        std::snprintf(voucher, sizeof voucher, "BN: %d", i + 1);
        sqlite3_bind_text(st, 1, date, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, amount, -1, SQLITE_TRANSIENT);
        // Income books from 1200 to 8400, expense from 1000 to 4930, and the tenth kind from 1000
        // to 1800.
        sqlite3_bind_text(st, 3, income ? "1200" : "1000", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 4, income ? "8400" : (expense ? "4930" : "1800"), -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 5, memo, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 6, voucher, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 7, rates[i % 3], -1, SQLITE_STATIC);
        // Every 17th row, row 0 included, has Buchen "0"; all others have "1".
        sqlite3_bind_text(st, 8, i % 17 == 0 ? "0" : "1", -1, SQLITE_STATIC);
        // Eingang and Ausgang flag income and expense; the rows of the tenth kind carry "0" in
        // both.
        sqlite3_bind_text(st, 9, income ? "1" : "0", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 10, expense ? "1" : "0", -1, SQLITE_STATIC);
        // A failed insert aborts, so no file ends up with fewer rows than its folder name gives.
        if (sqlite3_step(st) != SQLITE_DONE)
            std::abort();
        // Resetting makes the statement reusable; the binds for the next row replace the old
        // values.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    execOrDie(db, "COMMIT");
    sqlite3_close(db);
}

// Takes the vector by value, so sorting leaves the caller's samples alone; an empty vector gives
// 0. An odd count such as {3,1,2} gives 2; an even count such as {4,1,3,2} gives (2+3)/2 = 2.5.
double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The wall time of one call of work in seconds, taken on the steady clock so that clock
// adjustments cannot skew it.
double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The current resident size in MiB, from the second field of /proc/self/statm, which counts
// resident pages: 25600 pages of 4096 bytes give 100 MiB. A missing or unreadable file gives 0.
double residentMiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace

// An existing file is returned without any check of its content, so a change to fillBookings takes
// effect only after that size's folder is deleted.
QString bookingsFile(int bookings) {
    // One folder per size: the program finds its data file by the name RiDu.lgr.
    const QString folder = QStringLiteral(BELVIX_BENCH_DATA_DIR "/%1").arg(bookings);
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/RiDu.lgr");
    if (QFile::exists(path))
        return path;
    // Made under another name and renamed at the end: an interrupted run leaves no half file.
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(QStringLiteral(BELVIX_TEMPLATE_PATH), partial))
        std::abort();
    // Owner read and write are set so that fillBookings can write the copy, whatever mode the copy
    // came with.
    QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner);
    fillBookings(partial, bookings);
    // The file appears under its real name only after every row has been committed.
    if (!QFile::rename(partial, path))
        std::abort();
    return path;
}

void paired(benchmark::State& state, const std::function<void()>& ours,
            const std::function<void()>& baseline) {
    std::vector<double> oursTimes, baseTimes;
    // The baseline goes first in the first iteration; after that, each side leads in every other
    // iteration.
    bool oursFirst = false;
    for (auto _ : state) {
        double o = 0, b = 0;
        if (oursFirst) {
            o = secondsOf(ours);
            b = secondsOf(baseline);
        } else {
            b = secondsOf(baseline);
            o = secondsOf(ours);
        }
        oursFirst = !oursFirst;
        oursTimes.push_back(o);
        baseTimes.push_back(b);
        // Only ours becomes the reported iteration time; the baseline appears only in the
        // counters.
        state.SetIterationTime(o);
    }
    const double o = median(oursTimes), b = median(baseTimes);
    state.counters["ours_ms"] = o * 1000.0;
    state.counters["base_ms"] = b * 1000.0;
    // A ratio below 1 means ours is faster: 12 ms against 10 ms gives 1.2. A zero baseline median
    // gives 0 instead of a division by zero.
    state.counters["ratio"] = b > 0 ? o / b : 0;
}

double peakMiBOf(const std::function<void()>& work) {
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    // The child does the work, so its allocations never stay in this process. The child's peak
    // includes the memory it inherited, which is why `before` is subtracted. ru_maxrss is in KiB
    // on Linux, so dividing by 1024 gives MiB.
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const double before = residentMiB();
        work();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const double grown = double(usage.ru_maxrss) / 1024.0 - before;
        // The child reports through the pipe and leaves with _exit, which skips the exit handlers
        // and static destructors of the copied process.
        if (write(fds[1], &grown, sizeof grown) != sizeof grown)
            _exit(1);
        _exit(0);
    }
    // The parent closes its write end so that a child that dies before writing yields end of file,
    // and -1 is returned, instead of read blocking.
    close(fds[1]);
    double grown = -1;
    if (read(fds[0], &grown, sizeof grown) != sizeof grown)
        grown = -1;
    close(fds[0]);
    int status = 0;
    // Reaps the child so it does not remain a zombie.
    waitpid(child, &status, 0);
    return grown;
}

Run runProgram(const QString& program, const QStringList& arguments,
               const QStringList& environment) {
    // Started through time(1), which reports the program's own peak: the kernel would count
    // this (large) process's memory towards a child spawned from it directly.
    char peakFile[] = "/tmp/belvix-bench-peak-XXXXXX";
    // mkstemp creates a uniquely named empty file. Only the name is kept: time's -o option writes
    // the peak into it.
    const int peakFd = mkstemp(peakFile);
    if (peakFd >= 0)
        close(peakFd);
    // storage owns every string. argv and envp take pointers into it only after the last
    // push_back, and storage outlives the spawn. argc marks where the arguments end and the
    // environment begins.
    std::vector<QByteArray> storage;
    std::vector<char*> argv, envp;
    storage.push_back("/usr/bin/time");
    storage.push_back("-f");
    // %M makes time write the peak resident size in KiB into the file given by -o, apart from the
    // program's own output.
    storage.push_back("%M");
    storage.push_back("-o");
    storage.push_back(peakFile);
    storage.push_back(program.toLocal8Bit());
    for (const QString& a : arguments)
        storage.push_back(a.toLocal8Bit());
    const size_t argc = storage.size();
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        // name keeps the equals sign ("FOO="), so an override "FOO=1" replaces FOO but leaves
        // FOOBAR alone.
        const QByteArray name = entry.left(entry.indexOf('=') + 1);
        const bool replaced =
            std::any_of(environment.begin(), environment.end(),
                        [&](const QString& s) { return s.toLocal8Bit().startsWith(name); });
        if (!replaced)
            storage.push_back(entry);
    }
    // The overrides go last, after the inherited entries that remain.
    for (const QString& e : environment)
        storage.push_back(e.toLocal8Bit());
    for (size_t i = 0; i < storage.size(); ++i)
        (i < argc ? argv : envp).push_back(storage[i].data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The program's stdout goes to /dev/null; its stderr stays on the benchmark's stderr.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        // A failed spawn returns the default Run: zero seconds, zero peak and exit status -1.
        return run;
    }
    // A program that hangs (a dialog nobody answers) is stopped after a minute.
    int status = 0;
    rusage usage{};
    // wait4 with WNOHANG returns 0 while the child still runs, so the loop polls every 500 µs and
    // can check the deadline between polls.
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            break;
        }
        usleep(500);
    }
    // The time runs from just before the spawn to the reaping, so it includes the start-up of
    // time(1) and the polling granularity.
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    QFile peak(QString::fromLocal8Bit(peakFile));
    if (peak.open(QIODevice::ReadOnly))
        run.peakMiB = peak.readAll().trimmed().toDouble() / 1024.0;
    peak.remove();
    // A run ended by a signal, including the 60-second kill, reports -1.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace bench
