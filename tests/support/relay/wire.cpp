/*
 * Converts buffers to spaced upper-case hex text and back.
 */
#include "support/relay/wire.h"

#include <fmt/format.h>

namespace Orvane::Testing {

std::string HexOf(const Relay::NetworkBuffer& buffer) {
    return fmt::format("{0:02X}", fmt::join(buffer.Bytes(), " "));
}

Relay::NetworkBuffer BufferOf(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    // Each byte takes three characters, two digits and a space, so "00 1F" is read at 0 and 3.
    // Empty text gives no bytes.
    for (std::size_t start = 0; start < hex.size(); start += 3) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(start, 2)), nullptr, 16)));
    }
    return Relay::NetworkBuffer(bytes);
}

} // namespace Orvane::Testing
