#include "battle/client/final_chest/final_container_components.h"
#include "battle/client/final_chest/final_container_record.h"
#include "battle/client/interaction/interaction_events.h"
#include "battle/core/mines/mine_components.h"
#include "battle/core/replication/replica.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/location_parameters.h"
#include "battle/locations/progress/final_container.h"
#include "battle/render/objects/final_chest_objects.h"
#include "battle/render/objects/systems/registration.h"
#include "battle/render/presentation/rendering_state.h"
#include "battle/render/units/config/visual_registries.h"
#include "core/container/group_component.h"
#include "core/content/content_extensions.h"
#include "model/battle/player_in_game_state.h"
#include "platform/content/instantiate.h"
#include "platform/ecs/local_transform.h"
#include "rules/locations/final_container_utils.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Battle {

namespace {

// The chest's look comes from the grade of the location, not from the entity.
const FinalContainerGradeVisualEntry* FindVisual(const LocationParameters& location,
                                                 const Rules::LocationRegistry& locations,
                                                 const FinalContainerGradeVisualRegistry& visuals) {
    const Rules::LocationEntry* entry = locations.TryGet(location.LocationId);
    return entry ? visuals.TryGet(entry->FinalRewardConfig.FinalContainerId) : nullptr;
}

// Starts loading the chest's object for every new final chest; all chests of a location share the one load.
class LoadFinalContainerVisualSystem final : public System {
    void OnUpdate() override {
        const auto* location = FindSingleton<LocationParameters>();
        const auto* visuals = FindSingleton<FinalContainerGradeVisualRegistry>();
        const auto* locations = FindSingleton<Rules::LocationRegistry>();
        if (!location || !visuals || !locations) {
            return;
        }
        const FinalContainerGradeVisualEntry* visual = FindVisual(*location, *locations, *visuals);
        if (!visual) {
            return;
        }
        for (const Entity container : containers) {
            Core::ContentExtensions::LoadAssetSafeWithGCAsync<SceneObject>(visual->ContainerBlueprint);
            Add(container, FinalContainerVisualLoadRequest{});
        }
    }

    Query<Entity, With<FinalContainerState>, Absent<FinalContainerVisualTag, FinalContainerVisualLoadRequest>>
        containers{*this, Required};
};

// Places each chest's object once its load has come, and tells the object whose chest it is and its container's id.
class CreateFinalContainerVisualObjectSystem final : public System {
    void OnUpdate() override {
        const auto* location = FindSingleton<LocationParameters>();
        const auto* visuals = FindSingleton<FinalContainerGradeVisualRegistry>();
        const auto* locations = FindSingleton<Rules::LocationRegistry>();
        const auto* parent = FindSingleton<MineSpawnParent>();
        if (!location || !visuals || !locations || !parent) {
            return;
        }
        const Core::FinalContainerGradeId grade =
            locations->Get(location->LocationId).FinalRewardConfig.FinalContainerId;
        const FinalContainerGradeVisualEntry& visual = visuals->Get(grade);
        const Ref<SceneObject> blueprint =
            Core::ContentExtensions::GetOrStartLoad<SceneObject>(visual.ContainerBlueprint, 0).Result();
        if (!blueprint) {
            return;
        }
        CommandBuffer& commands = Commands(Sync::EndOfInitialization);
        for (const auto [container, place, owner, state] : containers) {
            commands.Add(container, FinalContainerVisualTag{});
            commands.Add(container, RenderingEnabled{});
            commands.Add(container, RenderingActualState{true});
            commands.Remove<FinalContainerVisualLoadRequest>(container);
            const int containerId =
                Rules::FinalContainerUtils::ChestContainerId(*locations, location->LocationId, owner.Value.Id());
            commands.Add(container, FinalContainerRootReference{Create(*blueprint, place, parent->Transform, grade,
                                                                       container, containerId, owner, state)});
        }
    }

    // The copy starts switched off, so that its group knows the chest before anything in it comes on.
    static Handle<SceneObject> Create(SceneObject& blueprint, const LocalTransform& place,
                                      const Handle<Orvane::Transform>& parent, Core::FinalContainerGradeId grade,
                                      Entity container, int containerId, const BattleObjectId& owner,
                                      const FinalContainerState& state) {
        const bool wasActive = blueprint.IsActiveSelf();
        blueprint.SetActive(false);
        const Handle<SceneObject> root = Orvane::Instantiate(blueprint, place.Position, place.Rotation, parent);
        blueprint.SetActive(wasActive);
        const Handle<GroupComponent> group = root->GetComponent<GroupComponent>();
        group->SetId(containerId);
        group->Define(MakeRef<FinalContainer>(grade, owner.Value, container, state.State));
        root->SetActive(true);
        return root;
    }

    Query<Entity, LocalTransform, BattleObjectId, FinalContainerState, With<FinalContainerVisualLoadRequest>,
          Without<FinalContainerVisualTag>>
        containers{*this, Required};
};

// Another member's chest that its owner opens here is spent on this client too, so that its plate goes. Its record
// keeps the state that the chest had when its object came, and only the owner's client looks at its container. The
// owner's own chest is left to what its container holds, for its rewards are taken after the open.
class SpendOthersFinalContainerSystem final : public System {
    void OnUpdate() override {
        for (const auto [state, root] : containers) {
            if (state.State != FinalContainerState::Consumed || !root.Root) {
                continue;
            }
            const Handle<GroupComponent> group = root.Root->GetComponent<GroupComponent>();
            const Ref<FinalContainer> record = group ? group->Cast<FinalContainer>() : nullptr;
            const Ref<Model::PlayerInGameState> player = group ? group->Cast<Model::PlayerInGameState>() : nullptr;
            if (!record || !player || FinalContainerUtils::IsOwner(*player, *record)) {
                continue;
            }
            group->Send(SetInteractionStageEvent{.InteractionStage = InteractionStage::Disabled});
        }
    }

    Query<FinalContainerState, FinalContainerRootReference, Changed<FinalContainerState>> containers{*this, Required};
};

} // namespace

void AddFinalContainerVisualSystems(SystemRegistry& systems) {
    systems.Add<LoadFinalContainerVisualSystem>().In<InitializationGroup>();
    systems.Add<CreateFinalContainerVisualObjectSystem>().In<InitializationGroup>();
    systems.Add<SpendOthersFinalContainerSystem>().In<InitializationGroup>();
}

} // namespace Orvane::Battle
