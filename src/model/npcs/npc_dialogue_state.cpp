/*
 * Clears the dialogue by dispatching a change that carries no parameters.
 */
#include "model/npcs/npc_dialogue_state.h"

namespace Orvane::Model::NpcDialoguesUtil {

void HideNpcDialogue(IStore& store) {
    store.Dispatch(NpcDialogueChangedEvent{});
}

} // namespace Orvane::Model::NpcDialoguesUtil
