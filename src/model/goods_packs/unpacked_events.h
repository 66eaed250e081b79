/*
 * Each event carries a whole list, so one event can report several recipes or shop upgrades.
 */
#pragma once

#include "core/container/data.h"
#include "rules/goods_packs/config/grants.h"

namespace Orvane::Model {

struct PlayerCraftRecipesUnpacked : Event {
    std::vector<Core::RecipeId> UnpackedRecipeIds;
};

struct NpcShopUpgradesUnpacked : Event {
    std::vector<Rules::NpcShopUpgrade> UpgradedNpcShops;
};

} // namespace Orvane::Model
