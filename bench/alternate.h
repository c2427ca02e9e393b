#pragma once
// Runs each pair of benchmarks (the program's way and plain SQLite's way of the same work)
// in alternating rounds, and closes with the ratio of the two for each pair.
//
// A machine with other work on it speeds up and slows down from one second to the next.
// Two sides measured minutes apart then compare badly, so every round runs the program's
// side and the plain side one right after the other (in turns which goes first), and a
// pair's ratio is the median over the rounds of the ratio within each round. The first
// round warms the caches and is not counted. The ratios are of CPU time, which other work
// on the machine moves far less than wall time; the wall-time ratio is printed beside it.
// The closing block is a line ending in ":" and then one "name ratio" a line; above it,
// each pair's lowest and highest round ratio show how steady the run was.
//
// Rounds: BENCH_ROUNDS in the environment, or `rounds_default`.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace bench {

using bench_fn = void (*)(benchmark::State&);

struct pair_spec {
    std::string name;   // as printed in the closing block
    bench_fn program;   // the program's side
    bench_fn plain;     // plain SQLite
    // Per run, fixed, so a run is one sitting of the work; enough of them that a run takes
    // a tenth of a second or more of CPU time, which a loaded machine's moment-to-moment
    // swings do not decide (two whole runs of a benchmark then agree within a fifth).
    int iterations = 1;
    benchmark::TimeUnit unit = benchmark::kMillisecond;
};

inline constexpr int rounds_default = 9;

inline int rounds_wanted()
{
    if (const char* r = std::getenv("BENCH_ROUNDS")) {
        int n = std::atoi(r);
        if (n >= 1) return n;
    }
    return rounds_default;
}

class alternating_reporter : public benchmark::ConsoleReporter {
public:
    alternating_reporter(std::string title, std::vector<pair_spec> pairs)
        : title_(std::move(title)), pairs_(std::move(pairs))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Iteration) {
                cpu_[r.run_name.function_name].push_back(r.error_occurred ? -1.0 : r.GetAdjustedCPUTime());
                wall_[r.run_name.function_name].push_back(r.error_occurred ? -1.0 : r.GetAdjustedRealTime());
            }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::vector<std::pair<std::string, double>> medians;
        std::printf("\n");
        for (const auto& p : pairs_) {
            const auto cpu = ratios(cpu_, p);
            if (cpu.empty()) continue;
            const auto wall = ratios(wall_, p);
            std::printf("%-22s %zu rounds, CPU round ratios %.2f .. %.2f, wall-time median %.2f\n", p.name.c_str(),
                        cpu.size(), cpu.front(), cpu.back(), median(wall));
            medians.emplace_back(p.name, median(cpu));
        }
        std::printf("\n%s\n", title_.c_str());
        for (const auto& [name, m] : medians) std::printf("  %-22s %6.2f\n", name.c_str(), m);
    }

    static std::string side_name(const pair_spec& p, bool program)
    {
        return p.name + (program ? "/program" : "/plain");
    }

private:
    using times = std::map<std::string, std::vector<double>>;

    // The program/plain ratio of each counted round, sorted.
    static std::vector<double> ratios(times& t, const pair_spec& p)
    {
        const auto& a = t[side_name(p, true)];
        const auto& b = t[side_name(p, false)];
        std::vector<double> r;
        for (std::size_t i = 1; i < a.size() && i < b.size(); ++i)  // round 0 warms up
            if (a[i] > 0 && b[i] > 0) r.push_back(a[i] / b[i]);
        std::sort(r.begin(), r.end());
        return r;
    }
    static double median(const std::vector<double>& r)
    {
        if (r.empty()) return 0;
        const std::size_t n = r.size();
        return n % 2 ? r[n / 2] : (r[n / 2 - 1] + r[n / 2]) / 2;
    }

    std::string title_;
    std::vector<pair_spec> pairs_;
    times cpu_, wall_;
};

// Registers the rounds and runs them; `title` is the closing line, ending in ":".
inline int run_alternating(int argc, char** argv, const std::string& title, const std::vector<pair_spec>& pairs)
{
    benchmark::Initialize(&argc, argv);
    const int rounds = rounds_wanted() + 1;
    for (int r = 0; r < rounds; ++r) {
        for (const auto& p : pairs) {
            for (int k = 0; k < 2; ++k) {
                const bool program = (k == 0) == (r % 2 == 0);  // turns at going first
                benchmark::RegisterBenchmark(alternating_reporter::side_name(p, program).c_str(),
                                             program ? p.program : p.plain)
                    ->Iterations(p.iterations)
                    ->Unit(p.unit);
            }
        }
    }
    alternating_reporter reporter(title, pairs);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
