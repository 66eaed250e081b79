#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Orvane::Benchmarks {

// Sets a figure of the closing list, such as "core.send_allocations". A later report of the same name replaces it.
void ReportFigure(const std::string& name, double value);

// Prints the figures, one line "name value" each, in the order they were first reported.
void PrintFigures();

// The calls of the global operator new that `work` makes on this thread, in every program that includes this header.
// A sanitizer's runtime keeps its own operator new, so there nothing is counted and AllocationsAreCounted is false.
std::uint64_t CountAllocations(const std::function<void()>& work);
bool AllocationsAreCounted();

// The seconds that the fastest of several runs of `work` takes: the measure least disturbed by a busy machine.
double BestSeconds(int runs, const std::function<void()>& work);

// Raised by the benchmark program's operator new.
extern thread_local std::uint64_t allocationCount;

} // namespace Orvane::Benchmarks
