#include <cstdint>
#include <cstring>
#include <utility>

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

} // namespace
} // namespace Orvane
