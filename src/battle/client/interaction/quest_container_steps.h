#pragma once

#include "battle/client/interaction/interaction_steps.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/items/loot_container_providers.h"
#include "model/locations/location_state_provider.h"

// Steps of a container that tell the quests it was opened, or what it holds.
namespace Orvane::Battle {

// Counted by the open-container quests; a single-time step reports once for its scene object.
class QuestOpenContainerInteractionStep final : public InteractionStep {
    Routine ProcessInteraction(InteractionArguments& args) override;

    Need<Model::IContainerGeneratorProvider> generator;
    Need<InteractableObjectTypeProvider> objectType;
    bool isSingleTimeInteraction = false;
    bool isInteracted = false;

    ORVANE_FIELDS(generator, objectType, isSingleTimeInteraction)
};

// Tells the collect quests what the object's container holds, slot by occupied slot.
class CountQuestItemsInteractionStep final : public InteractionStep {
    Routine ProcessInteraction(InteractionArguments& args) override;

    Need<Model::LocationStateProvider> location;
    Need<Model::IInteractableObjectIdProvider> objectId;

    ORVANE_FIELDS(location, objectId)
};

} // namespace Orvane::Battle
