#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "harness/figures.h"
#include "platform/base/large_pages.h"

namespace {

void* Counted(void* memory) {
    if (!memory) {
        throw std::bad_alloc();
    }
    ++Orvane::Benchmarks::allocationCount;
    return memory;
}

} // namespace

// The array and no-throw forms end in these two, and the library's operator delete calls free.
void* operator new(std::size_t size) {
    return Counted(std::malloc(size ? size : 1));
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    const auto step = static_cast<std::size_t>(alignment);
    return Counted(std::aligned_alloc(step, (size / step + 1) * step));
}

// The client's frames are measured on the heap that it plays on.
int main(int argc, char** argv) {
    Orvane::PlaceTheHeapOnLargePages(Orvane::HeapReserve);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Orvane::Benchmarks::PrintFigures();
}
