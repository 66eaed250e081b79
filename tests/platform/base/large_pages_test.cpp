#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/large_pages.h"

namespace Orvane {
namespace {

TEST(LargePages, AllocationsAreWholeAlignedZeroedPages) {
    for (const auto& [asked, taken] : {std::pair<std::size_t, std::size_t>{1, LargePageSize},
                                       {LargePageSize, LargePageSize},
                                       {LargePageSize + 1, 2 * LargePageSize},
                                       {3 * LargePageSize - 64, 3 * LargePageSize}}) {
        EXPECT_EQ(LargePagedLength(asked), taken) << asked;
        auto* memory = static_cast<std::byte*>(AllocateLargePaged(asked));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory) % LargePageSize, 0u) << asked;
        EXPECT_EQ(memory[0], std::byte{0});
        EXPECT_EQ(memory[taken - 1], std::byte{0});
        std::memset(memory, 0x5a, taken);
        FreeLargePaged(memory, asked);
    }
}

// The flags that the kernel keeps for the mapping that holds `address`, and whether it is the heap.
struct Mapping {
    bool IsHeap = false;
    std::string Flags;
};

Mapping MappingOf(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream maps("/proc/self/smaps");
    Mapping found;
    bool isInside = false;
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::istringstream fields(line);
        if (fields >> std::hex >> start >> dash >> end && dash == '-') {
            isInside = start <= at && at < end;
            if (isInside) {
                found.IsHeap = line.ends_with("[heap]");
            }
        } else if (isInside && line.starts_with("VmFlags:")) {
            found.Flags = line;
            return found;
        }
    }
    return found;
}

TEST(LargePages, TheHeapGrownByItsReserveIsAdvisedForWhatItHandsOutNext) {
    if (!PlaceTheHeapOnLargePages(std::size_t{64} << 20)) {
        GTEST_SKIP() << "the allocator is not the C library's";
    }
    // Small blocks, more than the free room that the heap had before could hold, and blocks of some megabytes, which
    // the C library would have mapped apart before its first free: the last of each comes from the advised heap.
    std::vector<std::unique_ptr<std::byte, decltype(&std::free)>> blocks;
    for (const auto& [size, count] :
         {std::pair<std::size_t, int>{48, 100'000}, {std::size_t{1} << 20, 2}, {std::size_t{8} << 20, 1}}) {
        for (int made = 0; made < count; ++made) {
            blocks.emplace_back(static_cast<std::byte*>(std::malloc(size)), &std::free);
            ASSERT_NE(blocks.back(), nullptr);
        }
        std::memset(blocks.back().get(), 0x5a, size);
        const Mapping mapping = MappingOf(blocks.back().get() + size / 2);
        EXPECT_TRUE(mapping.IsHeap) << size;
        EXPECT_NE(mapping.Flags.find(" hg"), std::string::npos) << size << ": " << mapping.Flags;
    }
}

} // namespace
} // namespace Orvane
