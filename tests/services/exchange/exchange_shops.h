#pragma once

#include "rules/exchange/config/npc_shop_registries.h"
#include "services/exchange/exchange_apis.h"
#include "support/player_items/test_player.h"

namespace Orvane::Testing {

inline constexpr Core::NpcShopId Shop{1};
inline constexpr Core::RecipeId Recipe{1};
inline constexpr Core::AltarId Altar{1};

// Defines the configuration of every trade, with the item services, and what the exchange activator waits for.
void DefineExchangeShops(ContainerTest& test);

// 1000 gold; in the pockets a sword worn to 0.55 at level 4, two axes, a ring, 9 wood and 50 essence.
void Equip(const TestPlayer& player);

} // namespace Orvane::Testing
