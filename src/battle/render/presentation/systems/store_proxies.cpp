/*
 * Carries two targets from the world into the store: what can be interacted with and who is being
 * attacked. Both systems turn a component into an optional store event, where an empty optional
 * means no dispatch. The loss of a target is an event of its own, so the store does not keep
 * showing the old one. The interaction system adds a second pass of its own for objects that
 * change while they remain the target.
 */
#include "battle/client/interaction/interactable_object.h"
#include "battle/client/interaction/player_interaction.h"
#include "battle/client/proxies/unit_group_proxy_system.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/render/presentation/presentation_states.h"
#include "battle/render/presentation/systems/registration.h"
#include "core/container/object_component.h"
#include "platform/base/types/registry.h"

namespace Orvane::Battle {

namespace {

// The button of the local player's interaction follows its target, and what the target offers: an object that moves
// on to another stage while it is the target, as a chest does once it is opened, changes the button as well.
class InteractTargetUnitGroupToStoreProxySystem final
    : public BaseUnitGroupStoreProxySystem<InteractTarget, InteractionTargetStateChangedEvent> {
    // The base update deals with targets that were written; the loop then looks at the objects
    // behind the targets that were not.
    void OnUpdate() override {
        BaseUnitGroupStoreProxySystem::OnUpdate();
        const Ecs::ChangeVersion since = LastVersion();
        for (const auto [unit, target] : targeting) {
            // A target that was written again has been told already.
            if (!target.HasTarget || ChangedSince<InteractTarget>(unit, since) || !Exists(target.Value)) {
                continue;
            }
            // Only the two components that feed the button's id and tick count matter here. If a
            // chest stays the target and its InteractionId is written, the event is sent again
            // with the new id.
            if (!ChangedSince<Core::InteractionId>(target.Value, since) &&
                !ChangedSince<InteractionTickCount>(target.Value, since)) {
                continue;
            }
            if (const auto event = TryConvertToEventSourcingEvent(unit, target)) {
                Singleton<StoreReference>().Store->Dispatch(*event);
            }
        }
    }

    std::optional<InteractionTargetStateChangedEvent>
    TryConvertToEventSourcingEvent(Entity unit, const InteractTarget& target) override {
        // Without a network id there is no event at all, unlike a missing target, which is told.
        if (GetId(unit) == Relay::NetworkObjectId::Empty) {
            return std::nullopt;
        }
        // A target whose entity no longer exists counts as none; the group and the interaction id
        // then stay at their defaults.
        if (!target.HasTarget || !Exists(target.Value)) {
            return InteractionTargetStateChangedEvent{.HasTarget = false, .TickCount = 1};
        }
        // The object may lack any of the three: the event then carries an empty id, zero ticks or
        // an empty group, and HasTarget remains true.
        const auto* id = Find<Core::InteractionId>(target.Value);
        const auto* ticks = Find<InteractionTickCount>(target.Value);
        const auto* parent = Find<InteractableObjectParentGroupReference>(target.Value);
        return InteractionTargetStateChangedEvent{
            .TargetGroup = parent ? parent->Value : Handle<GroupComponent>(),
            .HasTarget = true,
            .InteractionId = id ? *id : Core::InteractionId(),
            .TickCount = ticks ? ticks->TickCount : std::uint16_t(0),
        };
    }

    Query<Entity, InteractTarget, With<RootEntityReference>> targeting{*this};
};

// Runs only for a unit under the player's control, and only when its AttackTarget was written.
class PlayerAttackTargetStoreProxySystem final
    : public BaseStoreProxySystem<AttackTarget, PlayerAttackTargetIdChangedEvent, Changed<AttackTarget>,
                                  With<PlayerControlTarget>> {
    std::optional<PlayerAttackTargetIdChangedEvent>
    TryConvertToEventSourcingEvent(Entity, const AttackTarget& target) override {
        // A target without a BattleObjectId is told as the empty id, just as no target is.
        const auto* id = target.HasTarget ? Find<BattleObjectId>(target.Value) : nullptr;
        return PlayerAttackTargetIdChangedEvent{.Id = id ? id->Value : Relay::NetworkObjectId::Empty};
    }
};

// Puts the state of the interaction button into the store, empty.
class InteractionTargetStateProvider final : public ObjectComponent {
    // Gives the interaction events the state that their ApplyTo writes to.
    void Init() override { store->Dispatch(InitializeState(MakeRef<InteractionTargetState>())); }

    Need<IStore> store;

    ORVANE_FIELDS(store)
};

} // namespace

void AddStoreProxies(Module& module, Ecs::SystemRegistry& systems) {
    module.Add<InteractionTargetStateProvider>();
    systems.Add<InteractTargetUnitGroupToStoreProxySystem>();
    systems.Add<PlayerAttackTargetStoreProxySystem>();
}

} // namespace Orvane::Battle
