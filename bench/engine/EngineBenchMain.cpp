// The engine's benchmarks, and the pairs whose ratios they report.
#include "bench/pairs/PairedRatios.h"

int main(int argc, char** argv) {
    using bench::PairedRatios;
    // Both names must match registered benchmark functions exactly: a misspelt one finds no times,
    // and its pair is left out of the report without an error or a failing exit code.
    PairedRatios::Add("BM_Routines1000GameTimeWaits", "BM_PlainCallbacks1000", 5);
    PairedRatios::Add("BM_RoutinesPass1000LongWaits", "BM_RoutinesPassEmpty", 2);
    PairedRatios::Add("BM_FrameOf1000Updates", "BM_PlainVirtualCalls1000", 5);
    PairedRatios::Add("BM_EngineStepOf1000Updates", "BM_PlainVirtualCalls1000", 0);
    PairedRatios::Add("BM_InstantiateTemplate", "BM_BuildSubtreeInCode", 0);
    return PairedRatios::Main(argc, argv);
}
