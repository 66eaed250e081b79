#pragma once

#include <cstdint>
#include <optional>

#include "core/container/data.h"
#include "core/ids/ids.h"
#include "model/battle/interactable_object_type.h"
#include "platform/base/math/vector.h"

namespace Orvane::Battle {

// What is said in the group of an interactable object.

struct ObjectInteractionStarted : Event {
    int TickCount = 0;
    float InteractionTime = 0;
    // The actor's.
    Vector3 Position;
};

// The interaction is complete for this client.
struct ObjectInteracted : SingletonEvent<ObjectInteracted> {};
struct ObjectInteractionInterrupted : SingletonEvent<ObjectInteractionInterrupted> {};
// One stroke of the actor's animation.
struct ObjectInteractionTick : SingletonEvent<ObjectInteractionTick> {};

// The two refusals: the object's provider said no, or another unit is at it.
struct ObjectStartInteractionUnavailable : SingletonEvent<ObjectStartInteractionUnavailable> {};
struct InteractableObjectOccupied : SingletonEvent<InteractableObjectOccupied> {};

// For quests. At most one of the ids is set.
struct ObjectInteractedEvent : Event {
    Model::InteractableObjectType ObjectType{};
    std::optional<Core::NpcId> NpcId;
    std::optional<Core::QuestObjectId> QuestObjectId;
};

// Asks the object's stage provider to take a stage.
struct SetInteractionStageEvent : Event {
    Model::InteractionStage InteractionStage{};
};

struct InteractionStageChangedEvent : Event {
    Model::InteractionStage PreviousInteractionStage{};
};

// A location container of the object now holds what the member that computes the world holds.
struct LocationContainerStateSynchronizedEvent : SingletonEvent<LocationContainerStateSynchronizedEvent> {
    static LocationContainerStateSynchronizedEvent WithValue(std::int64_t containerId) {
        LocationContainerStateSynchronizedEvent synchronized;
        synchronized.ContainerId = containerId;
        return synchronized;
    }

    std::int64_t ContainerId = 0;
};

} // namespace Orvane::Battle
