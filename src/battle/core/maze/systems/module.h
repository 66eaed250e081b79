/*
 * Declares the call that registers the maze's codecs and systems.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

void RegisterMazeBattleTypes(Module& module);

} // namespace Orvane::Battle
