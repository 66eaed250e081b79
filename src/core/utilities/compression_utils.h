#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Orvane::Core {

enum class CompressionLevel { Optimal, Fastest, NoCompression, SmallestSize };

// Bare Brotli streams (RFC 7932).
namespace CompressionUtils {

// With NoCompression the result is a plain copy, which Decompress does not take.
std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> source, CompressionLevel compressionLevel);

// Throws FormatException for a stream that is damaged or ends early.
std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> source);

} // namespace CompressionUtils
} // namespace Orvane::Core
