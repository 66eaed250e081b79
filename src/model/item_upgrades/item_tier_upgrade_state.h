#pragma once

#include "core/store/event_source.h"
#include "rules/containers/target_item.h"
#include "rules/exchange/tier_upgrade.h"

namespace Orvane::Model {

// The item chosen on the tier upgrade screen and its recipe at the open shop. While an item is chosen its recipe can
// upgrade it; the choice does not follow later changes of the player's items.
struct ItemTierUpgradeState final : IMutableState {
    Rules::TargetItem TargetItemSlot;
    Rules::UpgradeTierRecipe UpgradeTierRecipe;
};

struct ItemTierUpgradeSelectItemEvent : EventSource<ItemTierUpgradeState> {
    Rules::TargetItem ItemSlot;
    Rules::UpgradeTierRecipe UpgradeTierRecipe;

    void ApplyTo(ItemTierUpgradeState& state) const {
        state.TargetItemSlot = ItemSlot;
        state.UpgradeTierRecipe = UpgradeTierRecipe;
    }
};

struct ItemTierUpgradeResetEvent : EventSource<ItemTierUpgradeState> {
    void ApplyTo(ItemTierUpgradeState& state) const {
        state.TargetItemSlot = {};
        state.UpgradeTierRecipe = {};
    }
};

// The last upgrade that went through, for its result window. It stays until the next one.
struct ItemTierUpgradeNotificationState final : IMutableState {
    State::Item SourceItem;
    State::Item ResultItem;
};

struct ItemTierUpgradeNotificationTargetChangedEvent : EventSource<ItemTierUpgradeNotificationState> {
    State::Item SourceItem;
    State::Item ResultItem;

    void ApplyTo(ItemTierUpgradeNotificationState& state) const {
        state.SourceItem = SourceItem;
        state.ResultItem = ResultItem;
    }
};

} // namespace Orvane::Model
