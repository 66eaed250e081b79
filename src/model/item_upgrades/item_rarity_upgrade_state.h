#pragma once

#include "core/store/event_source.h"
#include "rules/containers/target_item.h"
#include "rules/exchange/rarity_upgrade.h"

namespace Orvane::Model {

// The item chosen on the rarity upgrade screen and its recipe at the open shop; all empty while nothing is chosen.
struct ItemRarityUpgradeState final : IMutableState {
    Rules::TargetItem TargetItemSlot;
    Rules::UpgradeRarityRecipe UpgradeRarityRecipe;
};

struct ItemRarityUpgradeSelectItemEvent : EventSource<ItemRarityUpgradeState> {
    Rules::TargetItem ItemSlot;
    Rules::UpgradeRarityRecipe UpgradeRarityRecipe;

    void ApplyTo(ItemRarityUpgradeState& state) const {
        state.TargetItemSlot = ItemSlot;
        state.UpgradeRarityRecipe = UpgradeRarityRecipe;
    }
};

struct ItemRarityUpgradeResetEvent : EventSource<ItemRarityUpgradeState> {
    void ApplyTo(ItemRarityUpgradeState& state) const {
        state.TargetItemSlot = {};
        state.UpgradeRarityRecipe = {};
    }
};

// The last upgrade once its first modifier was chosen, for its result window. It stays until the next one.
struct ItemRarityUpgradeNotificationState final : IMutableState {
    State::Item TargetItem;
    std::uint16_t SelectedModifierIndex = 0; // the slot that was chosen
    Core::NpcShopId NpcShopId;
};

struct ItemRarityUpgradeNotificationTargetChangedEvent : EventSource<ItemRarityUpgradeNotificationState> {
    State::Item TargetItem;
    std::uint16_t SelectedModifierIndex = 0;
    Core::NpcShopId NpcShopId;

    void ApplyTo(ItemRarityUpgradeNotificationState& state) const {
        state.TargetItem = TargetItem;
        state.SelectedModifierIndex = SelectedModifierIndex;
        state.NpcShopId = NpcShopId;
    }
};

} // namespace Orvane::Model
