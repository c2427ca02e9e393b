#pragma once
// Runs each pair of benchmarks (the program's way and plain SQLite's way of the same work)
// in alternating rounds, and closes with the ratio of the two for each pair.
//
// A machine with other work on it speeds up and slows down from one second to the next.
// Two sides measured minutes apart then compare badly, so every round runs the program's
// side and the plain side one right after the other (in turns which goes first), and a
// pair's ratio is the median CPU time of its program side over the median CPU time of its
// plain side. The first round warms the caches and is not counted. CPU time is what other
// work on the machine moves far less than wall time; the wall-time ratio of the medians is
// printed beside it. The closing block is a line ending in ":" and then one "name ratio" a
// line; above it, each pair's lowest and highest ratio within a round show how steady the
// run was.
//
// Both sides are measured alike: each starts with the memory the side before it freed
// given back to the system, so neither finds pages the other already made (each pays for
// the memory it takes, as it would alone), and a benchmark does its own setting up and
// tearing down (fresh files, opening and closing) outside the timed loop on both sides or
// inside it on both.
//
// Rounds: BENCH_ROUNDS in the environment, or `rounds_default`. BENCH_SAME=program or
// BENCH_SAME=plain runs that side on both sides of every pair: its figures then show what
// the measuring alone makes of no difference in the work (they should read 1.00).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

// Gives the memory freed so far back to the system, so that the next side's allocations
// start as they would in a process of its own rather than in pages the other side left.
inline void settle_memory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Runs the iterations of a side with `setup` before and `teardown` after each `work`,
// both outside the timing; `work` returns false when it failed.
template <class Setup, class Work, class Teardown>
void timed_work(benchmark::State& state, Setup&& setup, Work&& work, Teardown&& teardown)
{
    for (auto _ : state) {
        state.PauseTiming();
        setup();
        state.ResumeTiming();
        const bool done = work();
        state.PauseTiming();
        teardown();
        state.ResumeTiming();
        if (!done) state.SkipWithError("the work did not run through");
    }
}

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
        std::vector<std::pair<std::string, double>> figures;
        std::printf("\n");
        for (const auto& p : pairs_) {
            const auto program_cpu = counted(cpu_[side_name(p, true)]);
            const auto plain_cpu = counted(cpu_[side_name(p, false)]);
            if (program_cpu.empty() || plain_cpu.empty()) continue;
            const auto within = round_ratios(cpu_, p);
            const double wall = median(counted(wall_[side_name(p, true)])) / median(counted(wall_[side_name(p, false)]));
            std::printf("%-22s %zu rounds, CPU medians %.1f / %.1f, round ratios %.2f .. %.2f, wall-time ratio %.2f\n",
                        p.name.c_str(), program_cpu.size(), median(program_cpu), median(plain_cpu),
                        within.empty() ? 0.0 : within.front(), within.empty() ? 0.0 : within.back(), wall);
            figures.emplace_back(p.name, median(program_cpu) / median(plain_cpu));
        }
        std::printf("\n%s\n", title_.c_str());
        for (const auto& [name, m] : figures) std::printf("  %-22s %6.2f\n", name.c_str(), m);
    }

    static std::string side_name(const pair_spec& p, bool program)
    {
        return p.name + (program ? "/program" : "/plain");
    }

private:
    using times = std::map<std::string, std::vector<double>>;

    // The times of the counted rounds (round 0 warms up), sorted; nothing when a round failed.
    static std::vector<double> counted(const std::vector<double>& t)
    {
        std::vector<double> r;
        for (std::size_t i = 1; i < t.size(); ++i) {
            if (t[i] <= 0) return {};
            r.push_back(t[i]);
        }
        std::sort(r.begin(), r.end());
        return r;
    }
    // The program/plain ratio within each counted round, sorted.
    static std::vector<double> round_ratios(times& t, const pair_spec& p)
    {
        const auto& a = t[side_name(p, true)];
        const auto& b = t[side_name(p, false)];
        std::vector<double> r;
        for (std::size_t i = 1; i < a.size() && i < b.size(); ++i)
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
    const char* same = std::getenv("BENCH_SAME");
    const bool both_program = same && std::strcmp(same, "program") == 0;
    const bool both_plain = same && std::strcmp(same, "plain") == 0;
    for (int r = 0; r < rounds; ++r) {
        for (const auto& p : pairs) {
            for (int k = 0; k < 2; ++k) {
                const bool program = (k == 0) == (r % 2 == 0);  // turns at going first
                const bench_fn fn = both_program ? p.program : both_plain ? p.plain : program ? p.program : p.plain;
                benchmark::RegisterBenchmark(alternating_reporter::side_name(p, program).c_str(),
                                             [fn](benchmark::State& state) {
                                                 settle_memory();
                                                 fn(state);
                                             })
                    ->Iterations(p.iterations)
                    ->Unit(p.unit);
            }
        }
    }
    // The closing line still ends in ":", naming the side that ran on both.
    const std::string shown = same ? title.substr(0, title.size() - 1) + " [both sides: " + same + "]:" : title;
    alternating_reporter reporter(shown, pairs);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
