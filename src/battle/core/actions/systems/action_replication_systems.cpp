/*
 * Carries requests, targets and interrupts of actions from one member to the others. The senders
 * read the enabled components within the fixed step; the receivers write them to the unit through
 * a command buffer, and from there the same pipeline handles them as handles local ones. A sender
 * and its receiver are paired by the UnitBaseFields value that both are built with. Only the
 * target changes its form on the way, because an entity handle has a meaning only in the world
 * that made it.
 */
#include "battle/client/attack/systems/declarations.h"
#include "battle/client/interaction/systems/declarations.h"
#include "battle/client/skill/systems/declarations.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/action_target_event.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/actions/systems/registration.h"
#include "battle/core/attacks/systems/declarations.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/replication/send_system.h"

// Only the start of an action, its target and its interrupts travel. Each member times the phases by itself.
namespace Orvane::Battle {
namespace {

class SendActionTargetSystem final : public SendStructureSystem<ActionTarget, ActionTargetEvent> {
public:
    SendActionTargetSystem() : SendComponentSystem(UnitBaseFields::ActionTarget) {}

private:
    std::optional<ActionTargetEvent> TryMap(Entity, const ActionTarget& aim) override {
        // An event is sent even without a target, since the direction and the position may still
        // matter.
        return ActionTargetEvent{
            .TargetId = aim.HasTarget ? ObjectIdOf(*this, aim.Target) : Relay::NetworkObjectId::Empty,
            .UseDirection = aim.UseDirection,
            .Direction = aim.Direction,
            .TargetPosition = aim.TargetPosition,
        };
    }
};

class ReceiveActionRequestSystem final : public ReceiveSystem<ActionRequest> {
public:
    ReceiveActionRequestSystem() : ReceiveSystem(UnitBaseFields::ActionRequest) {}

private:
    void Set(CommandBuffer& commands, Entity unit, const ActionRequest& received) override {
        ActionRequest request = received;
        // The sender's start time is on its own clock, so it is replaced with the time of this
        // member.
        request.StartTime = ElapsedTime();
        commands.SetAndEnable(unit, request);
    }
};

class ReceiveActionTargetSystem final : public ReceiveSystem<ActionTargetEvent> {
public:
    ReceiveActionTargetSystem() : ReceiveSystem(UnitBaseFields::ActionTarget) {}

private:
    void Set(CommandBuffer& commands, Entity unit, const ActionTargetEvent& aim) override {
        // If the lookup gives a null entity, HasTarget is false, but direction and position are
        // still taken over.
        const Entity target = FindEntityById(aim.TargetId);
        commands.SetAndEnable(unit, ActionTarget{
                                        .HasTarget = !target.IsNull(),
                                        .Target = target,
                                        .UseDirection = aim.UseDirection,
                                        .Direction = aim.Direction,
                                        .TargetPosition = aim.TargetPosition,
                                    });
    }
};

class ReceiveInterruptActionRequestSystem final : public ReceiveSystem<std::int64_t> {
public:
    ReceiveInterruptActionRequestSystem() : ReceiveSystem(UnitBaseFields::InterruptAction) {}

private:
    // The number received is ignored: its arrival is the whole message.
    void Set(CommandBuffer& commands, Entity unit, const std::int64_t&) override {
        commands.SetEnabled<InterruptActionRequest>(unit, true);
    }
};

} // namespace

// The senders run inside the fixed step, because what they send is on for no longer than that.
void AddActionReplicationSystems(SystemRegistry& systems) {
    using Group = Systems::ActionFixedStepSystemGroup;
    // The place is narrow on both sides: the systems named in After must have run, so that a
    // request they raise goes out in this step, and ActionPrepareSystem switches the request off
    // as it starts the action.
    systems.Add<SendStructureSystem<ActionRequest>>(UnitBaseFields::ActionRequest)
        .Named("SendActionRequestSystem")
        .In<Group>()
        .After<Systems::InterruptActionSystem>()
        .After<Systems::PlayerRequestAttackActionSystem>()
        .After<Systems::PlayerRequestSkillActionSystem>()
        .After<Systems::PlayerRequestInteractActionSystem>()
        .Before<Systems::ActionPrepareSystem>();
    systems.Add<SendActionTargetSystem>().In<Group>().Last().Before<Systems::RemoveAttackActionParametersSystem>();
    const auto valueOf = [](const InterruptActionRequest& interrupt) { return interrupt.value; };
    // Must run before the flag is cleared at the end of the step, or the interrupt would never be
    // seen here.
    systems.Add<SendLongSystem<InterruptActionRequest>>(UnitBaseFields::InterruptAction, valueOf)
        .Named("SendInterruptActionRequestSystem")
        .In<Group>()
        .Last()
        .Before<Systems::RemoveInterruptActionRequestSystem>();

    systems.Add<ReceiveActionRequestSystem>();
    systems.Add<ReceiveActionTargetSystem>();
    systems.Add<ReceiveInterruptActionRequestSystem>();
}

} // namespace Orvane::Battle
