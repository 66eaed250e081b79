#include <benchmark/benchmark.h>

#include "harness/figures.h"
#include "platform/base/large_pages.h"

// The client's frames are measured on the heap that it plays on.
int main(int argc, char** argv) {
    Orvane::PlaceTheHeapOnLargePages(Orvane::HeapReserve);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Orvane::Benchmarks::PrintFigures();
}
