#pragma once

#include "battle/client/interaction/interactable_object.h"
#include "core/container/group_component.h"
#include "platform/base/math/vector.h"
#include "platform/ecs/component.h"
#include "platform/ecs/entity_manager.h"
#include "rules/battle/interaction_config.h"

namespace Orvane::Battle {

class IInteractionProvider;

// What an interactable object is made from. Its provider and group are only borrowed for the call.
struct InteractableObjectSetup {
    const IInteractionProvider& Provider;
    InteractableObjectType Type;
    GroupComponent& Group;
    Vector3 Position;
    bool IsActive = true;
    bool IsShared = false;
};

namespace InteractableObjectSystemUtils {

// What every interactable object has.
const Ecs::Archetype& Components();
const Ecs::Archetype& InteractRequestComponents();

// Fills an entity that has the Components. It has no owner, and is in its first stage.
void SetInteractableObject(Ecs::EntityManager& entities, Ecs::Entity object,
                           const Rules::InteractionConfigRegistry& interactions, const InteractableObjectSetup& setup);
// The same for a new entity. An unknown interaction leaves none behind.
Ecs::Entity CreateInteractableObject(Ecs::EntityManager& entities, const Rules::InteractionConfigRegistry& interactions,
                                     const InteractableObjectSetup& setup);

Ecs::Entity CreateInteractableRequest(Ecs::EntityManager& entities, Ecs::Entity actor, Ecs::Entity target,
                                      double endTime, int actionId);

// Takes effect at the end of the next simulation, and interrupts whoever is using the object.
void SetInteractableObjectStage(Ecs::EntityManager& entities, Ecs::Entity object, InteractionStage newStage);

// Null when the object or its group is gone.
GroupComponent* GroupOf(const Ecs::EntityManager& entities, Ecs::Entity object);

} // namespace InteractableObjectSystemUtils

} // namespace Orvane::Battle
