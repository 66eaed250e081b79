/*
 * Turns text into the 128-bit id of a sound event and back, trying a GUID first, then a whole
 * number, then a hash of the name.
 */
#include "platform/audio/event_reference.h"

#include <bit>

#include "platform/base/guid.h"
#include "platform/base/text/strings.h"

namespace Orvane::Audio {

namespace {

// The bit casts below lay a GUID's bytes straight over four integers, which gives little-endian
// values only on such a machine.
static_assert(std::endian::native == std::endian::little);

// Stored data may hold the result, so this never changes.
std::int32_t HashOf(std::string_view name, std::uint32_t seed) {
    std::uint32_t hash = 2166136261u + seed;
    for (const char character : name) {
        hash = (hash ^ static_cast<unsigned char>(character)) * 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

} // namespace

EventReference EventReference::Parse(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    if (const auto guid = Orvane::Guid::TryParse(text)) {
        return {std::bit_cast<EventGuid>(guid->ToBytes())};
    }
    // Tried before the name, so the text 12 gives Data1 = 12 and zeros, never a hash.
    if (const auto number = TryParseNumber<std::int32_t>(text)) {
        return {{.Data1 = *number}};
    }
    // Each seed shifts the start value of the hash, so one name fills all four integers
    // differently.
    return {{HashOf(text, 1), HashOf(text, 2), HashOf(text, 3), HashOf(text, 4)}};
}

std::string EventReference::ToString() const {
    return Orvane::Guid::FromBytes(std::bit_cast<Orvane::Guid::Bytes>(Guid)).ToString();
}

} // namespace Orvane::Audio
