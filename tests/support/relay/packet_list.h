#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace Orvane::Testing {

// Cuts a fuzzer's input into packets, each after a byte that gives its length.
inline std::vector<std::span<const std::uint8_t>> SplitIntoPackets(std::span<const std::uint8_t> input) {
    std::vector<std::span<const std::uint8_t>> packets;
    while (!input.empty()) {
        const std::size_t length = std::min<std::size_t>(input.front(), input.size() - 1);
        packets.push_back(input.subspan(1, length));
        input = input.subspan(1 + length);
    }
    return packets;
}

} // namespace Orvane::Testing
