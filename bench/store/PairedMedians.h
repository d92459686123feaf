#pragma once
// Console output of Google Benchmark, and after it one line per pair of benchmarks: our code
// against a baseline doing the same work, as the ratio of their medians. Each benchmark of a pair
// runs with repetitions and the "min" and "max" statistics (see Spread), so that each line
// also shows how far the repetitions spread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// Adds the statistics PairedMedians reads besides the median.
inline benchmark::internal::Benchmark* Spread(benchmark::internal::Benchmark* b) {
    return b
        ->ComputeStatistics(
            "min",
            [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) {
            return *std::max_element(v.begin(), v.end());
        });
}

class PairedMedians : public benchmark::ConsoleReporter {
public:
    // ours and baseline are function names as registered ("BM_PrefSet").
    PairedMedians(std::vector<std::pair<std::string, std::string>> pairs)
        : _pairs(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const auto& run : reports) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_unit != benchmark::kTime)
                continue;
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            auto& figures = _figures[run.run_name.function_name];
            if (run.aggregate_name == "median")
                figures.median = seconds;
            else if (run.aggregate_name == "min")
                figures.min = seconds;
            else if (run.aggregate_name == "max")
                figures.max = seconds;
            if (run.error_occurred) figures.failed = true;
        }
    }

    // Prints the pairs whose two sides both ran; answers false when a side failed.
    bool PrintRatios() const {
        bool ok = true;
        std::printf("\n%-44s %-40s %8s  (median [min..max] of the repetitions)\n", "ours",
                    "baseline", "ratio");
        for (const auto& [ours, baseline] : _pairs) {
            auto a = _figures.find(ours), b = _figures.find(baseline);
            if (a == _figures.end() || b == _figures.end()) continue;
            if (a->second.failed || b->second.failed) ok = false;
            std::printf("%-44s %-40s %7.2fx  %s vs %s\n", ours.c_str(), baseline.c_str(),
                        a->second.median / b->second.median, Text(a->second).c_str(),
                        Text(b->second).c_str());
        }
        std::fflush(stdout);
        return ok;
    }

private:
    struct Figures {
        double median = 0, min = 0, max = 0;
        bool failed = false;
    };
    static std::string Text(const Figures& f) {
        char text[96];
        std::snprintf(text, sizeof text, "%s [%s..%s]", Time(f.median).c_str(), Time(f.min).c_str(),
                      Time(f.max).c_str());
        return text;
    }
    static std::string Time(double seconds) {
        char text[32];
        if (seconds >= 1e-3)
            std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
        else
            std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
        return text;
    }

    std::vector<std::pair<std::string, std::string>> _pairs;
    std::map<std::string, Figures> _figures;
};

// The body of a bench program's main: runs what the command line selects and prints the pairs.
inline int RunPaired(int argc, char** argv,
                     std::vector<std::pair<std::string, std::string>> pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    PairedMedians reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.PrintRatios() ? 0 : 1;
}

}  // namespace bench
