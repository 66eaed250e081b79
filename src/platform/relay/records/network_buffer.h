#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/exception.h"

namespace Orvane::Relay {

// The encoded bytes of one value. The relay library reads and writes it in place, so its layout is fixed.
class NetworkBuffer {
public:
    static constexpr std::size_t Capacity = 8192;

    class EndOfBufferException : public Exception {
    public:
        EndOfBufferException() : Exception(std::string()) {}
    };

    NetworkBuffer() = default;
    explicit NetworkBuffer(std::span<const std::uint8_t> bytes) { Assign(bytes); }

    std::size_t Size() const { return size; }
    std::size_t Position() const { return pos; }
    std::span<const std::uint8_t> Bytes() const { return {values.data(), size}; }

    // Replaces the data and rewinds. More than `Capacity` bytes are refused.
    void Assign(std::span<const std::uint8_t> bytes);

    // The libraries hand error texts over this way: bare UTF-8, cut off if it does not fit.
    void AssignText(std::string_view text);
    std::string Text() const { return {values.begin(), values.begin() + size}; }

    // Drops the data but keeps the read position: whoever decodes a reused buffer rewinds it.
    void Clear() { size = 0; }
    void Rewind() { pos = 0; }

    void AssertEnoughData(std::size_t readSize) const;
    void AssertFreeSpace(std::size_t space) const;

    // Neither checks anything: the caller has asserted data or space for the whole value.
    std::uint8_t UncheckedTake() { return values[pos++]; }
    void UncheckedAppend(std::uint8_t byte) { values[size++] = byte; }

    std::string ToString() const;

private:
    std::uint16_t size = 0;
    std::uint16_t pos = 0;
    std::array<std::uint8_t, Capacity> values{};
};

static_assert(sizeof(NetworkBuffer) == 8196);

} // namespace Orvane::Relay
