#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"

namespace Orvane::Model {

// The recipe selected on a station's craft screen. One for the whole client, so the last selection is kept across
// stations.
struct EquipmentCraftRecipeState final : IMutableState {
    Core::RecipeId SelectedRecipe;
};

struct EquipmentCraftRecipeChangedEvent : EventSource<EquipmentCraftRecipeState> {
    Core::RecipeId Recipe;

    void ApplyTo(EquipmentCraftRecipeState& state) const { state.SelectedRecipe = Recipe; }
};

} // namespace Orvane::Model
