#pragma once

#include <string>
#include <string_view>

#include "relay/codecs/codec_registry.h"

// Encoded values as text, such as "00 00 01 02", so that a test of a codec is a table.
namespace Orvane::Testing {

std::string HexOf(const Relay::NetworkBuffer& buffer);
Relay::NetworkBuffer BufferOf(std::string_view hex);

template <typename T>
std::string Encoded(const Relay::CodecRegistry& registry, const T& value) {
    Relay::NetworkBuffer buffer;
    registry.GetCodec<T>().Encode(value, buffer);
    return HexOf(buffer);
}

template <typename T>
T Decoded(const Relay::CodecRegistry& registry, std::string_view hex, T destination = {}) {
    Relay::NetworkBuffer buffer = BufferOf(hex);
    registry.GetCodec<T>().Decode(buffer, destination);
    return destination;
}

} // namespace Orvane::Testing
