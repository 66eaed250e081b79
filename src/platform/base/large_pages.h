#pragma once

#include <cstddef>

namespace Orvane {

// Memory for what is large and lives long, in whole large pages of the machine: aligned to one and asked of the
// kernel as large pages, which some kernels give only on request. Where the kernel refuses, the memory stays on small
// pages and works the same. Not for memory made and freed within a frame.
inline constexpr std::size_t LargePageSize = std::size_t{2} << 20;

// `bytes` rounded up to whole large pages: what an allocation of that size takes.
std::size_t LargePagedLength(std::size_t bytes);

// Zeroed memory of at least `bytes`, aligned to a large page; throws std::bad_alloc where there is none.
void* AllocateLargePaged(std::size_t bytes);
// Gives back what AllocateLargePaged gave for the same `bytes`.
void FreeLargePaged(void* memory, std::size_t bytes) noexcept;

// Makes the C library's heap, which holds the many small objects that a frame reads, large enough for what a process
// keeps (`reserve` bytes, which take memory only once written) and asks large pages for it, so that each is backed by
// one when first written. What the heap held before stays on small pages, and what it grows by beyond the reserve
// is put on small pages too. Blocks smaller than the largest the C library would ever give a mapping of their own
// come from the heap. Called first thing in main, before the heap holds much; where the kernel refuses, the heap
// stays on small pages. False where the blocks do not come from the C library's heap, as under a sanitizer: then
// nothing was advised.
bool PlaceTheHeapOnLargePages(std::size_t reserve);
// The client's reserve: its heap holds some 45 to 90 MB after three battles.
inline constexpr std::size_t HeapReserve = std::size_t{512} << 20;

} // namespace Orvane
