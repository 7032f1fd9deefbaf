#pragma once
// Figures shared between the benchmarks of one run, so that a figure can be printed beside
// the one it is budgeted against (a build beside the algorithm's own time, say).

#include <benchmark/benchmark.h>
#include <time.h>

#include <map>
#include <string>

namespace satchel::bench {

/// Mean length of the timed stretches of one benchmark, measured by hand (benchmarks that
/// use it register UseManualTime) so that the figure can be handed to later benchmarks of
/// the same run. Wall time, or with CLOCK_THREAD_CPUTIME_ID the calling thread's CPU time.
class Stopwatch {
public:
    explicit Stopwatch(clockid_t clock = CLOCK_MONOTONIC) : clock_(clock) {}
    /// Starts a timed stretch.
    void Start() { start_ = Now(); }
    /// Ends a timed stretch and hands its length to the benchmark as the iteration's time.
    void Stop(benchmark::State& state) { state.SetIterationTime(Stop()); }
    /// Ends a timed stretch that is only shown beside the iteration's time; returns seconds.
    double Stop() {
        double seconds = Now() - start_;
        total_ += seconds;
        ++count_;
        return seconds;
    }
    /// Mean milliseconds per stretch.
    double meanMilliseconds() const { return count_ ? total_ * 1000.0 / count_ : 0.0; }

private:
    double Now() const {
        timespec now{};
        clock_gettime(clock_, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    clockid_t clock_;
    double start_ = 0.0;
    double total_ = 0.0;
    long count_ = 0;
};

/// Remembers a figure (milliseconds) under a name for the benchmarks that follow.
inline std::map<std::string, double>& RecordedFigures() {
    static std::map<std::string, double> figures;
    return figures;
}

/// Records a figure and prints it in the benchmark's row.
inline void Record(benchmark::State& state, const std::string& name, double milliseconds) {
    RecordedFigures()[name] = milliseconds;
    state.counters["ms"] = milliseconds;
}

/// Prints the figure's ratio to an earlier one, beside the ratio it is allowed when it has a
/// budget; nothing when the earlier one was not run (filtered out).
inline void CompareWith(benchmark::State& state, const std::string& earlier, double milliseconds,
                        double allowedRatio = 0.0) {
    auto found = RecordedFigures().find(earlier);
    if (found == RecordedFigures().end() || found->second <= 0.0) return;
    state.counters["ratio"] = milliseconds / found->second;
    if (allowedRatio > 0.0) state.counters["budget_ratio"] = allowedRatio;
}

/// Prints the figure's budget in milliseconds beside it.
inline void Budget(benchmark::State& state, double milliseconds) {
    state.counters["budget_ms"] = milliseconds;
}

}  // namespace satchel::bench
