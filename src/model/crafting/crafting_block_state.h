#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"

namespace Orvane::Model {

// Pins the craft screen to the recipe that a quest asks for.
struct CraftingBlockState final : IMutableState {
    Core::RecipeId Recipe; // 0 for no block
    std::string Message;   // shown when the player tries to leave the recipe
};

struct CraftingBlockUpdatedEvent : EventSource<CraftingBlockState> {
    Core::RecipeId Recipe;
    std::string Message;

    void ApplyTo(CraftingBlockState& state) const {
        state.Recipe = Recipe;
        state.Message = Message;
    }
};

} // namespace Orvane::Model
