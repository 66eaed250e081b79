#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "model/items/preview_customization_state.h"
#include "rules/skins/customization_type.h"
#include "state/player/customization_state.h"

// What the customization screen makes of the looks being tried on.
namespace Orvane::Client::Loadout::PreviewCustomizationUtils {

// Whether the look is the one tried on for its kind; never for no look or no kind.
bool IsSelected(const Model::PreviewCustomizationState& preview, Core::UnitCustomizationId id,
                Rules::CustomizationType type);
// Whether leaving would store the kind's look: it differs from the worn one, and is owned or is none at all.
bool IsSlotChanged(const Rules::CustomizationPreset& previewPreset, const State::CustomizationState& customizationState,
                   Rules::CustomizationType type);
// The stored events for each kind that would change, head first; false when there is none.
bool TryGetCustomizationUpdateEvents(const Rules::CustomizationPreset& previewPreset,
                                     const State::CustomizationState& customizationState, StoreEvents& events);

} // namespace Orvane::Client::Loadout::PreviewCustomizationUtils
