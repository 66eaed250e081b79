#pragma once

#include "configuration/core/item_registry.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/items/item_enchanter.h"
#include "rules/items/item_leveling_registry.h"
#include "rules/items/item_modifier_generation_service.h"
#include "rules/items/item_modifier_service.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "rules/stats/stat_registry.h"

// The steps that finish every item the game creates, in their order.

namespace Orvane::Rules {

// Gear is created piece by piece, never as a stack.
class ItemSplitEnchanter final : public IItemEnchanter {
public:
    explicit ItemSplitEnchanter(Ref<Configuration::ItemRegistry> items) : items(std::move(items)) {}

    bool IsSplitRequired(const State::Item& item) const override;
    void Enchant(State::Item&) override {}
    int Order() const override { return 0; }

private:
    Ref<Configuration::ItemRegistry> items;
};

// Brings the rank into the range of the item.
class ItemRankEnchanter final : public IItemEnchanter {
public:
    ItemRankEnchanter(Ref<Configuration::ItemRegistry> items, Ref<ItemLevelingRegistry> leveling,
                      Ref<ItemLevelPresetRegistry> levelPresets)
        : items(std::move(items)), leveling(std::move(leveling)), levelPresets(std::move(levelPresets)) {}

    bool IsSplitRequired(const State::Item&) const override { return false; }
    void Enchant(State::Item& item) override { item.Rank = GetItemRank(item); }
    int Order() const override { return 1; }

private:
    std::uint16_t GetItemRank(const State::Item& item) const;
    int GetHighestLevelRank(const State::Item& item) const;

    Ref<Configuration::ItemRegistry> items;
    Ref<ItemLevelingRegistry> leveling;
    Ref<ItemLevelPresetRegistry> levelPresets;
};

// Rolls a number of stat levels and deals them out to random stats.
class ItemStatsEnchanter final : public IItemEnchanter {
public:
    // Throws InvalidOperationException when some stat has no modifier.
    ItemStatsEnchanter(Ref<ItemStatEnchantRegistry> enchants, Ref<StatRegistry> stats,
                       Ref<ItemModifierStatRegistry> statModifiers);

    bool IsSplitRequired(const State::Item& item) const override;
    void Enchant(State::Item& item) override;
    int Order() const override { return 2; }

    // Both ends included.
    int GetRandomValue(int min, int max) { return random.Next(min, max + 1); }

private:
    // Takes it and the stats it excludes off the list, which starts over once it is used up.
    Core::StatId DrawStat(std::vector<Core::StatId>& availableStatIds, const ItemStatEnchantEntry& enchant);

    Ref<ItemStatEnchantRegistry> enchants;
    Ref<ItemModifierStatRegistry> statModifiers;
    OrderedMap<Core::StatId, Core::ItemModifierId> statToModifier;
    Random random;
};

// Rounds the rarity down to one that exists.
class ItemRarityEnchanter final : public IItemEnchanter {
public:
    explicit ItemRarityEnchanter(Ref<Configuration::ItemRegistry> items) : items(std::move(items)) {}

    bool IsSplitRequired(const State::Item& item) const override;
    void Enchant(State::Item& item) override;
    int Order() const override { return 3; }

private:
    Ref<Configuration::ItemRegistry> items;
};

// Adds the modifiers of the rarity, as far as there are empty slots.
class ItemRarityModifiersEnchanter final : public IItemEnchanter {
public:
    ItemRarityModifiersEnchanter(Ref<Configuration::ItemRegistry> items, Ref<ItemRaritiesRegistry> rarities,
                                 Ref<IItemModifierService> modifiers, Ref<IItemModifierGenerationService> generation)
        : items(std::move(items)),
          rarities(std::move(rarities)),
          modifiers(std::move(modifiers)),
          generation(std::move(generation)) {}

    bool IsSplitRequired(const State::Item& item) const override;
    void Enchant(State::Item& item) override;
    int Order() const override { return 4; }

private:
    Ref<Configuration::ItemRegistry> items;
    Ref<ItemRaritiesRegistry> rarities;
    Ref<IItemModifierService> modifiers;
    Ref<IItemModifierGenerationService> generation;
    Random random;
};

} // namespace Orvane::Rules
