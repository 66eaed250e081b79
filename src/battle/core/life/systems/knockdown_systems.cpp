/*
 * Runs a knockdown from the moment its entity exists: keeps its clock, decides when it ends, and
 * applies what being down means for the unit. The knockdown is an entity of its own that points at
 * the fallen unit through KnockdownTarget, so its KnockdownState and the unit's LifeCycleState are
 * separate values that have to be kept in step. The clock is updated first, and the end is then
 * judged by it in the same group. The slowdown and the clearing of pending damage react to the
 * unit's own state and tag instead.
 */
#include "battle/core/interaction/interaction_utils.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/knockdown.h"
#include "battle/core/life/knockdown_utils.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/systems/declarations.h"
#include "battle/core/life/systems/registration.h"
#include "battle/core/match/players_counter.h"
#include "battle/core/parameters/parameter_modificator.h"
#include "battle/core/parameters/systems/declarations.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/world/server_time_provider.h"
#include "rules/battle/interaction_config.h"
#include "rules/battle/unit_parameter_type.h"

namespace Orvane::Battle {
namespace {

// The removal waits in the command buffer until the end of initialization, so the other systems of
// the init group still find the request in the same frame.
class CompleteInitKnockdownSystem final : public System {
    void OnUpdate() override {
        for (const Entity knockdown : fresh) {
            Commands(Sync::EndOfInitialization).Remove<KnockdownRequest>(knockdown);
        }
    }

    Query<With<KnockdownRequest>> fresh{*this, Required};
};

// Time spent being raised, up to the length of a whole resurrection, does not count against the knockdown.
class UpdateKnockdownTimeSystem final : public System {
    void OnCreate() override { Require<ServerTimeProvider>(); }

    void OnUpdate() override {
        for (auto [time, state] : own) {
            const bool isBeingRaised = state.State == KnockdownStateType::Resurrecting;
            // State and flag differ only when a raise has just begun or just stopped. Writing on
            // every update instead would keep moving PauseStart and lose the length of the pause.
            if (isBeingRaised != time->IsResurrecting) {
                const double now = Singleton<ServerTimeProvider>().Time;
                time.Write() = isBeingRaised ? Paused(*time, now) : Resumed(*time, now);
            }
        }
    }

    KnockdownTime Paused(const KnockdownTime& time, double now) const {
        const auto& raising =
            Singleton<Rules::InteractionConfigRegistry>().Get(InteractionUtils::ResurrectInteractionId);
        // Start and End stay untouched during the pause; they are moved once, when the raise
        // stops.
        return {.Start = time.Start,
                .End = time.End,
                .IsResurrecting = true,
                .PauseStart = now,
                .PauseEnd = now + raising.ActionTimeParameters.PrepareTime};
    }

    static KnockdownTime Resumed(const KnockdownTime& time, double now) {
        // With Start 100, End 130 and a pause planned from 110 to 115, a raise dropped at 113
        // shifts both by 3, so End becomes 133. One that stops at 120 shifts them by 5 only,
        // because PauseEnd caps it.
        const double shift = Min(time.PauseEnd, now) - time.PauseStart;
        return {.Start = time.Start + shift, .End = time.End + shift};
    }

    Query<Writable<KnockdownTime>, KnockdownState, With<Self>> own{*this};
};

// A knockdown ends when its unit is no longer down, or with the unit's death when no help can come any more.
class EndKnockdownSystem final : public System {
    void OnCreate() override { Require<PlayersCounter, ServerTimeProvider>(); }

    void OnUpdate() override {
        for (auto [time, target, state] : knockdowns) {
            // One that has ended must not kill the unit that it has just raised, or that has fallen again since.
            if (state->State == KnockdownStateType::End) {
                continue;
            }
            // A target without a life cycle state counts as not down: its knockdown ends, and no
            // death is written.
            const auto* life = Find<LifeCycleState>(target.Entity);
            const bool isDown = life && life->Value == LifeCycleType::Knockdown;
            if (isDown && CanStillBeRaised(time)) {
                continue;
            }
            state.Write().State = KnockdownStateType::End;
            // The knockdown is marked as ended on whichever member runs this, but the death is
            // written only where the unit is owned.
            if (isDown && Has<Self>(target.Entity)) {
                Set(target.Entity, LifeCycleState{LifeCycleType::Dead});
            }
        }
    }

    bool CanStillBeRaised(const KnockdownTime& time) const {
        // The fallen unit is no longer part of AliveCount, so one standing player is enough here.
        // End is not consulted during a raise, since it has not been shifted yet.
        return Singleton<PlayersCounter>().AliveCount >= 1 &&
               (time.IsResurrecting || Singleton<ServerTimeProvider>().Time < time.End);
    }

    Query<KnockdownTime, KnockdownTarget, Writable<KnockdownState>> knockdowns{*this, Required};
};

// A unit that is down can only crawl.
class KnockdownSlowdownSystem final : public System {
    void OnUpdate() override {
        constexpr auto parameter = Rules::UnitParameterType::MOVE_SPEED;
        constexpr int source = ModificatorSource::KNOCKDOWN_SPEED_EFFECT;
        for (auto [state, speed, modificators] : changed) {
            if (state.Value == LifeCycleType::Knockdown) {
                // Taken from the base speed, so other modificators on the unit do not alter the
                // size of this one.
                const float delta = speed.BaseValue * KnockdownUtils::Parameters(*this).KnockdownSpeedMultiplier;
                UnitModificatorUtil::SetModificator(modificators.Write(), parameter, delta, source);
            } else {
                // Reached on death as well as on getting up.
                UnitModificatorUtil::RemoveModificator(modificators.Write(), parameter, source);
            }
        }
    }

    Query<LifeCycleState, MoveSpeedParameter, Writable<ParameterModificator>, Changed<LifeCycleState>> changed{
        *this, RunsOnChanges};
};

// Damage that was still ticking when the unit fell must not meet it when it gets up.
class KnockdownClearHealthChangeBufferSystem final : public System {
    void OnUpdate() override {
        for (auto [unit, pending] : justFell) {
            pending.Write().Clear();
            SetEnabled<HealthChangeRequest>(unit, false);
        }
    }

    Query<Entity, Writable<HealthChangeRequestElement>, Present<HealthChangeRequest>, With<KnockdownTag>,
          Changed<KnockdownTag>>
        justFell{*this, RunsOnChanges};
};

} // namespace

void AddKnockdownSystems(SystemRegistry& systems) {
    systems.Add<CompleteInitKnockdownSystem>().In<Systems::KnockdownInitSystemGroup>().Last();
    systems.Add<UpdateKnockdownTimeSystem>().In<Systems::KnockdownSystemGroup>();
    systems.Add<EndKnockdownSystem>().In<Systems::KnockdownSystemGroup>().After<UpdateKnockdownTimeSystem>();
    // Placed ahead of the recalculation so that a changed modificator counts in the same update.
    systems.Add<KnockdownSlowdownSystem>().Before<Systems::RecalculateParametersSystemGroup>();
    systems.Add<KnockdownClearHealthChangeBufferSystem>();
}

} // namespace Orvane::Battle
