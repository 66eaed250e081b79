/*
 * Rolls modifiers with their values and works out which ones an item's slots may hold. A draw
 * picks a weighted variant from the group, looks up the value range of its id and rolls a
 * normalized value, with both steps using the service's own generator. Slot and group are matched
 * by position, so the methods here that write to a given slot do not close gaps: shifting a
 * modifier would put it under another group. TryAddModifier instead leaves the choice of slot to
 * ItemModifierUtils.
 */
#include "rules/items/item_modifier_service.h"

#include "rules/items/item_modifier_utils.h"
#include "rules/items/shared_random_utils.h"

namespace Orvane::Rules {
namespace {

// Elements and damage types have no value.
ItemModifierService::Range RangeOf(const auto& entry) {
    // The test is made at compile time for each entry type, so types without these fields still
    // compile. The zero range they get makes RandomNormalized return 0.
    if constexpr (requires { entry.MaxValue; }) {
        return {entry.MinValue, entry.MaxValue};
    } else {
        return {};
    }
}

} // namespace

// With Min 5 and Max 20 a roll of 10 gives 0.5, and results run from 0.25 to 1. Testing Max first
// avoids a division by zero.
float ItemModifierService::Range::RandomNormalized(Random& random) const {
    return Max == 0 ? 0 : SharedRandomUtils::RangeIncludingMax(Min, Max, random) / Max;
}

ItemModifierService::ItemModifierService(Ref<ItemModifierParameterRegistry> parameters,
                                         Ref<ItemModifierParameterMultipleRegistry> multipleParameters,
                                         Ref<ItemModifierStatRegistry> stats,
                                         Ref<ItemModifierElementalRegistry> elementals,
                                         Ref<ItemModifierWeaponDamageTypeRegistry> damageTypes,
                                         Ref<ItemModifierOrbEffectRegistry> orbEffects,
                                         Ref<ItemRaritiesRegistry> rarities, Ref<ItemModifierGroupRegistry> groups)
    : parameters(std::move(parameters)),
      multipleParameters(std::move(multipleParameters)),
      stats(std::move(stats)),
      elementals(std::move(elementals)),
      damageTypes(std::move(damageTypes)),
      orbEffects(std::move(orbEffects)),
      rarities(std::move(rarities)),
      groups(std::move(groups)) {}

bool ItemModifierService::TryAddOfKind(State::Item& item, Core::ItemModifierId id, const auto& registry) {
    const auto* entry = registry.TryGet(id);
    if (!entry) {
        return false;
    }
    // The value is rolled before AddModifier looks for a slot, so a full item throws after the
    // roll.
    ItemModifierUtils::AddModifier(item, id, GetRandomModifierNormalizedValue(RangeOf(*entry)));
    return true;
}

// Stops at the first registry that knows the id, so one call fills at most one slot, even if two
// registries hold the id.
bool ItemModifierService::TryAddModifier(State::Item& item, Core::ItemModifierId id) {
    return TryAddOfKind(item, id, *parameters) || TryAddOfKind(item, id, *multipleParameters) ||
           TryAddOfKind(item, id, *stats) || TryAddOfKind(item, id, *elementals) ||
           TryAddOfKind(item, id, *damageTypes) || TryAddOfKind(item, id, *orbEffects);
}

std::vector<State::Modifier> ItemModifierService::GenerateRandomUniqueModifiers(const State::Item& item,
                                                                                int modifierIndex, int variantCount) {
    std::vector<State::Modifier> choice;
    // The current modifier comes on top of variantCount: a filled slot and a count of 3 give up to
    // four entries.
    if (const State::Modifier& current = item.Modifiers[modifierIndex]; current.Id.Value != 0) {
        choice.push_back(current);
    }
    const auto* groupIds = FindGroups(item);
    if (!groupIds) {
        return choice;
    }
    // A copy, because drawn variants are removed from it and the registry's own list must stay
    // whole.
    auto variants = groups->Get(At(*groupIds, modifierIndex)).ModifierVariants;
    for (int count = 0; count < variantCount; ++count) {
        const auto drawn = TryGetModifier(variants);
        if (!drawn) {
            break;
        }
        choice.push_back(drawn->Modifier);
        // The index refers to the list as it was for this draw, so the variant has to go before
        // the next one. Removing it keeps the same entry from being drawn twice.
        RemoveAt(variants, drawn->Index);
    }
    return choice;
}

void ItemModifierService::ReplaceOrCreateUniqueModifiers(State::Item& item) {
    const auto* groupIds = FindGroups(item);
    if (!groupIds) {
        return;
    }
    // Groups that are not unique are skipped but still counted, since the position is also the
    // slot. If only the second of three groups is unique, slot 1 is rolled and slots 0 and 2 stay
    // as they are. A slot also keeps its modifier when its group has nothing to draw.
    for (int position = 0; position < CountOf(*groupIds); ++position) {
        const ItemModifierGroupEntry& group = groups->Get(At(*groupIds, position));
        if (!group.Unique) {
            continue;
        }
        if (const auto drawn = TryGetModifier(group.ModifierVariants)) {
            item.Modifiers[position] = drawn->Modifier;
        }
    }
}

void ItemModifierService::ReplaceModifier(State::Item& item, Core::ItemModifierId id, float normalizedValue,
                                          int slotIndex) const {
    if (slotIndex < State::MaxModifiers) {
        item.Modifiers[slotIndex] = {id, normalizedValue};
    }
}

// Counts the groups of the item's rarity, not its filled slots.
int ItemModifierService::GetMaxModifiersCount(const State::Item& item) const {
    const auto* groupIds = FindGroups(item);
    return groupIds ? CountOf(*groupIds) : 0;
}

ItemModifierService::Range ItemModifierService::GetModifierValueRange(Core::ItemModifierId id) const {
    if (const auto* entry = parameters->TryGet(id)) {
        return RangeOf(*entry);
    }
    if (const auto* entry = multipleParameters->TryGet(id)) {
        return RangeOf(*entry);
    }
    if (const auto* entry = stats->TryGet(id)) {
        return RangeOf(*entry);
    }
    // Elemental and damage type ids are not looked up, as they have no range. They end here with
    // ids of no kind and get the default entry's range.
    return RangeOf(orbEffects->GetOrDefault(id));
}

std::optional<ItemModifierService::DrawnModifier>
ItemModifierService::TryGetModifier(std::span<const Core::WeightedItem<Core::ItemModifierId>> variants) {
    const int index = SharedRandomUtils::PickWeightedIndex(variants, random);
    if (index < 0) {
        return std::nullopt;
    }
    const Core::ItemModifierId id = At(variants, index).Value;
    return DrawnModifier{{id, GetRandomModifierNormalizedValue(GetModifierValueRange(id))}, index};
}

const std::vector<Core::ItemModifierGroupId>* ItemModifierService::FindGroups(const State::Item& item) const {
    return ItemRaritiesUtils::TryGetModifierGroupsByRarity(*rarities, item.Id, item.Rarity);
}

} // namespace Orvane::Rules
