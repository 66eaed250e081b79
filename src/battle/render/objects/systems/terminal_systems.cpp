/*
 * Passes a change in a room terminal's state on to the interactable object that stands for it. For
 * each changed terminal the system follows InteractableObjectReference to the object, finds the
 * object's parent group, and reports the new stage twice: as a request component for other systems
 * and as an event for the group. A terminal whose object has no group yet is passed over.
 */
#include "battle/client/interaction/interactable_object.h"
#include "battle/client/interaction/interaction_events.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/locations/scene/location_groups.h"
#include "battle/render/objects/mine_objects.h"
#include "battle/render/objects/room_visuals.h"
#include "battle/render/objects/systems/registration.h"
#include "core/ids/ids.h"
#include "model/locations/current_location_id.h"
#include "model/locations/location_events.h"
#include "platform/animation/animator.h"
#include "platform/base/types/registry.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Battle {

namespace {

// A room terminal can be used while it is active; when another member used it, its screens are told.
class RoomTerminalStateChangeSystem final : public System {
public:
    static void ChangeInteractionStage(CommandBuffer& commands, Entity object, InteractionStage stage,
                                       GroupComponent& group) {
        commands.Set(object, ChangeInteractableObjectStateRequest{.InteractionStage = stage});
        // Setting the value and enabling the component are separate commands; both go into one
        // buffer, so they take effect together. The event below does not wait for that buffer.
        commands.SetEnabled<ChangeInteractableObjectStateRequest>(object, true);
        group.Send(SetInteractionStageEvent{.InteractionStage = stage});
    }

private:
    void OnUpdate() override {
        const Entity player = controlled.FirstEntity();
        CommandBuffer& commands = Commands(Sync::EndOfSimulation);
        for (const auto [terminal, state, execution, reference] : terminals) {
            const auto* parent = Find<InteractableObjectParentGroupReference>(reference.Value);
            if (!parent || !parent->Value) {
                continue;
            }
            GroupComponent& group = *parent->Value;
            ChangeInteractionStage(commands, reference.Value,
                                   state.IsActive ? InteractionStage::First : InteractionStage::Disabled, group);
            // If the player is entity 5 and a terminal goes inactive with Owner 7, the group gets
            // the event; with Owner 5 it does not.
            if (!state.IsActive && execution.Owner != player) {
                group.Send(RemoveLootFromContainerEvent::Instance());
            }
        }
    }

    Query<With<PlayerControlTarget>> controlled{*this, Required};
    // Without Changed, the stage would be sent to every terminal's group again on each update.
    Query<Entity, InteractionObjectState, ExecuteParameters, InteractableObjectReference, With<Core::RoomTerminalId>,
          Changed<InteractionObjectState>>
        terminals{*this, Required};
};

} // namespace

void AddTerminalSystems(Module& module, Ecs::SystemRegistry& systems) {
    module.Add<RoomHighlight, RoomHighlightController, RoomUnlockAnimator, RoomPropertyBlockUnlockAnimation,
               RoomLockVisual>();
    systems.Add<RoomTerminalStateChangeSystem>();
}

} // namespace Orvane::Battle
