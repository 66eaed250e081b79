#pragma once

#include <string>

#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "core/store/store.h"

namespace Orvane::Client::LootboxScreenUtils {

// Opens the lootbox screen on a pack with one of its lootboxes selected. `source` tells analytics who asked: "HUD",
// "Shop", "ShopOffer", "ShopSpecialOffersPreview" or "AltarDesires".
void OpenLootBoxScreen(IStore& store, ObjectComponent& objectComponent, Core::LootBoxPackId lootBoxPackId,
                       Core::LootBoxId selectedLootBox, std::string source);

} // namespace Orvane::Client::LootboxScreenUtils
