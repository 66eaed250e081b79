/*
 * Converts bytes to base64 text and back through libsodium; TryFromBase64 reports bad text as an
 * empty optional, which Parse turns into an exception.
 */
#include "platform/base/text/base64.h"

#include <sodium/utils.h>

#include "platform/base/exception.h"

namespace Orvane {
namespace {

int VariantOf(Base64Alphabet alphabet) {
    return alphabet == Base64Alphabet::Standard ? sodium_base64_VARIANT_ORIGINAL
                                                : sodium_base64_VARIANT_URLSAFE_NO_PADDING;
}

} // namespace

std::string ToBase64(std::span<const std::uint8_t> bytes, Base64Alphabet alphabet) {
    std::string text(sodium_base64_encoded_len(bytes.size(), VariantOf(alphabet)), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), VariantOf(alphabet));
    text.pop_back(); // the closing zero
    return text;
}

std::optional<std::vector<std::uint8_t>> TryFromBase64(std::string_view text, Base64Alphabet alphabet) {
    // Four characters carry at most three bytes, so the length of the text is always room enough.
    std::vector<std::uint8_t> bytes(text.size());
    std::size_t count = 0;
    // The null arguments make decoding strict: no character is skipped, not even a line break, and
    // text left over after the decoded part is a failure. Empty text bypasses the call and gives
    // no bytes.
    if (!text.empty() && sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &count,
                                           nullptr, VariantOf(alphabet)) != 0) {
        return std::nullopt;
    }
    bytes.resize(count);
    return bytes;
}

Base64Bytes Base64Bytes::Parse(std::string_view text) {
    auto bytes = TryFromBase64(text);
    if (!bytes) {
        throw FormatException("The text is not base64");
    }
    return {std::move(*bytes)};
}

} // namespace Orvane
