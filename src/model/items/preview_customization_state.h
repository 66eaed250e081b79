#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "rules/battle/equipment_presets.h"

namespace Orvane::Model {

// The customizations that the player tries on the character preview while the customization screen is open. Nothing
// of it is equipped until the screen is left.
struct PreviewCustomizationState final : IMutableState {
    Rules::CustomizationPreset CustomizationPreset;
    bool IsReturnToPreset = false;
};

struct PreviewCustomizationSelectedEvent : EventSource<PreviewCustomizationState> {
    Core::UnitCustomizationId Id;
};

struct PreviewCustomizationHeadSelectedEvent : PreviewCustomizationSelectedEvent {
    void ApplyTo(PreviewCustomizationState& state) const { state.CustomizationPreset.HeadId = Id; }
};

struct PreviewCustomizationSuitSelectedEvent : PreviewCustomizationSelectedEvent {
    void ApplyTo(PreviewCustomizationState& state) const { state.CustomizationPreset.SuitId = Id; }
};

struct PreviewCustomizationBackpackSelectedEvent : PreviewCustomizationSelectedEvent {
    void ApplyTo(PreviewCustomizationState& state) const { state.CustomizationPreset.BackpackId = Id; }
};

struct PreviewCustomizationReturnToPresetChangedEvent : EventSource<PreviewCustomizationState> {
    bool IsReturnToPreset = false;

    void ApplyTo(PreviewCustomizationState& state) const { state.IsReturnToPreset = IsReturnToPreset; }
};

} // namespace Orvane::Model
