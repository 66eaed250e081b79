/*
 * Turns an interaction with a container into quest events for the static group. One step reports
 * the opening with the generator and object type, the other reports the items in the container's
 * state, and neither changes the container.
 */
#include "battle/client/interaction/quest_container_steps.h"

#include "battle/client/interaction/registration.h"
#include "core/container/static_group.h"
#include "model/quests/items_collected_event.h"
#include "model/quests/quest_events.h"
#include "platform/base/types/registry.h"

namespace Orvane::Battle {

Routine QuestOpenContainerInteractionStep::ProcessInteraction(InteractionArguments&) {
    // Both flags are needed: a step that is not single-time also sets isInteracted, yet reports
    // every opening.
    if (isInteracted && isSingleTimeInteraction) {
        return {};
    }
    isInteracted = true;
    Send<StaticGroup>(Model::ContainerOpenedEvent::WithValues(generator->GeneratorId(), objectType->Type()));
    return {};
}

Routine CountQuestItemsInteractionStep::ProcessInteraction(InteractionArguments&) {
    const State::ContainerState& container = location->State->Containers.At(objectId->Value());
    Model::ItemsCollectedEvent collected;
    for (const State::Slot& slot : container.Items) {
        // Empty slots hold no item to dereference. A container with nothing in it still sends an
        // event, with an empty list.
        if (!State::IsEmpty(slot)) {
            collected.Items.push_back(*slot);
        }
    }
    Send<StaticGroup>(collected);
    return {};
}

void AddQuestContainerStepTypes(Module& module) {
    module.Add<QuestOpenContainerInteractionStep, CountQuestItemsInteractionStep>();
}

} // namespace Orvane::Battle
