#include "platform/base/large_pages.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace Orvane {

std::size_t LargePagedLength(std::size_t bytes) {
    return (bytes + LargePageSize - 1) / LargePageSize * LargePageSize;
}

void* AllocateLargePaged(std::size_t bytes) {
    const std::size_t length = LargePagedLength(bytes == 0 ? 1 : bytes);
    // Mapped with a large page to spare, so that an aligned span lies within; the rest is given back at once.
    const std::size_t mapped = length + LargePageSize;
    void* start = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) {
        throw std::bad_alloc();
    }
    auto* const first = static_cast<std::byte*>(start);
    const std::size_t before =
        (LargePageSize - reinterpret_cast<std::uintptr_t>(first) % LargePageSize) % LargePageSize;
    std::byte* const memory = first + before;
    if (before > 0) {
        munmap(first, before);
    }
    if (mapped > before + length) {
        munmap(memory + length, mapped - before - length);
    }
    // A refusal leaves small pages, which serve as well.
    madvise(memory, length, MADV_HUGEPAGE);
    return memory;
}

void FreeLargePaged(void* memory, std::size_t bytes) noexcept {
    if (memory) {
        munmap(memory, LargePagedLength(bytes == 0 ? 1 : bytes));
    }
}

} // namespace Orvane
