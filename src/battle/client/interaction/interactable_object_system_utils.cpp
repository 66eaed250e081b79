/*
 * Builds and changes the entities behind the things a player can interact with. An
 * InteractableObjectSetup is turned into component values with the help of the interaction
 * registry, either on an existing entity or on a new one. Using an object is expressed by a
 * separate request entity, and a change of stage by a request component on the object itself; both
 * are only left here for systems to act on. GroupOf leads from an entity back to its scene group.
 */
#include "battle/client/interaction/interactable_object_system_utils.h"

#include "battle/client/attack/distance_to_player.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/interaction/player_interaction.h"
#include "battle/core/interaction/interaction_components.h"
#include "core/ids/ids.h"
#include "platform/ecs/local_transform.h"

namespace Orvane::Battle::InteractableObjectSystemUtils {

// Built on the first call and shared after that. SetInteractableObject relies on this list, since
// it sets values without adding these components first; SharedObjectTag is not in it and is added
// separately.
const Ecs::Archetype& Components() {
    static const Ecs::Archetype components =
        Ecs::ArchetypeOf<Core::InteractionId, InteractionVariants, InteractableObject, IsActive, IsInteracted,
                         Ecs::LocalTransform, DistanceToPlayer, TargetingDistance, InteractionDistance,
                         InteractableObjectParentGroupReference, InteractionTickCount,
                         ChangeInteractableObjectStateRequest, InteractionBlocked, InteractableObjectOwner,
                         InteractableObjectStage>();
    return components;
}

const Ecs::Archetype& InteractRequestComponents() {
    static const Ecs::Archetype components = Ecs::ArchetypeOf<InteractRequest>();
    return components;
}

void SetInteractableObject(Ecs::EntityManager& entities, Ecs::Entity object,
                           const Rules::InteractionConfigRegistry& interactions, const InteractableObjectSetup& setup) {
    const Core::InteractionId id = setup.Provider.CurrentInteractionId();
    // Looked up before anything is written, so an interaction that can't be found leaves the
    // entity untouched.
    const Rules::InteractionConfigEntry& entry = interactions.Get(id);
    entities.Set(object, InteractableObject{setup.Type});
    entities.Set(object, id);
    entities.Set(object, Ecs::LocalTransform{.Position = setup.Position});
    entities.Set(object, setup.Provider.GetInteractionVariants());
    entities.Set(object, IsActive{setup.IsActive});
    // Until it has been measured, it must not count as being under the player's feet.
    entities.Set(object, DistanceToPlayer{DistanceToPlayer::Far});
    // Distances are stored squared, to be compared without a square root: a configured distance of
    // 3 becomes 9. Whoever compares against them must square the measured distance too.
    entities.Set(object, TargetingDistance{entry.TargetingDistance * entry.TargetingDistance});
    entities.Set(object, InteractionDistance{.DistanceSq = entry.InteractionDistance * entry.InteractionDistance});
    entities.Set(object, InteractableObjectParentGroupReference{&setup.Group});
    entities.Set(object, InteractionTickCount{setup.Provider.TickCount()});
    // The three switches are put off explicitly, so that the object starts with no pending use,
    // stage change or block.
    entities.SetEnabled<IsInteracted>(object, false);
    entities.SetEnabled<ChangeInteractableObjectStateRequest>(object, false);
    entities.SetEnabled<InteractionBlocked>(object, false);
    if (setup.IsShared) {
        entities.Add<SharedObjectTag>(object);
    }
}

Ecs::Entity CreateInteractableObject(Ecs::EntityManager& entities, const Rules::InteractionConfigRegistry& interactions,
                                     const InteractableObjectSetup& setup) {
    const Ecs::Entity object = entities.CreateEntity(Components());
    // The entity already exists when filling it can fail, so it is destroyed before the exception
    // goes on to the caller.
    try {
        SetInteractableObject(entities, object, interactions, setup);
    } catch (...) {
        entities.DestroyEntity(object);
        throw;
    }
    return object;
}

// The request is created at once and not through a command buffer, so the returned entity can be
// used immediately. The end time is stored as given; the caller works it out.
Ecs::Entity CreateInteractableRequest(Ecs::EntityManager& entities, Ecs::Entity actor, Ecs::Entity target,
                                      double endTime, int actionId) {
    const Ecs::Entity request = entities.CreateEntity(InteractRequestComponents());
    entities.Set(request, InteractRequest{.InteractableObject = target,
                                          .InteractionEndTime = endTime,
                                          .ActionId = actionId,
                                          .Actor = actor});
    // The tag is copied so that a system can tell requests for shared objects apart by a query on
    // the request alone.
    if (entities.Has<SharedObjectTag>(target)) {
        entities.Add<SharedObjectTag>(request);
    }
    return request;
}

// There is one request component per object, so a second call before the first has been handled
// replaces its stage.
void SetInteractableObjectStage(Ecs::EntityManager& entities, Ecs::Entity object, InteractionStage newStage) {
    entities.SetAndEnable(object, ChangeInteractableObjectStateRequest{newStage});
}

// Null has two sources: the entity has no group reference, or the reference is there but its
// handle no longer leads to a live group.
GroupComponent* GroupOf(const Ecs::EntityManager& entities, Ecs::Entity object) {
    const auto* group = entities.Find<InteractableObjectParentGroupReference>(object);
    return group ? group->Value.Get() : nullptr;
}

} // namespace Orvane::Battle::InteractableObjectSystemUtils
