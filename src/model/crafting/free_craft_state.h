/*
 * Holds which craft recipes and screens are free, as one flag and two lists. Each event carries a
 * single value, and its ApplyTo makes a single change to the state. The lists work as counters, so
 * whoever adds an entry has to remove it once as well. The flag is separate: changing it leaves
 * the lists as they were.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/list.h"
#include "rules/screens/screen_type.h"

namespace Orvane::Model {

// What the tutorial has made free. What was added twice stays free until it is removed twice.
struct FreeCraftRecipesState final : IMutableState {
    // Not counted, unlike the lists: one event with false ends it, however many came with true.
    bool AllRecipesFree = false;
    // Duplicates are kept on purpose: after adding 7 twice and removing it once, 7 is still
    // listed.
    std::vector<Core::RecipeId> Recipes;
    std::vector<Rules::ScreenType> ScreenTypes;
};

struct FreeCraftRecipeAddedEvent : EventSource<FreeCraftRecipesState> {
    Core::RecipeId Recipe;

    void ApplyTo(FreeCraftRecipesState& state) const { state.Recipes.push_back(Recipe); }
};

struct FreeCraftRecipeRemovedEvent : EventSource<FreeCraftRecipesState> {
    Core::RecipeId Recipe;

    void ApplyTo(FreeCraftRecipesState& state) const { RemoveFirst(state.Recipes, Recipe); }
};

struct FreeCraftScreenAddedEvent : EventSource<FreeCraftRecipesState> {
    Rules::ScreenType ScreenType{};

    void ApplyTo(FreeCraftRecipesState& state) const { state.ScreenTypes.push_back(ScreenType); }
};

struct FreeCraftScreenRemovedEvent : EventSource<FreeCraftRecipesState> {
    Rules::ScreenType ScreenType{};

    void ApplyTo(FreeCraftRecipesState& state) const { RemoveFirst(state.ScreenTypes, ScreenType); }
};

struct AllCraftRecipesFreeChangedEvent : EventSource<FreeCraftRecipesState> {
    bool IsFree = false;

    void ApplyTo(FreeCraftRecipesState& state) const { state.AllRecipesFree = IsFree; }
};

} // namespace Orvane::Model
