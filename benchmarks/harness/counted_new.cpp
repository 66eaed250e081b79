// The global operator new of every program that includes harness/figures.h: it counts the calls on each thread.

#include <cstdlib>
#include <new>

#include "harness/figures.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ORVANE_SANITIZED_ALLOCATOR 1
#endif
#endif

namespace Orvane::Benchmarks {

bool AllocationsAreCounted() {
#ifdef ORVANE_SANITIZED_ALLOCATOR
    return false;
#else
    return true;
#endif
}

} // namespace Orvane::Benchmarks

#ifndef ORVANE_SANITIZED_ALLOCATOR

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

#endif
