#pragma once

#include "platform/base/random/random.h"
#include "rules/items/item_rarities_registry.h"

namespace Orvane::Rules {

// Chooses which modifiers an item of some rarity gets.
class IItemModifierGenerationService : public virtual Object {
public:
    // One of each group of the rarity, in their order.
    virtual std::vector<Core::ItemModifierId> GetModifiers(Core::ItemId itemId, std::uint16_t rarity,
                                                           Random& random) const = 0;

    // Throws InvalidOperationException for a group that has nothing to draw.
    virtual Core::ItemModifierId GetModifier(Core::ItemModifierGroupId groupId, Random& random) const = 0;
};

class ItemModifierGenerationService final : public IItemModifierGenerationService {
public:
    ItemModifierGenerationService(Ref<ItemModifierGroupRegistry> groups, Ref<ItemRaritiesRegistry> rarities)
        : groups(std::move(groups)), rarities(std::move(rarities)) {}

    std::vector<Core::ItemModifierId> GetModifiers(Core::ItemId itemId, std::uint16_t rarity,
                                                   Random& random) const override;
    Core::ItemModifierId GetModifier(Core::ItemModifierGroupId groupId, Random& random) const override;

private:
    Ref<ItemModifierGroupRegistry> groups;
    Ref<ItemRaritiesRegistry> rarities;
};

} // namespace Orvane::Rules
