/*
 * Joins interactable objects placed in the scene to entities in the battle world. A spawn request
 * defines itself in the location's group unless its stage is Disabled, and the authoring component
 * answers with an entity, an optional obstacle and an InteractableObjectEntity defined in the
 * object's own group. Requests present at Init and those that come later go through the same
 * method, and the request's own flag keeps the entity single. In the other direction, a state
 * request from the scene is written to its entity and then withdrawn. The function at the end
 * registers these components together with the related interaction types.
 */
#include "battle/client/interaction/interactable_object.h"
#include "battle/client/interaction/interactable_object_system_utils.h"
#include "battle/client/interaction/interaction_blueprints.h"
#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/interaction/interaction_stage_providers.h"
#include "battle/client/interaction/registration.h"
#include "battle/client/interaction/systems/registration.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/world/ecs_world.h"
#include "battle/core/world/visual_blueprint_authoring.h"
#include "battle/locations/scene/location_groups.h"
#include "battle/locations/scene/obstacle_config.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/locations/location_state_provider.h"
#include "platform/base/types/registry.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "rules/battle/interaction_config.h"
#include "state/player/player_location_state.h"

namespace Orvane::Battle {

namespace {

// Stands on an object that is placed in the scene, and asks the location for its entity.
class InteractableObjectSpawnRequest final : public ObjectComponent {
public:
    // Read at the moment of the call, so the position is where the object stands when its entity
    // is made.
    InteractableObjectSetup Setup() const {
        return {*interactionProvider, typeProvider->Type(), Group(), GetTransform().Position()};
    }
    Ref<ObstacleConfig> Obstacle() const { return obstacle; }
    bool HasSpawned() const { return hasSpawned; }
    void MarkSpawned() { hasSpawned = true; }

private:
    // An object that starts Disabled stays out of the location's group, so it has no entity until
    // its stage changes.
    void Init() override {
        if (interactionStageProvider->Value() != InteractionStage::Disabled) {
            Define<LocationGroup>(*this);
        }
    }

    void OnStageChanged(const InteractionStageChangedEvent& change) {
        // Leaving Disabled is the one change that matters here: Disabled to First defines the
        // request, First to Second does nothing. An object that already has its entity is not
        // defined again.
        if (!hasSpawned && change.PreviousInteractionStage == InteractionStage::Disabled) {
            Define<LocationGroup>(*this);
        }
    }

    // Set by the authoring component after the entity exists, not when the request is defined.
    bool hasSpawned = false;

    Need<IInteractionProvider> interactionProvider;
    Need<IInteractionStageProvider> interactionStageProvider;
    Need<InteractableObjectTypeProvider> typeProvider;
    Optional<ObstacleConfig> obstacle;

    ORVANE_FIELDS(interactionProvider, interactionStageProvider, typeProvider, obstacle)
    ORVANE_HANDLERS(OnStageChanged)
};

// Gives each of those its entity, once.
class InteractableObjectAuthoring final : public ObjectComponent {
    void Init() override {
        for (const Ref<InteractableObjectSpawnRequest>& request : spawnRequests.ToList()) {
            CreateInteractableObjectEntity(*request);
        }
    }

    // Called from Init and also listed as a handler, so the same request may arrive twice. The
    // second call ends at the check below.
    void CreateInteractableObjectEntity(InteractableObjectSpawnRequest& request) {
        // One that was defined before the world came may have been destroyed since.
        if (request.HasSpawned() || !request.IsAlive()) {
            return;
        }
        Ecs::World& entities = world->Value();
        // Taken after the check above, because it reads the request's scene object, which has to
        // be alive.
        const InteractableObjectSetup setup = request.Setup();
        const Ecs::Entity object =
            InteractableObjectSystemUtils::CreateInteractableObject(entities, *interactionConfigs, setup);
        entities.SetName(object, "InteractableObject:" + setup.Group.Owner().Name());
        // Marked before the Define at the end, so whatever that sets off finds the request already
        // served.
        request.MarkSpawned();

        if (const Ref<ObstacleConfig> obstacle = request.Obstacle()) {
            // The reference starts in its default state. The obstacle gets an entity of its own
            // below, and its spawn request names this object.
            entities.Add<ObstacleReference>(object);
            if (!obstacle->LeaveObstacleOnDisable) {
                // DestroyInteractableObjectObstacleSystem looks for this tag. Without it the
                // obstacle stays when the object goes inactive.
                entities.Add<DestroyObstacleOnDisable>(object);
            }
            // The obstacle takes just the turn about the vertical axis, so any tilt of the scene
            // object is dropped.
            const float eulerY = ToEuler(request.GetTransform().Rotation()).y;
            entities.CreateEntityWith(NavObstacleSpawnRequest{object, obstacle->Radius, setup.Position, eulerY});
        }
        // From here on, components in the object's group can reach the entity without searching
        // the world.
        setup.Group.Define(MakeRef<InteractableObjectEntity>(object));
    }

    Need<EcsWorld> world;
    Need<InteractableObjectSpawnRequest, Pick::All> spawnRequests;
    Need<Rules::InteractionConfigRegistry> interactionConfigs;

    ORVANE_FIELDS(world, spawnRequests, interactionConfigs)
    ORVANE_HANDLERS(CreateInteractableObjectEntity)
};

// Carries a stage change from the scene to the entity, where ChangeInteractableObjectStateSystem
// acts on the enabled request.
class ChangeInteractableObjectStateRequestAuthoring final : public ObjectComponent {
    void OnRequest(const ChangeInteractableObjectStateRequestProvider& request) {
        // This return comes before Undefine, so a request that arrives without a world stays in
        // the group.
        if (!world->IsCreated()) {
            return;
        }
        // A screen may still be showing a container whose time has run out.
        if (world->Value().Has<ChangeInteractableObjectStateRequest>(request.Entity)) {
            InteractableObjectSystemUtils::SetInteractableObjectStage(world->Value(), request.Entity,
                                                                      request.InteractionStage);
        }
        // Reached whether or not the entity could take the change, so a request for an object that
        // has gone does not linger.
        Undefine<LocationGroup>(request);
    }

    Need<EcsWorld> world;

    ORVANE_FIELDS(world)
    ORVANE_HANDLERS(OnRequest)
};

// These three add nothing to their base. Each gives one blueprint a concrete component type that
// the module can register.
class UnitKnockdownBlueprintAuthoring final : public VisualBlueprintAuthoring<UnitKnockdownBlueprint> {};
class TrapInteractionBlueprintAuthoring final : public VisualBlueprintAuthoring<TrapInteractionBlueprint> {};
class UnitContainerBlueprintAuthoring final : public VisualBlueprintAuthoring<UnitContainerBlueprint> {};

} // namespace

void AddInteractableObjectAuthorings(Module& module) {
    module.Add<InteractionProvider, InteractableObjectTypeProvider, InteractableObjectSpawnRequest,
               InteractableObjectAuthoring, ChangeInteractableObjectStateRequestAuthoring>();
    module.Add<SimpleInteractionStageProvider>();
    AddStagedInteractionTypes(module);
    AddLootContainerInteractionTypes(module);
    AddMineInteractionTypes(module);
    AddInteractionCostTypes(module);
    AddStorageMineTypes(module);
    AddQuestContainerStepTypes(module);
    module.Add<UnitKnockdownBlueprintAuthoring, TrapInteractionBlueprintAuthoring, UnitContainerBlueprintAuthoring>();
}

} // namespace Orvane::Battle
