#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "relay/codecs/codec.h"

namespace Orvane::Relay {

// The codec of a primitive. Formatters have no state, so a hand-written codec calls them directly:
// `IntFormatter::Write(source.Count, buffer)`.
template <typename T, typename Format>
class Formatter : public Codec<T> {
public:
    void Decode(NetworkBuffer& buffer, T& dest) const final { dest = Format::Read(buffer); }
    void Encode(const T& source, NetworkBuffer& buffer) const final { Format::Write(source, buffer); }
};

// The low `size` bytes of a number, most significant first. The caller has checked data or space.
inline std::uint64_t UncheckedReadBigEndian(NetworkBuffer& buffer, std::size_t size) {
    std::uint64_t bits = 0;
    for (std::size_t index = 0; index < size; ++index) {
        bits = bits << 8 | buffer.UncheckedTake();
    }
    return bits;
}

inline void UncheckedWriteBigEndian(std::uint64_t bits, std::size_t size, NetworkBuffer& buffer) {
    while (size-- > 0) {
        buffer.UncheckedAppend(static_cast<std::uint8_t>(bits >> 8 * size));
    }
}

// A number or a boolean, big-endian in as many bytes as it has in memory.
template <typename T>
    requires std::is_arithmetic_v<T>
class UnmanagedFormatter final : public Formatter<T, UnmanagedFormatter<T>> {
public:
    static T Read(NetworkBuffer& buffer) {
        buffer.AssertEnoughData(sizeof(T));
        return UncheckedRead(buffer);
    }

    static void Write(T value, NetworkBuffer& buffer) {
        buffer.AssertFreeSpace(sizeof(T));
        UncheckedWrite(value, buffer);
    }

    static void ReadFixedArray(NetworkBuffer& buffer, std::span<T> elements) {
        buffer.AssertEnoughData(elements.size_bytes());
        for (T& element : elements) {
            element = UncheckedRead(buffer);
        }
    }

    static void WriteFixedArray(std::span<const T> elements, NetworkBuffer& buffer) {
        buffer.AssertFreeSpace(elements.size_bytes());
        for (const T element : elements) {
            UncheckedWrite(element, buffer);
        }
    }

    static T UncheckedRead(NetworkBuffer& buffer) {
        const std::uint64_t bits = UncheckedReadBigEndian(buffer, sizeof(T));
        if constexpr (std::is_floating_point_v<T>) {
            return std::bit_cast<T>(static_cast<FloatBits>(bits));
        } else {
            return static_cast<T>(bits);
        }
    }

    static void UncheckedWrite(T value, NetworkBuffer& buffer) {
        if constexpr (std::is_floating_point_v<T>) {
            UncheckedWriteBigEndian(std::bit_cast<FloatBits>(value), sizeof(T), buffer);
        } else {
            UncheckedWriteBigEndian(static_cast<std::uint64_t>(value), sizeof(T), buffer);
        }
    }

private:
    using FloatBits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
};

using BoolFormatter = UnmanagedFormatter<bool>;
using ByteFormatter = UnmanagedFormatter<std::uint8_t>;
using ShortFormatter = UnmanagedFormatter<std::int16_t>;
using UShortFormatter = UnmanagedFormatter<std::uint16_t>;
using IntFormatter = UnmanagedFormatter<std::int32_t>;
using UIntFormatter = UnmanagedFormatter<std::uint32_t>;
using LongFormatter = UnmanagedFormatter<std::int64_t>;
using ULongFormatter = UnmanagedFormatter<std::uint64_t>;
using FloatFormatter = UnmanagedFormatter<float>;
using DoubleFormatter = UnmanagedFormatter<double>;

// An unsigned number in 1 to 9 bytes: small ones as they are, the others after a marker that tells their size.
class VariableSizeULongFormatter final : public Formatter<std::uint64_t, VariableSizeULongFormatter> {
public:
    static std::uint64_t Read(NetworkBuffer& buffer);
    static void Write(std::uint64_t value, NetworkBuffer& buffer);
};

// The same form. Reading keeps the low 32 bits of whatever was sent.
class VariableSizeUIntFormatter final : public Formatter<std::uint32_t, VariableSizeUIntFormatter> {
public:
    static std::uint32_t Read(NetworkBuffer& buffer);
    static void Write(std::uint32_t value, NetworkBuffer& buffer);
};

class NullValueNotSupportedInCodecException : public Exception {
public:
    NullValueNotSupportedInCodecException() : Exception(std::string()) {}
};

// A variable-size byte count, then UTF-8.
class StringFormatter final : public Formatter<std::string, StringFormatter> {
public:
    static constexpr std::size_t MaxBytes = 2048;

    // Malformed UTF-8 comes out as replacement characters.
    static std::string Read(NetworkBuffer& buffer);
    static void Write(std::string_view text, NetworkBuffer& buffer);
    static void Write(const char* text, NetworkBuffer& buffer);
};

} // namespace Orvane::Relay
