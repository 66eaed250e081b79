#pragma once

#include <optional>
#include <vector>

#include "platform/base/json/own_converter.h"
#include "state/items/modifiers.h"

namespace Orvane::State {

enum class ItemFlags : std::uint16_t {
    Lock = 1, // set by the player; bulk moves pass over the item
    Modifier0Reroll = 2,
    Modifier1Reroll = 4,
    Modifier2Reroll = 8,
    Modifier3Reroll = 16,
    Modifier4Reroll = 32,
    Modifier5Reroll = 64,
};
ORVANE_FLAGS(ItemFlags, Lock, Modifier0Reroll, Modifier1Reroll, Modifier2Reroll, Modifier3Reroll, Modifier4Reroll,
             Modifier5Reroll)

const JsonConverter& GetItemConverter();

// A stack of anything that a player owns, carries or wears.
struct Item {
    Core::ItemId Id; // 0 is no item, whatever the rest holds
    std::uint32_t Count = 0;
    std::uint16_t Rank = 0; // the item's level
    std::uint16_t Rarity = 0;
    float NormalizedExperience = 0;
    float Durability = 0; // 0 to 1
    State::Modifiers Modifiers;
    ItemFlags Flags{};

    ORVANE_FIELDS(Id, Count, Rank, Rarity, NormalizedExperience, Durability, Modifiers, Flags)
    ORVANE_JSON_CONVERTER(GetItemConverter)

    // Exact, except that a NaN equals a NaN. Rules compare durability through DurabilityUtils.
    bool operator==(const Item& other) const;
    std::string ToString() const;
};

// A slot can be vacant in three ways, which operations tell apart on purpose: it holds nothing, an item with id 0
// (both are IsEmpty), or an item with count 0 (which is not).
using Slot = std::optional<Item>;
using SlotList = std::vector<Slot>;
using ItemList = std::vector<Item>;

inline namespace ItemExtensions {

// The same item with another count.
constexpr Item Copy(Item item, std::uint32_t count) {
    item.Count = count;
    return item;
}

constexpr Item WithDurability(Item item, float durability) {
    item.Durability = durability;
    return item;
}

constexpr bool IsEmpty(const Item& item) {
    return item.Id.Value == 0;
}

constexpr bool IsEmpty(const Slot& slot) {
    return !slot || IsEmpty(*slot);
}

// Items of one type stack, whatever their durability, modifiers and flags.
constexpr bool IsSameType(const Slot& slot, Core::ItemId id, std::uint16_t rank, std::uint16_t rarity) {
    return slot && slot->Id == id && slot->Rank == rank && slot->Rarity == rarity;
}

constexpr bool IsSameType(const Slot& first, const Slot& second) {
    return second && IsSameType(first, second->Id, second->Rank, second->Rarity);
}

constexpr bool IsSameRarity(const Item& item, std::uint16_t rarity) {
    return item.Rarity == rarity;
}

} // namespace ItemExtensions

inline namespace ItemFlagsExtensions {

bool IsLocked(const Slot& slot);

// The reroll bit of a modifier slot. Once one is set, only that slot may be rerolled.
ItemFlags GetModifierFlag(int index);
bool IsModifierLocked(const Item& item, int index);
void SetModifierLocked(Item& item, int index, bool locked);
std::optional<std::uint8_t> TryGetLockedModifierIndex(const Item& item);

} // namespace ItemFlagsExtensions

} // namespace Orvane::State

template <>
struct fmt::formatter<Orvane::State::Item> : Orvane::ToStringFormatter {};
