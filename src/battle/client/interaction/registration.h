#pragma once

namespace Orvane {
class Module;
}

// The scene components of the staged interaction of objects, one function for each file that defines them.
namespace Orvane::Battle {

void AddStagedInteractionTypes(Module& module);
void AddLootContainerInteractionTypes(Module& module);
void AddMineInteractionTypes(Module& module);
void AddInteractionCostTypes(Module& module);
void AddStorageMineTypes(Module& module);
void AddQuestContainerStepTypes(Module& module);

} // namespace Orvane::Battle
