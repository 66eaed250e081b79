#pragma once

#include <optional>
#include <span>

#include "platform/base/random/random.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_rarities_registry.h"
#include "state/items/item.h"

namespace Orvane::Rules {

// Rolls modifiers and their values. Slot i of an item belongs to group i of its rarity.
class IItemModifierService : public virtual Object {
public:
    // With a rolled value, into the first empty slot. False for an id of no kind.
    virtual bool TryAddModifier(State::Item& item, Core::ItemModifierId id) = 0;

    // A choice for one slot: what it holds now, then up to `variantCount` different variants of its group.
    virtual std::vector<State::Modifier> GenerateRandomUniqueModifiers(const State::Item& item, int modifierIndex,
                                                                       int variantCount) = 0;

    // Rolls the slots of the unique groups anew.
    virtual void ReplaceOrCreateUniqueModifiers(State::Item& item) = 0;

    // Does nothing for an index past the last slot.
    virtual void ReplaceModifier(State::Item& item, Core::ItemModifierId id, float normalizedValue,
                                 int slotIndex) const = 0;

    virtual int GetMaxModifiersCount(const State::Item& item) const = 0;
};

class ItemModifierService final : public IItemModifierService {
public:
    struct Range {
        float Min = 0;
        float Max = 0;

        // A value of the range as a fraction of Max; 0, without a draw, when Max is 0.
        float RandomNormalized(Random& random) const;
    };

    struct DrawnModifier {
        State::Modifier Modifier;
        int Index = 0; // among the variants
    };

    ItemModifierService(Ref<ItemModifierParameterRegistry> parameters,
                        Ref<ItemModifierParameterMultipleRegistry> multipleParameters,
                        Ref<ItemModifierStatRegistry> stats, Ref<ItemModifierElementalRegistry> elementals,
                        Ref<ItemModifierWeaponDamageTypeRegistry> damageTypes,
                        Ref<ItemModifierOrbEffectRegistry> orbEffects, Ref<ItemRaritiesRegistry> rarities,
                        Ref<ItemModifierGroupRegistry> groups);

    bool TryAddModifier(State::Item& item, Core::ItemModifierId id) override;
    std::vector<State::Modifier> GenerateRandomUniqueModifiers(const State::Item& item, int modifierIndex,
                                                               int variantCount) override;
    void ReplaceOrCreateUniqueModifiers(State::Item& item) override;
    void ReplaceModifier(State::Item& item, Core::ItemModifierId id, float normalizedValue,
                         int slotIndex) const override;
    int GetMaxModifiersCount(const State::Item& item) const override;

    // From 0 to 0 for a kind without a value.
    Range GetModifierValueRange(Core::ItemModifierId id) const;
    float GetRandomModifierNormalizedValue(Range range) { return range.RandomNormalized(random); }

    // Nothing when there are no variants, or none with any weight.
    std::optional<DrawnModifier> TryGetModifier(std::span<const Core::WeightedItem<Core::ItemModifierId>> variants);

private:
    // Adds the modifier when it is of the registry's kind.
    bool TryAddOfKind(State::Item& item, Core::ItemModifierId id, const auto& registry);
    const std::vector<Core::ItemModifierGroupId>* FindGroups(const State::Item& item) const;

    Ref<ItemModifierParameterRegistry> parameters;
    Ref<ItemModifierParameterMultipleRegistry> multipleParameters;
    Ref<ItemModifierStatRegistry> stats;
    Ref<ItemModifierElementalRegistry> elementals;
    Ref<ItemModifierWeaponDamageTypeRegistry> damageTypes;
    Ref<ItemModifierOrbEffectRegistry> orbEffects;
    Ref<ItemRaritiesRegistry> rarities;
    Ref<ItemModifierGroupRegistry> groups;
    Random random;
};

} // namespace Orvane::Rules
