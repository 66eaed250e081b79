/*
 * Brings fallen units back, from a rescuer's interaction or a direct request to restored health.
 * The interaction drives the KnockdownState; once it was held long enough, the unit's owner
 * enables a ResurrectRequest on the unit. That request, like a paid one, sets the unit to Alive,
 * and LifeCycleTagSystem answers the change by enabling two tags. One of them triggers the heal
 * here, and the other shields the unit from falling again until its health is above zero.
 */
#include "battle/core/actions/switch_off_system.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/health_utils.h"
#include "battle/core/life/knockdown.h"
#include "battle/core/life/knockdown_utils.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/resurrection.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/life/systems/registration.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/blocker_utils.h"
#include "battle/core/world/server_time_provider.h"

namespace Orvane::Battle {
namespace {

// On every member, a knockdown follows the interaction of whichever player works on it.
class ResurrectPlayerInteractionSystem final : public System {
    void OnUpdate() override {
        for (const ResurrectInteractionData& rescue : changed) {
            // The target of the interaction is the knockdown entity, not the unit. Anything
            // without a KnockdownState is left alone.
            if (Has<KnockdownState>(rescue.Target)) {
                Write<KnockdownState>(rescue.Target).State =
                    rescue.InProgress ? KnockdownStateType::Resurrecting : KnockdownStateType::Knocked;
            }
        }
    }

    Query<ResurrectInteractionData, Changed<ResurrectInteractionData>> changed{*this, RunsOnChanges};
};

// The member of the fallen unit, not that of the rescuer, decides that the interaction was held long enough.
class ResurrectByTimeSystem final : public System {
    void OnCreate() override { Require<ServerTimeProvider>(); }

    void OnUpdate() override {
        const double now = Singleton<ServerTimeProvider>().Time;
        for (auto [time, state, target] : knockdowns) {
            // PauseEnd belongs to the current raise only once IsResurrecting is set, which happens
            // later in the update that starts the raise. With a raise begun at 110 and a
            // PrepareTime of 5, an update at 114.9 does nothing and the first one from 115 on
            // grants it. The state is checked as well, since a rescuer may have let go in this
            // very update.
            const bool isHeldToTheEnd =
                time.IsResurrecting && now >= time.PauseEnd && state->State == KnockdownStateType::Resurrecting;
            if (isHeldToTheEnd && Has<ResurrectRequest>(target.Entity) && Has<Self>(target.Entity)) {
                SetAndEnable(target.Entity, ResurrectRequest{.Target = target.Entity});
                // The unit itself is still down until the request is applied after the group. End
                // makes EndKnockdownSystem pass over this knockdown in the meantime.
                state.Write().State = KnockdownStateType::End;
            }
        }
    }

    Query<KnockdownTime, Writable<KnockdownState>, KnockdownTarget> knockdowns{*this, Required};
};

// A unit lies still while it is being raised.
class MoveBlockerWhenResurrectingSystem final : public System {
    void OnUpdate() override {
        constexpr auto source = BlockerSource::Resurrect;
        for (auto [state, target] : changed) {
            const auto* blocker = Find<MoveBlocker>(target.Entity);
            if (!blocker) {
                continue;
            }
            // The bit in MoveBlocker speaks for both blockers, so the two must be added and
            // removed together for this source. Checking it first avoids adding a second hold or
            // lifting one that is not there.
            const bool isHeld = (blocker->Mask & static_cast<std::uint32_t>(source)) != 0;
            const bool isBeingRaised = state.State == KnockdownStateType::Resurrecting;
            if (isBeingRaised && !isHeld) {
                BlockerUtils::AddBlocker<MoveBlocker, ControlBlocker>(*this, target.Entity, source);
            } else if (!isBeingRaised && isHeld) {
                BlockerUtils::RemoveBlocker<MoveBlocker, ControlBlocker>(*this, target.Entity, source);
            }
        }
    }

    Query<KnockdownState, KnockdownTarget, With<Self>, Changed<KnockdownState>> changed{*this, RunsOnChanges};
};

// Grants a request by setting the unit to Alive, on its owner only. An unpaid request helps a unit
// that is down but not one that is dead; a paid one works for both.
class ApplyResurrectRequestSystem final : public System {
    void OnUpdate() override {
        for (const ResurrectRequest& request : requests) {
            const Entity unit = request.Target;
            if (Has<Self>(unit) && (request.IsPaid || !IsDead(unit))) {
                Set(unit, LifeCycleState{LifeCycleType::Alive});
                // Written for unpaid requests too, so that a mark from an earlier paid one cannot
                // turn this heal into a full one.
                SetEnabled<PaidResurrectionTag>(unit, request.IsPaid);
            }
        }
    }

    // The tag is up to a frame behind the state.
    bool IsDead(Entity unit) const {
        return Has<DeadTag>(unit) || Get<LifeCycleState>(unit).Value == LifeCycleType::Dead;
    }

    Query<ResurrectRequest> requests{*this, Required};
};

// Granted or not, a request is heard once.
class CompleteResurrectRequestSystem final : public SwitchOffSystem<ResurrectRequest, Changed<ResurrectRequest>> {};

// Gives a raised unit its health back. The other members receive the heal like any other.
class ResurrectSystem final : public System {
    void OnUpdate() override {
        for (auto [unit, maxHealth] : raised) {
            CommandBuffer& commands = Commands(Sync::EndOfSimulation);
            commands.SetEnabled<ResurrectRestoreParamTag>(unit, false);
            // Has to be read before the next line clears it.
            const bool isPaid = IsEnabled<PaidResurrectionTag>(unit);
            SetEnabled<PaidResurrectionTag>(unit, false);
            if (Has<Self>(unit)) {
                // ResurrectHealthPercent is used as a fraction: 0.3 with a maximum health of 1000
                // heals 300. A paid resurrection restores the whole maximum.
                const float share = isPaid ? 1 : KnockdownUtils::Parameters(*this).ResurrectHealthPercent;
                HealthUtils::CreateHealRequest(commands, healArchetype, unit, maxHealth.Value * share, unit, false,
                                               HealthChangeType::ResurrectHeal);
            }
        }
    }

    const Ecs::Archetype healArchetype = HealthUtils::CreateHealArchetype();
    Query<Entity, MaxHealthParameter, With<ResurrectRestoreParamTag>, Changed<ResurrectRestoreParamTag>> raised{
        *this, RunsOnChanges};
};

// Once the heal has arrived, the unit can fall again.
class CompleteResurrectSystem final : public System {
    void OnUpdate() override {
        for (auto [unit, health] : raised) {
            // KnockdownSystem skips units with this tag. Taking it off while health is still zero
            // would fell the unit again at once.
            if (health.Value > 0) {
                SetEnabled<ResurrectedTag>(unit, false);
            }
        }
    }

    Query<Entity, HealthParameter, With<ResurrectedTag>> raised{*this, Required};
};

} // namespace

void AddResurrectionSystems(SystemRegistry& systems) {
    using Group = Systems::KnockdownSystemGroup;
    // A release seen in this update must reach the state before the time is judged, or a dropped
    // raise could still succeed.
    systems.Add<ResurrectPlayerInteractionSystem>().In<Group>().Before<ResurrectByTimeSystem>();
    // Lets the clock see the End set by a completed raise in the same update.
    systems.Add<ResurrectByTimeSystem>().In<Group>().Before<Systems::UpdateKnockdownTimeSystem>();
    // The state is final by then, so the blocker is lifted in the update that ends the knockdown.
    systems.Add<MoveBlockerWhenResurrectingSystem>().In<Group>().After<Systems::EndKnockdownSystem>();

    // A request made inside the group is thus applied in the same update.
    systems.Add<ApplyResurrectRequestSystem>().After<Group>();
    systems.Add<CompleteResurrectRequestSystem>().After<ApplyResurrectRequestSystem>();
    systems.Add<ResurrectSystem>();
    systems.Add<CompleteResurrectSystem>();
}

} // namespace Orvane::Battle
