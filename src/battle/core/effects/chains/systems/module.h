#pragma once

#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {

// The groups, systems and codecs of chains. RegisterEffectTypes calls it: neither is of use without the other.
void RegisterEffectChains(SystemRegistry& systems);

} // namespace Orvane::Battle
