/*
 * Sets traps off and carries out what follows. Zero health on the unit, an interact cast aimed at
 * the trap or an event from another member moves the root's TrapState from Ready to Activated, and
 * the remaining systems react to that change. The member that computes the trap rolls for its
 * effect chain and, if it fires, moves the state on to Completed. Whoever computes the trap, a
 * state other than Ready marks the unit dead and the obstacle for destruction, through commands
 * that wait for the end of the simulation.
 */
#include "battle/core/actions/action_components.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/ai/individual_random_data.h"
#include "battle/core/effects/chains/chain_creation.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/movement/navigation_components.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/replication/replica.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/traps/systems/declarations.h"
#include "battle/core/traps/systems/registration.h"
#include "battle/core/traps/trap_components.h"
#include "battle/core/traps/trap_tag.h"
#include "battle/core/traps/trap_template.h"
#include "battle/core/units/root_entity_reference.h"
#include "platform/base/random/random.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/trap_registry.h"

// A trap goes off once: when its unit is killed, or when somebody's unit interacts with it.
namespace Orvane::Battle {
namespace {

constexpr TrapState Activated{TrapStateType::Activated};

// False for anything but the root of an armed trap.
bool IsReady(const EntityManager& entities, Entity root) {
    // A root without a TrapState counts as not ready, and so do Activated and Completed. Damage,
    // casts and received events all ask here before they activate a trap.
    const auto* trap = entities.Find<TrapState>(root);
    return trap && trap->State == TrapStateType::Ready;
}

// Both entities of a trap carry TrapTag and health, but only the unit refers to a root, so the
// roots themselves don't match.
template <class... Filters>
using HurtTrapUnits = Query<HealthParameter, RootEntityReference, With<TrapTag>, Changed<HealthParameter>, Filters...>;

// Damage lands on the unit, so the root's health would go stale without this copy. Dead units are
// included, unlike in TrapInteractByDamageSystem, so the last blow reaches the root too.
class CopyHealthFromUnitToRootSystem final : public System {
    void OnUpdate() override {
        for (const auto [health, root] : units) {
            if (Has<HealthParameter>(root.Value)) {
                Set(root.Value, health);
            }
        }
    }

    HurtTrapUnits<> units{*this};
};

class TrapInteractByDamageSystem final : public System {
    void OnUpdate() override {
        for (const auto [health, root] : units) {
            // With 5 health left nothing happens; at 0 or -3 the trap goes off. The negated test
            // also catches NaN, which is never greater than 0.
            if (!(health.Value > 0) && IsReady(*this, root.Value)) {
                Set(root.Value, Activated);
            }
        }
    }

    HurtTrapUnits<Without<DeadTag>> units{*this};
};

// Activates the trap at once for the member whose unit casts, then sends the event to the trap's
// unit, where ReceiveActivateTrapEventSystem makes the same change. A target without an owner, or
// whose owner is no ready trap, is passed over and nothing is sent.
class TrapInteractCastActionSystem final : public System {
    void OnUpdate() override {
        for (const ActionTarget& aim : casts) {
            const auto* owner = Find<InteractableObjectOwner>(aim.Target);
            if (owner && IsReady(*this, owner->Entity)) {
                Set(owner->Entity, Activated);
                SendNetworkEvent(*this, Get<UnitEntityReference>(owner->Entity).Value, ActivateTrapNetworkEvent{});
            }
        }
    }

    Query<ActionTarget, With<ActionCastState, InteractCastRequest, InteractActionParameters, Self>> casts{*this,
                                                                                                          Required};
};

// A late or repeated event must not arm a spent trap again.
class ReceiveActivateTrapEventSystem final : public ReceiveSystem<ActivateTrapNetworkEvent> {
    void Set(CommandBuffer& commands, Entity unit, const ActivateTrapNetworkEvent&) override {
        if (const auto* root = Find<RootEntityReference>(unit); root && IsReady(*this, root->Value)) {
            commands.Set(root->Value, Activated);
        }
    }
};

// Only the member that computes the trap rolls for its chain, and only once.
class TrapEffectSystem final : public System {
    struct TrapRolledTag {};

    void OnCreate() override { Require<Rules::EffectChainRegistry, Rules::TrapRegistry>(); }

    void OnUpdate() override {
        for (const auto [root, trap, trapId, unit] : roots) {
            const Rules::TrapEntry* entry = Singleton<Rules::TrapRegistry>().TryGet(trapId);
            if (!entry || trap != Activated || !Has<TrapTag>(unit.Value)) {
                continue;
            }
            // Tagged before the roll, so that a failed roll is final: the query leaves tagged
            // roots out.
            Add<TrapRolledTag>(root);
            // With a chance of 0.3, a roll of 0.2 fires the chain and a roll of 0.7 does not.
            if (entry->Effect.Chance >= Random::Shared().NextFloat()) {
                Fire(root, unit.Value, *entry);
            }
        }
    }

    // The unit is both source and target of the chain, at one position. Its team is the one that
    // InitTrapUnitSystem gave it, while the random data comes from the root.
    void Fire(Entity root, Entity unit, const Rules::TrapEntry& entry) const {
        const Vector3 position = Get<LocalTransform>(unit).Position;
        const EffectChainStart start{
            .Source = {.Entity = unit, .TeamId = Get<TeamParameters>(unit).TeamId},
            .Random = Get<IndividualRandomData>(root).Value,
            .DamageType = entry.DamageType,
            .Target = unit,
            .SourcePosition = position,
            .TargetPosition = position,
        };
        EffectUtils::StartOwnChain(*this, entry.Effect.ChainId, start);
        Commands(Sync::EndOfSimulation).Set(root, TrapState{TrapStateType::Completed});
    }

    Query<Entity, TrapState, Core::TrapId, UnitEntityReference, With<Self>, Without<TrapRolledTag>, Changed<TrapState>>
        roots{*this};
};

// Tests for anything but Ready, so a trap that is already Completed when its state arrives gets a
// dead unit too. DeadTag then takes the unit out of TrapInteractByDamageSystem's query.
class TrapDisableUnitByStateSystem final : public System {
    void OnUpdate() override {
        for (const auto [trap, unit] : roots) {
            if (trap.State != TrapStateType::Ready && Exists(unit.Value)) {
                Commands(Sync::EndOfSimulation).Add<DeadTag>(unit.Value);
            }
        }
    }

    Query<TrapState, UnitEntityReference, With<TrapRootTag>, Changed<TrapState>> roots{*this, RunsOnChanges};
};

// A trap that fires changes state twice, to Activated and then to Completed, so the obstacle may
// be gone by the second time. The Exists check covers that.
class RemoveTrapObstacleSystem final : public System {
    void OnUpdate() override {
        for (const auto [trap, obstacle] : roots) {
            if (trap.State != TrapStateType::Ready && Exists(obstacle.Entity)) {
                Commands(Sync::EndOfSimulation).Add<DestroyTombstone>(obstacle.Entity);
            }
        }
    }

    Query<TrapState, ObstacleReference, With<TrapRootTag>, Changed<TrapState>> roots{*this, RunsOnChanges};
};

} // namespace

void AddTrapActivationSystems(SystemRegistry& systems) {
    using Group = Systems::TrapSystemGroup;
    systems.AddGroup<Group>().First().After(Sync::BeginOfSimulation).Before<FixedStepGroup>();
    systems.Add<CopyHealthFromUnitToRootSystem>().In<Group>();
    systems.Add<TrapInteractByDamageSystem>().In<Group>();
    systems.Add<TrapEffectSystem>().In<Group>();
    systems.Add<TrapDisableUnitByStateSystem>().In<Group>();
    systems.Add<RemoveTrapObstacleSystem>();
    // Interrupts and the prepare timer come first, so the query sees the casts as those two leave
    // them, before the cast timer moves on.
    systems.Add<TrapInteractCastActionSystem>()
        .In<Systems::ActionFixedStepSystemGroup>()
        .After<Systems::InterruptActionSystem>()
        .After<Systems::ActionPrepareTimerSystem>()
        .Before<Systems::ActionCastTimerSystem>();
    // When the event and a later state come in one batch, the state has the last word.
    systems.Add<ReceiveActivateTrapEventSystem>().Before<Systems::ReceiveTrapStateSystem>();
}

} // namespace Orvane::Battle
