/*
 * Makes 128-bit identifiers from random words or from bytes, and turns them back into bytes or
 * text. Both makers feed Append, which shifts the two halves left as one number, so what goes in
 * first ends up highest, as in the text. Reading and writing bytes share the table BinaryPlace, so
 * each undoes the other.
 */
#include "platform/base/guid.h"

#include <random>

#include "platform/base/bytes.h"
#include "platform/base/exception.h"

namespace Orvane {
namespace {

// Where each byte of the text lies in the binary form.
constexpr std::array<std::size_t, 16> BinaryPlace{3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

} // namespace

Guid Guid::New() {
    thread_local std::random_device entropy;
    Guid guid;
    // Four draws of 32 bits push all the initial zeros out of the 128 bits.
    for (int word = 0; word < 4; ++word) {
        guid.Append(entropy(), 32);
    }
    // Version 4 and variant 1 of RFC 4122.
    guid.high = (guid.high & ~0xF000ULL) | 0x4000ULL;
    // The shift leaves two zero bits on top, and setting the highest makes them binary 10, so the
    // fourth group of the text starts with 8, 9, a or b.
    guid.low = guid.low >> 2 | 1ULL << 63;
    return guid;
}

Guid Guid::FromBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != BinaryPlace.size()) {
        throw ArgumentException("A GUID has 16 bytes, not {0}", bytes.size());
    }
    Guid guid;
    for (const std::size_t place : BinaryPlace) {
        guid.Append(bytes[place], 8);
    }
    return guid;
}

Guid Guid::FromBytes(std::string_view bytes) {
    return FromBytes(AsBytes(bytes));
}

Guid::Bytes Guid::ToBytes() const {
    Bytes bytes{};
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        // Indexes 0 to 7 take high and 8 to 15 take low, each from a shift of 56 down to 0. A text
        // that starts with 00112233 gives the bytes 33 22 11 00.
        bytes[BinaryPlace[index]] = static_cast<std::uint8_t>((index < 8 ? high : low) >> (56 - index % 8 * 8));
    }
    return bytes;
}

std::string Guid::ToByteString() const {
    const Bytes bytes = ToBytes();
    return {bytes.begin(), bytes.end()};
}

std::string Guid::ToString() const {
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFFF, low >> 48,
                       low & 0xFFFF'FFFF'FFFF);
}

std::string Guid::ToCompactString() const {
    return fmt::format("{:016x}{:016x}", high, low);
}

void Guid::ThrowMalformed(std::string_view text) {
    throw FormatException("'{0}' is not a GUID", text);
}

} // namespace Orvane
