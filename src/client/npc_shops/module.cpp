#include "client/npc_shops/module.h"

#include "client/npc_shops/repair_energy_bar.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Client::NpcShops {

void RegisterNpcShopTypes(Module& module) {
    module.Add<NpcRepairEnergyBarUIComponent>();
}

} // namespace Orvane::Client::NpcShops
