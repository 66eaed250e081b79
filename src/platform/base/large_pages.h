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

} // namespace Orvane
