#pragma once
#include "platform/ecs/declarations.h"

namespace Orvane::Battle {

void AddServerTimeSystems(Ecs::SystemRegistry& systems);

// For local play: the server time follows the game time from now on.
void SwitchServerTimeToEmbedded(Ecs::World& world);

} // namespace Orvane::Battle
