#pragma once
#include <string>

// Benchmarks come in pairs: our code, and a baseline doing the same work by hand. A program
// names its pairs and hands its main to Main, which runs every benchmark several times
// (interleaved, so that both sides of a pair see the same load on a shared machine) and ends
// with each pair's ratio: the median CPU time of ours over the baseline's, with the spread of
// each side and the ratio the pair should stay under.
namespace bench {

class PairedRatios {
public:
    // `target` 0: the ratio is shown for scale, with no bound.
    static void Add(const std::string& ours, const std::string& baseline, double target);
    // Runs with 5 repetitions, interleaved, unless the arguments say otherwise; answers 0.
    static int Main(int argc, char** argv);
};

}  // namespace bench
