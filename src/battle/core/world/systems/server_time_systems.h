#pragma once

namespace Orvane::Ecs {
class SystemRegistry;
class World;
} // namespace Orvane::Ecs

namespace Orvane::Battle {

void AddServerTimeSystems(Ecs::SystemRegistry& systems);

// For local play: the server time follows the game time from now on.
void SwitchServerTimeToEmbedded(Ecs::World& world);

} // namespace Orvane::Battle
