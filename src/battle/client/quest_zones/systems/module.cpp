/*
 * Registers systems only, through BattleSystems(), so the module itself receives nothing.
 */
#include "battle/client/quest_zones/systems/module.h"

#include "battle/client/quest_zones/systems/registration.h"

namespace Orvane::Battle {

void RegisterQuestZoneTypes(Module&) {
    AddTriggerZoneSystems(BattleSystems());
}

} // namespace Orvane::Battle
