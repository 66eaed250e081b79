#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Ecs {
class SystemRegistry;
}

namespace Orvane::Battle {

// The skills of the local player.
void RegisterPlayerSkillTypes(Module& module);

// What it is made of, one file each.
void AddPlayerSkillsAuthoring(Module& module);
void AddSkillInputSystem(Ecs::SystemRegistry& systems);
void AddSkillRequestSystem(Ecs::SystemRegistry& systems);

} // namespace Orvane::Battle
