/*
 * Moves health changes from a unit's buffer into its health. In each fixed step
 * HealthChangeBufferUpdateSystem takes one due element and turns it into the enabled
 * HealthChangeRequest, which HealthUpdateSystem then applies to shield and health and switches off
 * again. That switch is the handshake between the two: a unit whose request is still on gets no
 * new one. The health bar's stage is derived from health by a separate system with its own
 * registration.
 */
#include "battle/core/actions/systems/declarations.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/health_utils.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/life/systems/registration.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/teams/team_parameters.h"
#include "rules/battle/battle_config_registry.h"

namespace Orvane::Battle {
namespace {

// Releases one pending change for each unit: the oldest that is due. The others wait, even if they are due too.
class HealthChangeBufferUpdateSystem final : public System {
    void OnUpdate() override {
        const double now = ElapsedTime();
        for (auto [unit, pending] : units) {
            const int due = FirstDue(pending, now);
            if (due < 0) {
                continue;
            }
            if (CanApplyHealthChangeRequest(unit, pending[due])) {
                Release(unit, pending[due], now);
            }
            // A refused change is removed too, or it would stay the first due one and hold up
            // those behind it. Removal comes last because Release still reads the element.
            Write<HealthChangeRequestElement>(unit).RemoveAt(due);
        }
    }

    // Oldest means first appended, not earliest due. At time 5, elements due at 7, 4 and 2 give
    // index 1, the one due at 4.
    static int FirstDue(const Buffer<HealthChangeRequestElement>& pending, double now) {
        for (int index = 0; index < pending.Count(); ++index) {
            if (pending[index].EndTickTime <= now) {
                return index;
            }
        }
        return -1;
    }

    // A unit that is down or dead accepts nothing but the heal of its resurrection; other changes
    // that come due meanwhile are lost.
    bool CanApplyHealthChangeRequest(Entity unit, const HealthChangeRequestElement& change) const {
        return change.HealthChangeType == HealthChangeType::ResurrectHeal ||
               (!Has<KnockdownTag>(unit) && !Has<DeadTag>(unit));
    }

    void Release(Entity unit, const HealthChangeRequestElement& change, double now) {
        SetAndEnable(unit, HealthChangeRequest{
                               .Delta = change.Delta,
                               .HealthChangeType = change.HealthChangeType,
                               .InterruptAction = change.InterruptAction,
                               .IgnoreEnergyShield = change.IgnoreEnergyShield,
                               .Source = change.Source,
                               .CustomIndicatorId = change.CustomIndicatorId,
                               .SourceObjectId = GetObjectId(change.Source),
                               .SourceTeamId = GetTeamId(change.Source),
                               .TimeStamp = now,
                           });
    }

    Relay::NetworkObjectId GetObjectId(Entity source) const {
        const auto* id = Find<BattleObjectId>(source);
        return id ? id->Value : Relay::NetworkObjectId::Empty;
    }

    int GetTeamId(Entity source) const {
        const auto* team = Find<TeamParameters>(source);
        return team ? team->TeamId : 0;
    }

    Query<Entity, HealthChangeRequestElement, Disabled<HealthChangeRequest>> units{*this};
};

// Applies the released change. A fixed share of all damage passes the shield, and so does what the shield cannot hold.
class HealthUpdateSystem final : public System {
    void OnUpdate() override {
        for (auto [unit, change, health, maxHealth] : units) {
            // Switching the request off leaves its values in place, so the change can still be
            // read below.
            SetEnabled<HealthChangeRequest>(unit, false);
            health.Write().Value = HealthUtils::IsHeal(change)
                                       ? HealthUtils::GetNewHealth(change, health->Value, maxHealth)
                                       : Clamp(health->Value - PassShield(unit, change), 0.0f, maxHealth.Value);
        }
    }

    // Returns the damage that is left for health.
    float PassShield(Entity unit, const HealthChangeRequest& damage) {
        const float passthrough =
            Singleton<Rules::BattleConfigRegistry>().GetSingleton().EnergyShieldConfigs.PassthroughPercent;
        // With 100 damage, a passthrough of 0.2 and a shield of 50, 20 pass and 80 meet the
        // shield. It falls to 0 and the 30 it could not hold are added, so health loses 50. A
        // shield of 90 would keep 10, and health would lose 20.
        const float through = damage.Delta * passthrough;
        const float shielded = damage.Delta * (1 - passthrough);
        if (damage.IgnoreEnergyShield) {
            return through + shielded;
        }
        float& shield = Write<EnergyShieldParameter>(unit).Value;
        const float shieldLeft = shield - shielded;
        shield = Max(shieldLeft, 0);
        // shieldLeft is negative here, so subtracting it adds the excess to the damage.
        return shieldLeft < 0 ? through - shieldLeft : through;
    }

    Query<Entity, HealthChangeRequest, Writable<HealthParameter>, MaxHealthParameter, With<EnergyShieldParameter>>
        units{*this, Required};
};

// Keeps the number of filled segments of the health bar in step with health.
class HealthStageUpdateSystem final : public System {
    void OnUpdate() override {
        for (auto [health, maxHealth, stage] : units) {
            // Rounded up, so a unit with a little health left still shows a segment: with 4
            // segments, 1 of 100 gives 1, 51 gives 3, and only 0 gives none.
            stage.Write().Current = CeilToInt(health.Value / maxHealth.Value * static_cast<float>(stage->Max));
        }
    }

    Query<HealthParameter, MaxHealthParameter, Writable<HealthStageParameter>, Changed<HealthParameter>> units{*this};
};

} // namespace

void AddHealthSystems(SystemRegistry& systems) {
    using Group = Systems::ActionFixedStepSystemGroup;
    systems.Add<HealthChangeBufferUpdateSystem>().In<Group>();
    // Being later in the same group, it applies a change in the very step that released it.
    systems.Add<HealthUpdateSystem>().In<Group>().After<HealthChangeBufferUpdateSystem>();
}

// Apart from AddHealthSystems, so that the stage can be registered without the systems that change
// health.
void AddHealthStageUpdateSystem(SystemRegistry& systems) {
    systems.Add<HealthStageUpdateSystem>();
}

} // namespace Orvane::Battle
