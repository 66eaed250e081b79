/*
 * Choices build up in one shared state, each applied event writing a single field of it, so they
 * can come in any order. Picking a type leaves the preset as it is, and picking a customization
 * leaves the type.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "rules/battle/equipment_presets.h"
#include "rules/skins/customization_type.h"

namespace Orvane::Model {

// The customizations that the player tries on the character preview while the customization screen is open. Nothing
// of it is equipped until the screen is left.
struct PreviewCustomizationState final : IMutableState {
    Rules::CustomizationPreset CustomizationPreset;
    Rules::CustomizationType SelectedType = Rules::CustomizationType::None;
    bool IsReturnToPreset = false;
};

struct PreviewCustomizationSelectedTypeChangedEvent : EventSource<PreviewCustomizationState> {
    Rules::CustomizationType SelectedType = Rules::CustomizationType::None;

    void ApplyTo(PreviewCustomizationState& state) const { state.SelectedType = SelectedType; }
};

// An id alone does not tell which part of the preset it belongs to, so this base has no ApplyTo;
// the derived event that is sent decides it.
struct PreviewCustomizationSelectedEvent : EventSource<PreviewCustomizationState> {
    Core::UnitCustomizationId Id;
};

struct PreviewCustomizationHeadSelectedEvent : PreviewCustomizationSelectedEvent {
    void ApplyTo(PreviewCustomizationState& state) const { state.CustomizationPreset.HeadId = Id; }
};

// After head 5, choosing suit 7 gives head 5 with suit 7: the other ids are kept.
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
