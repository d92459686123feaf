/*
 * Runs the registered benchmarks, then prints how the median CPU times of each pair compare. Add
 * fills a shared list that Main reads after the run, so pairs must be added before Main is called.
 * In between, a reporter gathers the times by function name, and that name joins them to the
 * pairs.
 */
#include "bench/pairs/PairedRatios.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace bench {
namespace {

struct Pair {
    std::string ours;
    std::string baseline;
    double target;
};

// A local static is built on first use, so Add also works from another file's static initializer.
std::vector<Pair>& Pairs() {
    static std::vector<Pair> pairs;
    return pairs;
}

// Prints as usual and keeps the CPU time (seconds per iteration) of every repetition.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> seconds;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // Mean, median and similar rows arrive here too; counted as samples, they would skew
            // the median and the spread.
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            // The adjusted time is in the run's own unit, so 2 ms is divided by 1000 and kept as
            // 0.002.
            seconds[r.run_name.function_name].push_back(r.GetAdjustedCPUTime() /
                                                        benchmark::GetTimeUnitMultiplier(r.time_unit));
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// Takes a copy because sorting reorders it. The list must not be empty; {1, 2, 4, 9} gives 3.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// (max - min) / median, in percent.
double Spread(const std::vector<double>& v) {
    auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return 100.0 * (*hi - *lo) / Median(v);
}

std::string Human(double seconds) {
    char buf[32];
    if (seconds >= 1) std::snprintf(buf, sizeof buf, "%.3g s", seconds);
    else if (seconds >= 1e-3) std::snprintf(buf, sizeof buf, "%.3g ms", seconds * 1e3);
    else if (seconds >= 1e-6) std::snprintf(buf, sizeof buf, "%.3g us", seconds * 1e6);
    else std::snprintf(buf, sizeof buf, "%.3g ns", seconds * 1e9);
    return buf;
}

bool HasFlag(int argc, char** argv, const std::string& name) {
    // Matches by prefix, so "--benchmark_repetitions=20" counts as given and the default is not
    // added.
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind(name, 0) == 0) return true;
    return false;
}

}  // namespace

void PairedRatios::Add(const std::string& ours, const std::string& baseline, double target) {
    Pairs().push_back({ours, baseline, target});
}

int PairedRatios::Main(int argc, char** argv) {
    std::vector<std::string> storage(argv, argv + argc);
    if (!HasFlag(argc, argv, "--benchmark_repetitions")) storage.push_back("--benchmark_repetitions=5");
    if (!HasFlag(argc, argv, "--benchmark_enable_random_interleaving"))
        storage.push_back("--benchmark_enable_random_interleaving=true");
    std::vector<char*> args;
    // These pointers lead into the strings of storage, which must not grow or change from here on.
    for (auto& s : storage) args.push_back(s.data());
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    // Initialize has removed the flags it knows and lowered count, so whatever remains is unknown.
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    std::printf("\nPairs (median CPU time per iteration; spread = (max - min) / median):\n");
    for (const Pair& p : Pairs()) {
        auto ours = collector.seconds.find(p.ours);
        auto base = collector.seconds.find(p.baseline);
        if (ours == collector.seconds.end() || base == collector.seconds.end()) continue;  // filtered out
        const double o = Median(ours->second), b = Median(base->second), ratio = o / b;
        std::printf("  %s / %s = %.2fx", p.ours.c_str(), p.baseline.c_str(), ratio);
        if (p.target > 0) std::printf(" (target at most %.3gx: %s)", p.target, ratio <= p.target ? "met" : "MISSED");
        std::printf("\n      %s / %s, spread %.0f%% / %.0f%%, %zu / %zu repetitions\n", Human(o).c_str(),
                    Human(b).c_str(), Spread(ours->second), Spread(base->second), ours->second.size(),
                    base->second.size());
    }
    return 0;
}

}  // namespace bench
