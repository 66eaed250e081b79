#pragma once

#include "battle/client/interaction/interaction_steps.h"
#include "model/quests/quest_objects.h"

namespace Orvane::Client::Npc {
class NpcIdProvider;
}

// The step that a level designer puts on an interactable object so that using it tells the quests.
namespace Orvane::Client::QuestObjects {

// Reports the use of the object by its kind: a quest object (used up by it), an NPC, or anything else.
class QuestEventInteractionStep final : public Battle::InteractionStep {
    Routine ProcessInteraction(Battle::InteractionArguments& args) override;

    Need<Battle::InteractableObjectTypeProvider> objectType;
    Optional<Model::QuestObjectIdProvider> questObjectId;
    Optional<Npc::NpcIdProvider> npcId;

    ORVANE_FIELDS(objectType, questObjectId, npcId)
};

} // namespace Orvane::Client::QuestObjects
