#pragma once

#include <vector>

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "rules/containers/target_item.h"

namespace Orvane::Model {

// The recipe of the fuse screen and its slots, one for each source item; an empty slot holds the empty item.
struct FuseState final : IMutableState {
    Core::RecipeId SelectedRecipe;
    std::vector<Rules::TargetItem> SelectedItems;
};

struct FuseSelectedRecipeChangedEvent : EventSource<FuseState> {
    Core::RecipeId RecipeId;

    void ApplyTo(FuseState& state) const { state.SelectedRecipe = RecipeId; }
};

struct FuseSelectedItemsChangedEvent : EventSource<FuseState> {
    std::vector<Rules::TargetItem> Items;

    void ApplyTo(FuseState& state) const { state.SelectedItems = Items; }
};

// Throws for a slot that the recipe does not have.
struct FuseSelectedItemAddedEvent : EventSource<FuseState> {
    int Index = 0;
    Rules::TargetItem ItemSlot;

    void ApplyTo(FuseState& state) const;
};

struct FuseSelectedItemClearedEvent : EventSource<FuseState> {
    int Index = 0;

    void ApplyTo(FuseState& state) const;
};

inline void FuseSelectedItemAddedEvent::ApplyTo(FuseState& state) const {
    state.SelectedItems.at(static_cast<std::size_t>(Index)) = ItemSlot;
}

inline void FuseSelectedItemClearedEvent::ApplyTo(FuseState& state) const {
    state.SelectedItems.at(static_cast<std::size_t>(Index)) = {};
}

// What the fuse screen and its item window ask of the fuse's controller.
struct FuseRecipeSelectionChange : SingletonEvent<FuseRecipeSelectionChange> {
    Core::RecipeId RecipeId;

    static FuseRecipeSelectionChange WithValue(Core::RecipeId recipeId) { return {.RecipeId = recipeId}; }
};

struct FuseSlotSelectRequest : SingletonEvent<FuseSlotSelectRequest> {
    Rules::TargetItem Item;

    static FuseSlotSelectRequest WithValue(const Rules::TargetItem& item) { return {.Item = item}; }
};

struct FuseClearSlotRequest : SingletonEvent<FuseClearSlotRequest> {
    int Index = 0;

    static FuseClearSlotRequest WithValue(int index) { return {.Index = index}; }
};

struct FuseRequest : SingletonEvent<FuseRequest> {};

// The first item that a fuse made, told before its completion.
struct FuseItemCreate : SingletonEvent<FuseItemCreate> {
    State::Item Item;

    static FuseItemCreate WithValue(const State::Item& item) { return {.Item = item}; }
};

} // namespace Orvane::Model
