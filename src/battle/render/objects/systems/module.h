#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle {

// What shows the objects of a battle: traps, mines, boxes, terminals and their gates.
void RegisterBattleObjectTypes(Module& module);

} // namespace Orvane::Battle
