#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Ecs {
class SystemRegistry;
}

namespace Orvane::Battle {

// What makes a battle and the screens sound: the sound package, the music, and the sounds of units and effects.
void RegisterSoundTypes(Module& module);

// What it is made of, one file each.
void AddBattleMusicSystems(Ecs::SystemRegistry& systems);
void AddBattleSoundSystems(Ecs::SystemRegistry& systems);

} // namespace Orvane::Battle
