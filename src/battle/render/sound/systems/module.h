#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// What makes a battle and the screens sound: the sound package, the music, and the sounds of units and effects.
void RegisterSoundTypes(Module& module);

} // namespace Orvane::Battle
