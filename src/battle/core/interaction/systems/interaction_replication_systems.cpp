/*
 * Replicates interactions: what a unit interacts with, whom it resurrects, who works an object and
 * whether that object is active. For the first three, the sender's TryMap replaces entities with
 * network object ids, and the receiver finds the entities again and stores the component. A pair
 * must therefore agree on both the field and the event type. The active state needs no such
 * mapping and travels as a plain number.
 */
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/interaction/interactable_object_template.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/interaction/interaction_network_events.h"
#include "battle/core/interaction/systems/declarations.h"
#include "battle/core/interaction/systems/registration.h"
#include "battle/core/life/resurrection.h"
#include "battle/core/replication/receive_changes_system.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/replication/send_system.h"

namespace Orvane::Battle {
namespace {

class SendInteractActionParametersSystem final
    : public SendStructureSystem<InteractActionParameters, InteractActionParametersEvent> {
public:
    SendInteractActionParametersSystem() : SendComponentSystem(UnitBaseFields::InteractActionParameters) {}

private:
    std::optional<InteractActionParametersEvent> TryMap(Entity, const InteractActionParameters& interaction) override {
        // An entity handle has meaning only within one member's world, so the object is sent by
        // its network id. TryMap may return nothing, but this one gives an event on each call.
        return InteractActionParametersEvent{interaction.Id, ObjectIdOf(*this, interaction.ObjectOwner),
                                             interaction.TickCount, interaction.ActionId};
    }
};

class ReceiveInteractActionParametersSystem final : public ReceiveSystem<InteractActionParametersEvent> {
public:
    ReceiveInteractActionParametersSystem() : ReceiveSystem(UnitBaseFields::InteractActionParameters) {}

private:
    void Set(CommandBuffer& commands, Entity unit, const InteractActionParametersEvent& interaction) override {
        // Enabling matters as much as the value, since the component marks an interaction under
        // way. If the object is not known here, ObjectOwner is null and the rest is still stored.
        commands.SetAndEnable(unit, InteractActionParameters{interaction.Id, FindEntityById(interaction.TargetOwnerId),
                                                             interaction.TickCount, interaction.ActionId});
    }
};

class SendResurrectInteractionSystem final
    : public SendStructureSystem<ResurrectInteractionData, ResurrectInteractionDataEvent> {
public:
    SendResurrectInteractionSystem() : SendComponentSystem(UnitBaseFields::ResurrectInteractionData) {}

private:
    std::optional<ResurrectInteractionDataEvent> TryMap(Entity, const ResurrectInteractionData& rescue) override {
        return ResurrectInteractionDataEvent{rescue.InProgress, ObjectIdOf(*this, rescue.Target)};
    }
};

class ReceiveResurrectInteractionDataSystem final : public ReceiveSystem<ResurrectInteractionDataEvent> {
public:
    ReceiveResurrectInteractionDataSystem() : ReceiveSystem(UnitBaseFields::ResurrectInteractionData) {}

private:
    void Set(CommandBuffer& commands, Entity unit, const ResurrectInteractionDataEvent& rescue) override {
        // Without a known target the whole event is skipped, and the unit keeps the data it had.
        // The other two receivers in these pairs store a null entity instead.
        if (const Entity knockdown = FindEntityById(rescue.TargetId); !knockdown.IsNull()) {
            commands.Set(unit, ResurrectInteractionData{rescue.InProgress, knockdown});
        }
    }
};

class SendExecuteOwnerSystem final : public SendStructureSystem<ExecuteParameters, ExecuteOwnerEvent> {
public:
    SendExecuteOwnerSystem() : SendComponentSystem(InteractableObjectTemplate::Owner) {}

private:
    std::optional<ExecuteOwnerEvent> TryMap(Entity, const ExecuteParameters& work) override {
        // ActionId lets others tell two goes by the same unit apart: with ids 120 and then 180,
        // the events differ even if the owner and both flags are equal.
        return ExecuteOwnerEvent{ObjectIdOf(*this, work.Owner), work.IsInterrupted, work.IsPrivate, work.ActionId};
    }
};

class ReceiveExecuteOwnerSystem final : public ReceiveSystem<ExecuteOwnerEvent> {
public:
    ReceiveExecuteOwnerSystem() : ReceiveSystem(InteractableObjectTemplate::Owner) {}

private:
    void Set(CommandBuffer& commands, Entity object, const ExecuteOwnerEvent& work) override {
        // Replaces the whole component, so flags from earlier work do not linger. An owner that is
        // not found becomes null.
        commands.Set(
            object, ExecuteParameters{FindEntityById(work.OwnerId), work.IsInterrupted, work.IsPrivate, work.ActionId});
    }
};

} // namespace

void AddInteractionReplicationSystems(SystemRegistry& systems) {
    using FixedStep = Systems::ActionFixedStepSystemGroup;
    // Last, so that parameters set earlier in the step go out in the same step, yet before the
    // system that removes them, or there would be nothing left to send.
    systems.Add<SendInteractActionParametersSystem>()
        .In<FixedStep>()
        .Last()
        .Before<Systems::RemoveInteractActionParametersSystem>();
    systems.Add<ReceiveInteractActionParametersSystem>();
    // After the prepare system, so that what it changes is sent in the same step and not in the
    // next one.
    systems.Add<SendResurrectInteractionSystem>().In<FixedStep>().After<Systems::ResurrectPrepareActionSystem>();
    systems.Add<ReceiveResurrectInteractionDataSystem>();

    systems.Add<SendExecuteOwnerSystem>();
    systems.Add<ReceiveExecuteOwnerSystem>();
    // Active is sent as 1 and inactive as 0. The way back accepts any number above 0 as active, so
    // 2 also reads as active, while 0 and -1 read as inactive.
    const auto toNumber = [](const InteractionObjectState& state) { return state.IsActive ? 1 : 0; };
    const auto toState = [](std::int64_t number) { return InteractionObjectState{.IsActive = number > 0}; };
    systems.Add<SendLongSystem<InteractionObjectState>>(InteractableObjectTemplate::State, toNumber)
        .Named("SendInteractionObjectStateSystem");
    systems.Add<ReceiveChangesSystem<InteractionObjectState, std::int64_t>>(InteractableObjectTemplate::State, toState)
        .Named("ReceiveInteractObjectStateSystem");
}

} // namespace Orvane::Battle
