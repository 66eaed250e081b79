/*
 * Measures work by its fastest run or by its allocations, and keeps the reported figures in one
 * list for the whole process, which is printed when the benchmarks are done.
 */
#include "harness/figures.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include <fmt/format.h>

namespace Orvane::Benchmarks {

namespace {

struct Figure {
    std::string Name;
    double Value;
};

// A vector keeps the order of the first reports. No lock guards it, so reports must not come from
// several threads at once.
std::vector<Figure> figures;

} // namespace

thread_local std::uint64_t allocationCount = 0;

void ReportFigure(const std::string& name, double value) {
    const auto known = std::ranges::find(figures, name, &Figure::Name);
    if (known != figures.end()) {
        known->Value = value;
        return;
    }
    figures.push_back({name, value});
}

void PrintFigures() {
    for (const Figure& figure : figures) {
        fmt::print("{} {:.6g}\n", figure.Name, figure.Value);
    }
}

std::uint64_t CountAllocations(const std::function<void()>& work) {
    // Taking a difference leaves the counter running, so one count can be nested in another.
    const std::uint64_t before = allocationCount;
    work();
    return allocationCount - before;
}

double BestSeconds(int runs, const std::function<void()>& work) {
    using Clock = std::chrono::steady_clock;
    // Any run is faster than this, so the first one sets the value. With no runs at all, infinity
    // is returned.
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

} // namespace Orvane::Benchmarks
