/*
 * Registers the two stored states about characters, each followed by the event that changes it.
 */
#include "state/npcs/module.h"

#include "platform/base/types/registry.h"
#include "state/npcs/npc_repairs_state.h"
#include "state/npcs/npcs_state.h"

namespace Orvane::State {

void RegisterNpcStateTypes(Module& module) {
    module.Add<NpcsState>("F37E9536-6AFA-409F-873E-2294780310DF");
    module.Add<NpcInteractionCompletedEvent>("2BABBBC2-2E7E-4F10-9CB9-CE9C9B495DD8");

    // Repairs are a state of their own, so they are loaded and revised apart from NpcsState.
    module.Add<NpcRepairsState>("00AC2D4E-3278-41A2-8BF5-470F2F1B302A");
    module.Add<RepairEnergyTimeChangedEvent>("F39F375E-9394-49E0-9AB0-BD6E025B9069");
}

} // namespace Orvane::State
