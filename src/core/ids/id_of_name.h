#pragma once

#include <cstdint>
#include <string_view>

#include "core/ids/typed_id.h"

namespace Orvane::Core {

// FNV-1a, and never 0. Saved games hold these, so it can never change.
constexpr std::int32_t HashOfName(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char character : name) {
        hash = (hash ^ static_cast<unsigned char>(character)) * 16777619U;
    }
    return hash == 0 ? 1 : static_cast<std::int32_t>(hash);
}

// The id of the config of that name, unless the content gives it a number of its own: IdOf<ItemId>("iron_sword").
template <std::derived_from<IConfigId> Id>
constexpr Id IdOf(std::string_view name) {
    return Id(HashOfName(name));
}

} // namespace Orvane::Core
