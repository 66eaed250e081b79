/*
 * Raises and lowers InCombatState on units tagged Self, turns it into a gradual change of their
 * visuals, and hides dead units after a delay. Cast requests and held targets raise the flag; a
 * passed FinishTime or a started interaction lowers it, unless HasTarget is set. Replication
 * carries the flag alone, as a number. For the dead, DisableVisualTime holds the moment of hiding,
 * and its presence also tells which units have been handled; it goes away together with the
 * blocker once DeadTag is gone.
 */
#include <optional>

#include "battle/core/actions/action_components.h"
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/allies/ally_components.h"
#include "battle/core/attacks/attack_components.h"
#include "battle/core/attacks/systems/declarations.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/replication/receive_changes_system.h"
#include "battle/core/replication/send_system.h"
#include "battle/core/replication/templates.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/skills/systems/declarations.h"
#include "battle/core/units/blocker_utils.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/weapons/weapon_in_hand.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/units/systems/registration.h"
#include "battle/render/units/unit_visual_components.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/weapon_preset.h"

namespace Orvane::Battle {

namespace {

// Change of CombatStateTransition per second: at 3, the whole way from 0 to 1 takes a third of a
// second.
constexpr float CombatTransitionSpeedRatio = 3;

// A unit whose cast has begun fights through the cast and the end of its action, and a while after.
struct EnableInCombatWithTimeJob {
    // Must come from the same clock that DisableInCombatSystem compares with FinishTime, which is
    // ElapsedTime as a float.
    float Now = 0;
    float CombatDuration = 0;

    void Execute(const ActionData& action, InCombatState& state) const {
        state.IsActive = true;
        // With Now 10, a cast of 0.5, an end of 1 and a CombatDuration of 5, combat lasts until
        // 16.5. A new cast replaces the earlier time and does not add to it.
        state.FinishTime = Now + (action.CastDuration + action.EndDuration) + CombatDuration;
    }
};

// An attack or a skill that is cast keeps the unit fighting through its end and a while after.
template <class TCastRequest>
class EnableInCombatWithTimeSystem : public System {
    // Read once there is work, so that a world without the configuration can run the rest.
    void OnUpdate() override {
        // The value is kept for the life of the system, so a configuration that changes later does
        // not alter it.
        if (!inCombatDuration) {
            inCombatDuration = Singleton<Rules::BattleConfigRegistry>().GetSingleton().InCombatDuration;
        }
        const EnableInCombatWithTimeJob job{.Now = static_cast<float>(ElapsedTime()),
                                            .CombatDuration = *inCombatDuration};
        for (auto [action, state] : units) {
            job.Execute(action, state.Write());
        }
    }

    std::optional<float> inCombatDuration;
    // Without the Changed filter, a request that stayed on the unit would push FinishTime forward
    // at every update.
    Query<ActionData, Writable<InCombatState>, With<Self, TCastRequest>, Changed<TCastRequest>> units{*this, Required};
};

// Separate classes give each request type its own system type, so that registration can order the
// two independently.
class EnableInCombatByAttackSystem final : public EnableInCombatWithTimeSystem<AttackCastRequest> {};
class EnableInCombatBySkillSystem final : public EnableInCombatWithTimeSystem<SkillCastRequest> {};

// A weapon that asks for it holds the unit in combat while it has a target.
class EnableInCombatByTargetSystem final : public System {
    void OnUpdate() override {
        for (auto [unit, target, state] : units) {
            if (WeaponInHand(*this, unit).EnableInCombatByTarget) {
                state.Write().HasTarget = target.HasTarget;
                // Losing the target only clears HasTarget. IsActive is left to
                // DisableInCombatSystem, which still waits for the FinishTime of the last cast.
                if (target.HasTarget) {
                    state.Write().IsActive = true;
                }
            } else {
                // After a change to a weapon that does not ask for it, a HasTarget left at true
                // would keep DisableInCombatSystem from ending combat.
                state.Write().HasTarget = false;
            }
        }
    }

    Query<Entity, AttackTarget, Writable<InCombatState>, With<Self, WeaponParameters, Rules::WeaponPresetIndex>,
          Changed<AttackTarget, WeaponParameters>>
        units{*this, Required};
};

// Time, or the start of an interaction, ends combat, unless a target is held.
class DisableInCombatSystem final : public System {
    void OnUpdate() override {
        const auto now = static_cast<float>(ElapsedTime());
        for (auto state : owned) {
            // The state is read first and written only when the flag flips, so units that stay as
            // they are get no write at each update.
            if (state->IsActive && now >= state->FinishTime && !state->HasTarget) {
                state.Write().IsActive = false;
            }
        }
        // An interaction does not wait for FinishTime; only a held target outweighs it.
        for (auto state : interacting) {
            if (!state->HasTarget) {
                state.Write().IsActive = false;
            }
        }
    }

    Query<Writable<InCombatState>, With<Self>> owned{*this};
    Query<Writable<InCombatState>, With<Self, InteractCastRequest>, Changed<InteractCastRequest>> interacting{*this};
};

class ConvertInCombatToVisualSystem final : public System {
    void OnUpdate() override {
        const float step = CombatTransitionSpeedRatio * DeltaTime();
        for (const auto [visual, state] : units) {
            // The state sits on the unit and the transition on the entity of its visual, which may
            // lack the component.
            if (!Has<CurrentInCombatState>(visual.Value)) {
                continue;
            }
            const float target = state.IsActive ? 1.0f : 0.0f;
            const float current = Get<CurrentInCombatState>(visual.Value).CombatStateTransition;
            if (current != target) {
                // The clamp makes the last step land exactly on the target, so the comparison
                // above can settle. With a step of 0.06, 0.97 moves by only 0.03 and ends at 1.
                Write<CurrentInCombatState>(visual.Value).CombatStateTransition =
                    current + Clamp(target - current, -step, step);
            }
        }
    }

    Query<UnitVisualReference, InCombatState, Without<Core::TrapId>> units{*this, Required};
};

// The bodies of dead units go out of sight a while after they fall.
class AddVisibilityBlockerByDeadSystem final : public System {
    void OnUpdate() override {
        const auto* config = FindSingleton<Rules::BattleConfigRegistry>();
        if (!config || config->Count() == 0) {
            return;
        }
        const double now = ElapsedTime();
        const double delay = config->GetSingleton().RespawnParameters.UnitDisableVisualTime;
        CommandBuffer& commands = Commands(Sync::EndOfSimulation);
        for (const Entity unit : fallen) {
            // The command is applied at the end of the simulation, so the unit enters the waiting
            // query in a later update. Having the component also takes it out of the fallen query,
            // which fixes the time once per death: dead at 20 with a delay of 5 means hidden from
            // 25.
            commands.Add(unit, DisableVisualTime{.Value = now + delay});
        }
        for (auto [unit, time] : waiting) {
            // A hidden unit stays in this query until it rises; IsDisabled keeps the blocker from
            // being added again at every update.
            if (now >= time->Value && !time->IsDisabled) {
                time.Write().IsDisabled = true;
                BlockerUtils::AddBlocker<VisibilityBlocker>(*this, unit, BlockerSource::DeadVisibility);
            }
        }
    }

    Query<Entity, With<DeadTag>, Without<DisableVisualTime, Player, Core::AllyId>> fallen{*this};
    Query<Entity, Writable<DisableVisualTime>> waiting{*this};
};

// Also catches a unit that rises before its time came, when no blocker was added yet. Removing
// DisableVisualTime lets the next death set a new time.
class RemoveVisibilityBlockerByRespawnSystem final : public System {
    void OnUpdate() override {
        CommandBuffer& commands = Commands(Sync::EndOfSimulation);
        for (const Entity unit : risen) {
            BlockerUtils::RemoveBlocker<VisibilityBlocker>(*this, unit, BlockerSource::DeadVisibility);
            commands.Remove<DisableVisualTime>(unit);
        }
    }

    Query<Entity, With<DisableVisualTime>, Without<DeadTag>> risen{*this, Required};
};

// Any number above zero means in combat. FinishTime and HasTarget are not sent and take their
// defaults here.
InCombatState ToInCombat(std::int64_t value) {
    return {.IsActive = value > 0};
}

} // namespace

void AddInCombatSystems(Ecs::SystemRegistry& systems) {
    using Step = Systems::ActionFixedStepSystemGroup;
    // The place between the creation of the request and the cast that acts on it lets combat begin
    // in the same step as the attack.
    systems.Add<EnableInCombatByAttackSystem>()
        .In<Step>()
        .After<Systems::CreateAttackCastRequestSystem>()
        .Before<Systems::AttackCastActionSystem>();
    systems.Add<EnableInCombatBySkillSystem>()
        .In<Step>()
        .After<Systems::CreateAttackCastRequestSystem>()
        .Before<Systems::SkillCastActionSystem>();
    systems.Add<EnableInCombatByTargetSystem>();
    systems.Add<DisableInCombatSystem>();
    systems.Add<ConvertInCombatToVisualSystem>();
    systems.Add<AddVisibilityBlockerByDeadSystem>();
    systems.Add<RemoveVisibilityBlockerByRespawnSystem>();

    // Counterpart of ToInCombat: 1 for a unit in combat and 0 otherwise, so both must change
    // together.
    const auto toNumber = [](const InCombatState& state) { return state.IsActive ? 1 : 0; };
    systems.Add<SendLongSystem<InCombatState>>(UnitBaseFields::InCombatState, toNumber)
        .Named("SendInCombatStateSystem");
    systems.Add<ReceiveChangesSystem<InCombatState, std::int64_t>>(UnitBaseFields::InCombatState, &ToInCombat)
        .Named("ReceiveInCombatStateSystem");
}

} // namespace Orvane::Battle
