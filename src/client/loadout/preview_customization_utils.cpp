/*
 * Answers questions about a preset being tried on by comparing it, kind by kind, with the worn
 * one. IdOfType maps a kind to its field, IsSlotChanged uses that to decide whether one kind is
 * worth storing, and TryGetCustomizationUpdateEvents turns the kinds that pass into events.
 * Nothing is dispatched here; the caller gets the list.
 */
#include "client/loadout/preview_customization_utils.h"

#include "battle/render/units/customization/customization_visual_utils.h"
#include "platform/base/types/type_of.h"
#include "rules/skins/customization_utils.h"

namespace Orvane::Client::Loadout::PreviewCustomizationUtils {

using Rules::CustomizationType;

namespace {

// Points into the preset passed in, so the result is valid only as long as that preset lives.
// None, or a value outside the enum, gives null.
const Core::UnitCustomizationId* IdOfType(const Rules::CustomizationPreset& preset, CustomizationType type) {
    switch (type) {
    case CustomizationType::Head:
        return &preset.HeadId;
    case CustomizationType::Suit:
        return &preset.SuitId;
    case CustomizationType::Backpack:
        return &preset.BackpackId;
    case CustomizationType::None:
        break;
    }
    return nullptr;
}

} // namespace

bool IsSelected(const Model::PreviewCustomizationState& preview, Core::UnitCustomizationId id, CustomizationType type) {
    const Core::UnitCustomizationId* selected = IdOfType(preview.CustomizationPreset, type);
    // An id of 0 stands for no look, so an empty slot never counts as selected even though the ids
    // would match.
    return id.Value != 0 && selected && *selected == id;
}

bool IsSlotChanged(const Rules::CustomizationPreset& previewPreset, const State::CustomizationState& customizationState,
                   CustomizationType type) {
    const Core::UnitCustomizationId* previewed = IdOfType(previewPreset, type);
    if (!previewed) {
        return false;
    }
    const Rules::CustomizationPreset worn = Rules::CustomizationUtils::GetCustomizationPreset(customizationState);
    // The second lookup needs no null check: the same type has just given a field for the
    // previewed preset.
    if (*previewed == *IdOfType(worn, type)) {
        return false;
    }
    // Taking a look off needs no ownership. With 7 worn, a previewed 0 counts as changed at once,
    // while a previewed 9 counts only if it is unlocked.
    return previewed->Value == 0 || Battle::CustomizationUtils::IsUnlock(customizationState, *previewed);
}

bool TryGetCustomizationUpdateEvents(const Rules::CustomizationPreset& previewPreset,
                                     const State::CustomizationState& customizationState, StoreEvents& events) {
    // Events left in the caller's list from an earlier call are dropped, so the result speaks for
    // this preset alone.
    events.clear();
    if (IsSlotChanged(previewPreset, customizationState, CustomizationType::Head)) {
        events.push_back(State::HeadCustomizationChangedEvent{.Id = previewPreset.HeadId});
    }
    if (IsSlotChanged(previewPreset, customizationState, CustomizationType::Suit)) {
        events.push_back(State::SuitCustomizationChangedEvent{.Id = previewPreset.SuitId});
    }
    if (IsSlotChanged(previewPreset, customizationState, CustomizationType::Backpack)) {
        events.push_back(State::BackpackCustomizationChangedEvent{.Id = previewPreset.BackpackId});
    }
    return !events.empty();
}

} // namespace Orvane::Client::Loadout::PreviewCustomizationUtils
