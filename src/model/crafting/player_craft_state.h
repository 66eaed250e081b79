#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"

namespace Orvane::Model {

// The recipe that the player craft screen shows and crafts, and its fraction tab (0 for all fractions).
struct PlayerCraftState final : IMutableState {
    Core::RecipeId SelectedRecipeId;
    Core::FractionId SelectedFractionId;
};

struct PlayerCraftRecipeSelectionChangedEvent : EventSource<PlayerCraftState> {
    Core::RecipeId RecipeId;

    void ApplyTo(PlayerCraftState& state) const { state.SelectedRecipeId = RecipeId; }
};

struct PlayerCraftFractionSelectionChangedEvent : EventSource<PlayerCraftState> {
    Core::FractionId FractionId;

    void ApplyTo(PlayerCraftState& state) const { state.SelectedFractionId = FractionId; }
};

} // namespace Orvane::Model
