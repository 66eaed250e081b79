#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Ecs {
class SystemRegistry;
}

namespace Orvane::Battle {

// Casting, blocking and cooling down of skills.
void RegisterSkillTypes(Module& module);

// What it is made of, one file each.
void AddSkillCastSystems(Ecs::SystemRegistry& systems);
void AddSkillBlockSystems(Ecs::SystemRegistry& systems);

} // namespace Orvane::Battle
