#pragma once

#include <utility>
#include <vector>

#include "rules/items/item_modifier_registries.h"
#include "state/items/item.h"

// Edits and reads the modifier slots of an item. A registry stands for the kind of modifier that it holds.

namespace Orvane::Rules::ItemModifierUtils {

// The element of a weapon without an elemental modifier.
inline constexpr Core::ElementalId ElementalIdNone{-2116887451};

// Into the first empty slot. Throws InvalidOperationException when there is none.
void AddModifier(State::Item& item, Core::ItemModifierId id, float normalizedValue);

// Leaves the item with this as its only modifier of the kind. Throws as AddModifier does.
void ReplaceModifier(State::Item& item, Core::ItemModifierId id, const IItemModifierRegistry& kind,
                     float normalizedValue);

// Does nothing for an index past the last slot.
void OverrideModifierByIndex(State::Item& item, int index, Core::ItemModifierId id, float normalizedValue);

void RemoveModifiers(State::Item& item, const IItemModifierRegistry& kind);
// The first with the id, and all of them.
void RemoveModifierById(State::Item& item, Core::ItemModifierId id);
void RemoveModifiersById(State::Item& item, Core::ItemModifierId id);

// Closes the gaps, keeping the order. The edits above end with it.
void CompressModifiers(State::Modifiers& modifiers);

int CountModifiers(const State::Item& item);
int CountModifiers(const State::Item& item, const IItemModifierRegistry& kind);
bool HasModifiers(const State::Item& item, const IItemModifierRegistry& kind);

std::vector<State::Modifier> GetModifiersList(const State::Item& item);
std::vector<State::Modifier> GetModifiersList(const State::Item& item, const IItemModifierRegistry& kind);

// The stat and the normalized value of each stat modifier.
std::vector<std::pair<Core::StatId, float>> GetStatModifierList(const State::Item& item,
                                                                const ItemModifierStatRegistry& registry);

// For these the first modifier of the kind decides.
Core::ElementalId GetElementalId(const State::Slot& item, const ItemModifierElementalRegistry& registry);
Core::DamageTypeId GetWeaponDamageTypeOrDefault(const State::Modifiers& modifiers,
                                                const ItemModifierWeaponDamageTypeRegistry& registry,
                                                Core::DamageTypeId fallback);
Core::DamageTypeId GetWeaponDamageTypeOrDefault(const State::Item& item,
                                                const ItemModifierWeaponDamageTypeRegistry& registry,
                                                Core::DamageTypeId fallback);

// The skill of a weapon follows the same modifier as its hits. Takes an item or its modifiers.
Core::DamageTypeId GetWeaponSkillDamageTypeOrDefault(const auto& weapon,
                                                     const ItemModifierWeaponDamageTypeRegistry& registry,
                                                     Core::DamageTypeId fallback) {
    return GetWeaponDamageTypeOrDefault(weapon, registry, fallback);
}

} // namespace Orvane::Rules::ItemModifierUtils
