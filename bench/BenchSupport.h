#pragma once

// Shared by the benchmarks that compare the program with a baseline on the same data file.
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <functional>

namespace bench {

// A data file of the program's form (the template's tables) with `bookings` bookings of 2026:
// dd.mm.yyyy dates spread over the year, German amount texts, income, expense and neither,
// rates 19, 7 and 0. Made once and kept in the build folder for later runs.
QString bookingsFile(int bookings); // .../bench-data/<bookings>/RiDu.lgr

// Runs `ours` and `baseline` once per benchmark iteration, alternating which goes first, so
// both see the same load on a shared machine. Reports the medians (ours_ms, base_ms) and
// their ratio as counters, and ours as the iteration time (use UseManualTime).
void paired(benchmark::State& state, const std::function<void()>& ours,
            const std::function<void()>& baseline);

// The peak memory that `work` adds to the process, in MiB: run once in a child process
// (fork), its peak resident size (getrusage) less what it had at its start.
double peakMiBOf(const std::function<void()>& work);

// A program run to its end (through /usr/bin/time): wall time, its peak resident size in
// MiB, its exit status.
struct Run {
    double seconds = 0;
    double peakMiB = 0;
    int exitStatus = -1;
};
Run runProgram(const QString& program, const QStringList& arguments,
               const QStringList& environment = {});

} // namespace bench
