/*
 * Carries a change in a mine's state over to its interactable object and its group. The stage is
 * worked out from whether the mine is active and from its container type, then compared with the
 * stage stored on the object. A return to the first stage is sent as a respawn; another stage may
 * also clear the loot shown for the container. It runs after MineCollectedBySelfSystem, so a stage
 * already stored by then compares as equal and sends nothing.
 */
#include "battle/client/interaction/interactable_object.h"
#include "battle/client/interaction/interactable_object_system_utils.h"
#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/systems/declarations.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/objects/mine_objects.h"
#include "battle/render/objects/systems/registration.h"
#include "core/ids/ids.h"
#include "rules/battle/mine_registry.h"

namespace Orvane::Battle {

namespace {

// Keeps the stage of a mine's interactable object in step with the mine, and tells its screens what became of it.
class MineStateChangedSystem final : public System {
public:
    // The stored stage and the event go together: the update below compares against the stored
    // one, while listeners in the group learn of the stage from the event.
    static void ChangeInteractionStage(Ecs::EntityManager& entities, Entity object, InteractionStage stage,
                                       GroupComponent& group) {
        InteractableObjectSystemUtils::SetInteractableObjectStage(entities, object, stage);
        group.Send(SetInteractionStageEvent{.InteractionStage = stage});
    }

    // The stage goes out before the respawn event, so the group has been told of the new stage
    // when the respawn reaches it.
    static void RespawnMine(Ecs::EntityManager& entities, Entity object, InteractionStage stage,
                            GroupComponent& group) {
        ChangeInteractionStage(entities, object, stage, group);
        group.Send(RespawnMineEvent::Instance());
    }

private:
    void OnUpdate() override {
        const auto* registry = FindSingleton<Rules::MineRegistry>();
        // FirstEntity below needs at least one controlled unit.
        if (!registry || controlled.IsEmpty()) {
            return;
        }
        const Entity player = controlled.FirstEntity();
        for (const auto [mine, mineId, state, execution, reference] : mines) {
            const Rules::MineEntry* entry = registry->TryGet(mineId);
            const auto* parent = entry ? Find<InteractableObjectParentGroupReference>(reference.Value) : nullptr;
            if (!parent || !parent->Value) {
                continue;
            }
            GroupComponent& group = *parent->Value;
            const InteractionStage current = Get<InteractableObjectStage>(reference.Value).Stage;
            const InteractionStage stage = MineClientUtils::GetMineStage(state.IsActive, entry->ContainerType);
            // The state can change without moving the stage, and then the group hears nothing.
            if (stage == current) {
                continue;
            }
            // Tested ahead of the private check, so private mines come back to the first stage
            // too.
            if (stage == InteractionStage::First) {
                RespawnMine(*this, reference.Value, stage, group);
                continue;
            }
            // Nobody else takes from a private mine, so there is nothing to tell.
            if (execution.IsPrivate) {
                continue;
            }
            ChangeInteractionStage(*this, reference.Value, stage, group);
            // For the player's own action only the stage is sent; the loot is removed when the
            // executor was someone else.
            if (execution.Owner != player) {
                group.Send(RemoveLootFromContainerEvent::Instance());
            }
        }
    }

    Query<With<PlayerControlTarget>> controlled{*this};
    Query<Entity, Core::MineId, InteractionObjectState, ExecuteParameters, InteractableObjectReference,
          Changed<InteractionObjectState>>
        mines{*this, Required};
};

} // namespace

void AddMineStateSystems(Module&, Ecs::SystemRegistry& systems) {
    systems.Add<MineStateChangedSystem>().After<Systems::MineCollectedBySelfSystem>();
}

} // namespace Orvane::Battle
