#include "client/npc_shops/module.h"

#include "client/npc_shops/npc_shop_controllers.h"
#include "client/npc_shops/price_button.h"
#include "client/npc_shops/repair_energy_bar.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::NpcShops {

void RegisterNpcShopTypes(Module& module) {
    module.Add<NpcRepairEnergyBarUIComponent, PriceButton, NpcShopPreviewUIComponent>();
    module
        .Add<NpcRepairEnergyController, NpcShopVisualController, NpcShopAnalyticsController, NPCShopSoundController>();
}

} // namespace Orvane::Client::NpcShops
