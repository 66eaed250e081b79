#pragma once

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "rules/exchange/config/recipe_registries.h"

namespace Orvane::Model {

// A player craft has started.
struct PlayerItemStartCraftEvent : SingletonEvent<PlayerItemStartCraftEvent> {};

// A player craft is done.
struct PlayerItemCraftedEvent : Event {
    Core::RecipeId Recipe;
    Rules::PlayerCraftType CraftType = Rules::PlayerCraftType::Normal;
};

} // namespace Orvane::Model
