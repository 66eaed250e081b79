/*
 * Turns the use of an interactable object into an event that carries the object's kind and, for
 * quest objects and NPCs, its id.
 */
#include "client/quest_objects/quest_interaction_steps.h"

#include "client/npc/npc_spawning.h"
#include "core/container/static_group.h"

namespace Orvane::Client::QuestObjects {

using Model::InteractableObjectType;

Routine QuestEventInteractionStep::ProcessInteraction(Battle::InteractionArguments&) {
    Battle::ObjectInteractedEvent event{.ObjectType = objectType->Type()};
    if (event.ObjectType == InteractableObjectType::QuestObject) {
        // With this defined, QuestObjectInteractionStageProvider answers Disabled, so the object
        // is not offered a second time.
        Define(Model::QuestObjectInteracted::Instance());
        event.QuestObjectId = questObjectId ? questObjectId->Id : Core::QuestObjectId();
    } else if (event.ObjectType == InteractableObjectType::Npc) {
        event.NpcId = npcId ? npcId->Id : Core::NpcId();
    }
    Send<StaticGroup>(event);
    return {};
}

} // namespace Orvane::Client::QuestObjects
