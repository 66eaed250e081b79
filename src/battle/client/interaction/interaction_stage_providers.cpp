/*
 * Works out which stage an interactable object is in and tells its group when that changes. Each
 * GetStage computes its answer afresh from maze or location state, and Take alone compares it with
 * the stored stage. The container kinds look up the location by one shared object id and do not
 * watch it, so they follow a change only when UpdateStage is called.
 */
#include "battle/client/interaction/interaction_stage_providers.h"

#include <algorithm>

#include "battle/render/hud/lookup/location/location_states.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/locations/location_state_provider.h"
#include "model/maze/maze_utils.h"

namespace Orvane::Battle {

// The new stage is stored before the event goes out, so a handler that reads Value() sees the new
// stage and takes the old one from the event.
void InteractionStageProvider::Take(InteractionStage stage) {
    const InteractionStage previous = std::exchange(interactionStage, stage);
    if (previous != stage) {
        Send(InteractionStageChangedEvent{.PreviousInteractionStage = previous});
    }
}

InteractionStage MazeInteractionStageProvider::GetStage() const {
    const bool done =
        mazeFloorCurrentStageState->IsCompleted() && Model::MazeUtils::AllAvailableAbilitiesTaken(*mazeAbilityState);
    return done ? InteractionStage::First : InteractionStage::Disabled;
}

bool ContainerInteractionStageProvider::WasOpened() const {
    return location->State->OpenedContainers.Contains(interactableObjectId->Value());
}

// A container that the location does not hold has not been looted: it has not been rolled yet.
bool ContainerInteractionStageProvider::WasLooted() const {
    const State::ContainerState* container = location->State->Containers.Find(interactableObjectId->Value());
    // A container with no slots at all also counts as looted.
    return container &&
           std::ranges::all_of(container->Items, [](const State::Slot& slot) { return !slot.has_value(); });
}

InteractionStage BoxContainerInteractionStageProvider::GetStage() const {
    return WasOpened() ? InteractionStage::Second : InteractionStage::First;
}

InteractionStage MineInteractionStageProvider::GetStage() const {
    // Asked first, because an emptied mine is still among the opened containers and would
    // otherwise stay in Second.
    if (WasLooted()) {
        return InteractionStage::Disabled;
    }
    return WasOpened() ? InteractionStage::Second : InteractionStage::First;
}

InteractionStage ResourceInteractionStageProvider::GetStage() const {
    return WasLooted() ? InteractionStage::Disabled : InteractionStage::First;
}

} // namespace Orvane::Battle
