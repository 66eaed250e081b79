/*
 * Registers the dialogue components and the sound controller with the module, widgets first, then
 * the screen, then sound.
 */
#include "client/npc_dialogue/module.h"

#include "client/common/fraction_reputation.h"
#include "client/npc_dialogue/dialogue_screen.h"
#include "client/npc_dialogue/dialogue_sound.h"
#include "client/npc_dialogue/dialogue_widgets.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::NpcDialogue {

void RegisterNpcDialogueTypes(Module& module) {
    // A new component of this folder has to be added to one of these lists to be registered.
    module.Add<NPCDialogueTextUIComponent, DialogueOptionUIComponent, DialogueOptionsContainerUIComponent>();
    module.Add<NPCPortraitUIComponent, DialogueAnimationUIComponent, NpcDialogueRootUIComponent>();
    module.Add<NPCDialogueSoundController>();
}

} // namespace Orvane::Client::NpcDialogue
