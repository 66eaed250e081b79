#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"
#include "state/inventory/preset_slot.h"

namespace Orvane::Rules {

// The name and icon of a slot of the worn preset. The key is not the slot: readers take the first entry of a slot.
struct PresetSlotVisualEntry {
    State::PresetSlot Slot{};
    Core::UILocalizationId NameId;
    AssetReference Icon;

    ORVANE_FIELDS(Slot, NameId, Icon)
};

struct PresetSlotVisualRegistry final : Configuration::ConfigRegistry<Core::PresetSlotId, PresetSlotVisualEntry> {
    // Null for a slot that has no entry.
    const PresetSlotVisualEntry* TryGetBySlot(State::PresetSlot slot) const {
        for (const auto& [id, entry] : *this) {
            if (entry.Slot == slot) {
                return &entry;
            }
        }
        return nullptr;
    }
};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::PresetSlotVisualRegistry::Entry)
