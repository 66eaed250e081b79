#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Encryption at rest, with a key that is made on first use and kept in the writable folder for the user's eyes only.
// Main thread only.
namespace Orvane::Secrets {

std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> secret);

// Nothing for bytes that were changed, or not encrypted with this key.
std::optional<std::vector<std::uint8_t>> TryDecrypt(std::span<const std::uint8_t> encrypted);

} // namespace Orvane::Secrets
