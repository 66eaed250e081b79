#pragma once

#include <optional>
#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "state/items/item.h"

namespace Orvane::Rules {

struct ArmorSetEntry {
    Core::ArmorId Helmet;
    Core::ArmorId Boots;
    Core::ArmorId Pants;
    Core::ArmorId Body;

    ORVANE_FIELDS(Helmet, Boots, Pants, Body)

    bool operator==(const ArmorSetEntry&) const = default;
};

struct ArmorSetRegistry final : Configuration::ConfigRegistry<Core::ArmorSetId, ArmorSetEntry> {};

namespace ArmorSetUtility {

// The set whose pieces stand for empty slots.
inline constexpr Core::ArmorSetId NakedSetId{559359695};

// New items for the pieces of a set, without the naked ones.
std::vector<State::Item> GetItems(const ArmorSetRegistry& registry, Core::ArmorSetId id);

// A new single item; nothing for an id of 0 or the id that stands for an empty slot.
std::optional<State::Item> GetItem(Core::ItemId itemId, std::uint16_t rank, std::uint16_t rarity,
                                   Core::ItemId defaultId, const State::Modifiers& modifiers = {});

} // namespace ArmorSetUtility

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::ArmorSetRegistry::Entry)
