/*
 * Fills, checks and prints a buffer of fixed capacity, where size ends the data and pos is the
 * next byte to read.
 */
#include "platform/relay/records/network_buffer.h"

#include <algorithm>

#include <fmt/format.h>

namespace Orvane::Relay {

void NetworkBuffer::Assign(std::span<const std::uint8_t> bytes) {
    // Tested before anything changes, so a refused call leaves the old content and position as
    // they were.
    if (bytes.size() > Capacity) {
        throw ArgumentOutOfRangeException("A network buffer holds at most {0} bytes, not {1}", Capacity, bytes.size());
    }
    std::ranges::copy(bytes, values.begin());
    size = static_cast<std::uint16_t>(bytes.size());
    pos = 0;
}

void NetworkBuffer::AssignText(std::string_view text) {
    Assign({reinterpret_cast<const std::uint8_t*>(text.data()), std::min(text.size(), Capacity)});
}

void NetworkBuffer::AssertEnoughData(std::size_t readSize) const {
    // Clear keeps pos, so pos can lie beyond size; without the first test the subtraction would
    // wrap round and let the read pass.
    if (pos > size || readSize > Size() - pos) {
        throw EndOfBufferException();
    }
}

void NetworkBuffer::AssertFreeSpace(std::size_t space) const {
    if (space > Capacity - size) {
        throw ArgumentOutOfRangeException(std::string());
    }
}

std::string NetworkBuffer::ToString() const {
    return fmt::format("Bytes[size = {0},pos = {1}, data=({2:02X})]", size, pos, fmt::join(Bytes(), " "));
}

} // namespace Orvane::Relay
