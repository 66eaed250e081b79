#pragma once

#include <vector>

#include "battle/core/world/battle_systems.h"
#include "core/ids/ids.h"

namespace Orvane::Battle {

void AddAstralDebuffSystem(SystemRegistry& systems);
void AddEffectSourceReplicationSystems(SystemRegistry& systems);

struct LocationModifierEffectChainIdToChance {
    Core::EffectChainId EffectChainId;
    float EffectChance = 0;
};

// These two join a world only when one of its modifiers needs them.
Ecs::SystemEntry EffectOnDeathSystemEntry(std::vector<LocationModifierEffectChainIdToChance> chains);
Ecs::SystemEntry CompleteEffectOnLocationEndedSystemEntry();

} // namespace Orvane::Battle
