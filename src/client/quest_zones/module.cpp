/*
 * Adds the component types of quest zones to a module: the holder's maker, the spawner and the
 * reporter of entries.
 */
#include "client/quest_zones/module.h"

#include "client/quest_zones/zone_controllers.h"
#include "client/quests/quest_targets.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::QuestZones {

void RegisterQuestZoneTypes(Module& module) {
    module.Add<PlayerCurrentZonesHolderAuthoring, SpawnZoneController, PlayerEnteredZoneController>();
}

} // namespace Orvane::Client::QuestZones
