/*
 * Lets other code register the skill effect systems without seeing their types.
 */
#pragma once

namespace Orvane::Ecs {
class SystemRegistry;
}

namespace Orvane::Battle {

void AddSkillVFXSystems(Ecs::SystemRegistry& systems);

} // namespace Orvane::Battle
