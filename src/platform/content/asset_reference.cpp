/*
 * Turns the text forms of a reference into a GUID and a sub-object name, and back. A path is
 * hashed at once, so comparing and looking up need nothing but those two strings; the path itself
 * is kept for messages alone. StartLoad passes the reference to Content and stores the operation
 * it gets back.
 */
#include "platform/content/asset_reference.h"

#include <fmt/format.h>

#include "platform/content/content.h"

namespace Orvane {

namespace {

std::pair<std::string_view, std::string_view> SplitAtFirst(std::string_view text, char separator) {
    const std::size_t position = text.find(separator);
    return {text.substr(0, position), position == std::string_view::npos ? "" : text.substr(position + 1)};
}

} // namespace

AssetReference::AssetReference(std::string assetGuid, std::string subObjectName)
    : assetGuid(std::move(assetGuid)), subObjectName(std::move(subObjectName)) {}

AssetReference AssetReference::Parse(std::string_view text) {
    // Without a slash the text is taken as a GUID unchecked: "sword" becomes the GUID "sword", and
    // empty text an unset reference. The digit test is for a GUID whose sub-object name has a
    // slash, which would otherwise pass for a path.
    if (const auto [guid, subObject] = SplitAtFirst(text, '_');
        text.find('/') == std::string_view::npos ||
        (guid.size() == 32 && guid.find_first_not_of("0123456789abcdef") == std::string_view::npos)) {
        return {std::string(guid), std::string(subObject)};
    }
    const auto [path, subObject] = SplitAtFirst(text, '#');
    AssetReference reference(GuidOfPath(path), std::string(subObject));
    reference.path = path;
    return reference;
}

// FNV-1a with 128 bits. Stored data holds these, so it can never change.
std::string AssetReference::GuidOfPath(std::string_view path) {
    constexpr __uint128_t prime = (__uint128_t{1} << 88) + 0x13b;
    __uint128_t hash = (__uint128_t{0x6c62272e07bb0142} << 64) + 0x62b821756295c58d;
    // One leading slash is skipped, so "/ui/icons" and "ui/icons" get the same GUID. The cast
    // keeps a byte above 127 from being sign-extended into the upper bits of the hash.
    for (const char character : path.starts_with('/') ? path.substr(1) : path) {
        hash = (hash ^ static_cast<unsigned char>(character)) * prime;
    }
    return fmt::format("{0:016x}{1:016x}", static_cast<std::uint64_t>(hash >> 64), static_cast<std::uint64_t>(hash));
}

std::string AssetReference::ToString() const {
    return subObjectName.empty() ? assetGuid : assetGuid + '_' + subObjectName;
}

std::string AssetReference::Describe() const {
    if (path.empty()) {
        return ToString();
    }
    return subObjectName.empty() ? path : path + '#' + subObjectName;
}

const LoadOperation& AssetReference::StartLoad(Type type) const {
    operation = Content::LoadAsync(*this, type);
    return operation;
}

// Uses the same two fields as operator==, so equal references hash alike even if one came from a
// path and the other from a GUID.
std::size_t AssetReference::Hash() const {
    return std::hash<std::string>()(assetGuid) * 31 + std::hash<std::string>()(subObjectName);
}

} // namespace Orvane
