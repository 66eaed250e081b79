/*
 * Registers the components that spawn quest objects, offer their interaction and report their use.
 * npc_spawning.h supplies NpcIdProvider, which the step's header only forward-declares.
 */
#include "client/quest_objects/module.h"

#include "client/npc/npc_spawning.h"
#include "client/quest_objects/quest_interaction_steps.h"
#include "client/quest_objects/quest_object_components.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::QuestObjects {

void RegisterQuestObjectTypes(Module& module) {
    module.Add<QuestObjectGroup, QuestObjectInteractionIdProvider, QuestObjectInteractionStageProvider,
               QuestObjectSpawnController, QuestEventInteractionStep>();
}

} // namespace Orvane::Client::QuestObjects
