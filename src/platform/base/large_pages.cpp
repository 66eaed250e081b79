#include "platform/base/large_pages.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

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

bool PlaceTheHeapOnLargePages(std::size_t reserve) {
    // The C library's own bounds: below this a block comes from the heap however many mappings it has made, and the
    // padding keeps the heap this long once it has grown, so that what it writes next falls within the advice.
    constexpr int largestHeapBlock = 32 << 20;
    if (mallopt(M_MMAP_THRESHOLD, largestHeapBlock) == 0 || mallopt(M_TOP_PAD, static_cast<int>(reserve)) == 0) {
        return false;
    }
    // A block longer than the heap's free room grows the heap by the padding as well; nothing of it is written. Freed,
    // it leaves the padding free at the heap's end.
    const std::size_t room = mallinfo2().keepcost;
    if (room + LargePageSize >= largestHeapBlock) {
        return true;
    }
    void* grown = std::malloc(room + LargePageSize);
    const auto start = reinterpret_cast<std::uintptr_t>(grown);
    std::free(grown);
    auto* const end = static_cast<std::byte*>(sbrk(0));
    const auto endAddress = reinterpret_cast<std::uintptr_t>(end);
    // A sanitizer's allocator hands out blocks that lie elsewhere, and so would a heap that could not grow in place.
    if (start == 0 || endAddress == ~std::uintptr_t{0} || start >= endAddress) {
        return false;
    }
    const std::uintptr_t first = (start + LargePageSize - 1) / LargePageSize * LargePageSize;
    const std::uintptr_t last = endAddress / LargePageSize * LargePageSize;
    if (last > first) {
        // A refusal leaves small pages, which serve as well.
        madvise(end - (endAddress - first), last - first, MADV_HUGEPAGE);
    }
    return true;
}

} // namespace Orvane
