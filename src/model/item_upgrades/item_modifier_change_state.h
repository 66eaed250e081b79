#pragma once

#include <cstdint>
#include <vector>

#include "configuration/core/currency_item.h"
#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "rules/containers/target_item.h"
#include "state/items/modifiers.h"

namespace Orvane::Model {

enum class ChangeModifierSource : std::uint8_t { UpgradeRarity = 0, Reroll = 1 };
ORVANE_ENUM(ChangeModifierSource, UpgradeRarity, Reroll)

// The modifier choice that a rarity upgrade or a reroll offers, while the player makes it. Kept for the run only.
struct ItemModifierChangeState final : IMutableState {
    // The item as the operation returned it, and its slot.
    Rules::TargetItem TargetItemSlot;
    // Entry 0 is the slot's current modifier when it held one.
    std::vector<State::Modifier> Modifiers;
    std::uint16_t SelectedSlotIndex = 0;
    // Into Modifiers: the last confirmed choice.
    int SelectedModifier = 0;
    Configuration::CurrencyItem Cost;
    ChangeModifierSource Source{};
    Core::NpcShopId NpcShopId;
};

struct ItemModifierChangeSelectItemEvent : EventSource<ItemModifierChangeState> {
    Rules::TargetItem TargetItemSlot;
    std::vector<State::Modifier> Modifiers;
    Configuration::CurrencyItem UpgradeCost;
    ChangeModifierSource Source{};
    Core::NpcShopId NpcShopId;
    std::uint16_t SelectedSlotIndex = 0;

    void ApplyTo(ItemModifierChangeState& state) const {
        state.TargetItemSlot = TargetItemSlot;
        state.Modifiers = Modifiers;
        state.Cost = UpgradeCost;
        state.Source = Source;
        state.NpcShopId = NpcShopId;
        state.SelectedSlotIndex = SelectedSlotIndex;
    }
};

// The player confirmed a choice.
struct ItemModifierChangeCompleteEvent : EventSource<ItemModifierChangeState> {
    int SelectedModifier = 0;

    void ApplyTo(ItemModifierChangeState& state) const { state.SelectedModifier = SelectedModifier; }
};

// Keeps the last choice, its source and its shop for those who report it.
struct ItemModifierChangeResetEvent : EventSource<ItemModifierChangeState> {
    int SelectedModifier = 0;

    void ApplyTo(ItemModifierChangeState& state) const {
        state.TargetItemSlot = {};
        state.Modifiers.clear();
        state.Cost = {};
        state.SelectedSlotIndex = 0;
    }
};

} // namespace Orvane::Model
