/*
 * Declares the one call that registers the effect visual systems.
 */
#pragma once

namespace Orvane::Ecs {
class SystemRegistry;
}

namespace Orvane::Battle {

void AddEffectVFXSystems(Ecs::SystemRegistry& systems);

} // namespace Orvane::Battle
