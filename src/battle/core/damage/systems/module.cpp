/*
 * Registers the codecs and systems of damage, and holds the first and the last step of the damage
 * group. A request is an entity that passes through the group once: it may be blocked, is worked
 * on by the modifier and on-hit systems, is sent to the others, and ends as health changes queued
 * on its target. Destruction is deferred to the end of the simulation, so later steps can still
 * meet a request that is already given up and must go by its tags.
 */
#include "battle/core/damage/systems/module.h"

#include "battle/core/ai/unit_aggro_state.h"
#include "battle/core/damage/damage_network_event.h"
#include "battle/core/damage/damage_request.h"
#include "battle/core/damage/systems/registration.h"
#include "battle/core/units/blockers.h"
#include "battle/core/world/battle_systems.h"
#include "relay/codecs/record_codec.h"

namespace Orvane::Battle {
namespace {

using DamageNetworkEventCodec = Relay::RecordCodec<DamageNetworkEvent>;
using UnitAggroStateCodec = Relay::RecordCodec<UnitAggroState>;

class DamageGroup final : public SystemGroup {
    Query<With<DamageRequest>> requests{*this, Required};
};

// A blocker shields a unit from all damage but its own.
class DamageBlockerSystem final : public System {
    void OnUpdate() override {
        for (auto [request, hit] : hits) {
            if (hit.Target != hit.Source && IsEnabled<DamageBlocker>(hit.Target)) {
                // The tag works at once, for the systems that follow in this frame. The request
                // has to be destroyed here as well, because DamageCompleteSystem leaves out
                // aborted ones.
                SetEnabled<DamageRequestAbortedTag>(request, true);
                Commands(Sync::EndOfSimulation).DestroyEntity(request);
            }
        }
    }

    Query<Entity, DamageRequest, Disabled<DamageRequestAbortedTag>, Without<ReceivedDamageRequestTag>> hits{*this};
};

// Splits the result into equal health changes, of which the first is due at once.
class DamageCompleteSystem final : public System {
    void OnUpdate() override {
        CommandBuffer& commands = Commands(Sync::EndOfSimulation);
        for (auto [request, hit, result] : hits) {
            // A hit that fails this check changes no health, but its request is still destroyed
            // below.
            if (result.Value > 0 && Has<HealthChangeRequestElement>(hit.Target) && Exists(hit.Source)) {
                QueueTicks(commands, hit, result);
            }
            commands.DestroyEntity(request);
        }
    }

    // A value of 30 with 3 ticks and a duration of 6 gives three changes of 10, due now, in 2 and
    // in 4 seconds; none falls on the end of the duration. With a tick count of 0 the loop never
    // runs, so nothing is divided by it.
    void QueueTicks(CommandBuffer& commands, const DamageRequest& hit, const DamageResultData& result) const {
        const auto tickCount = static_cast<float>(hit.TickCount);
        for (int tick = 0; tick < hit.TickCount; ++tick) {
            const HealthChangeRequestElement change{
                .Delta = result.Value / tickCount,
                .EndTickTime = ElapsedTime() + hit.Duration / tickCount * static_cast<float>(tick),
                .HealthChangeType = result.HealthChangeType,
                .InterruptAction = hit.InterruptAction,
                .IgnoreEnergyShield = hit.IgnoreEnergyShield,
                .CustomIndicatorId = hit.CustomIndicatorId,
                .Source = hit.Source,
            };
            commands.Append(hit.Target, change);
        }
    }

    Query<Entity, DamageRequest, DamageResultData, Without<DamageRequestAbortedTag>> hits{*this};
};

} // namespace

void RegisterDamageTypes(Module&) {
    Relay::RegisterCodecs<DamageNetworkEventCodec, UnitAggroStateCodec>();

    SystemRegistry& systems = BattleSystems();
    systems.Add<DamageGroup>();
    // First, so that the tag is set before any other step of the group runs its query.
    systems.Add<DamageBlockerSystem>().In<DamageGroup>().First();
    AddDamageModifierSystems(systems);
    AddOnHitSystems(systems);
    AddDamageReplicationSystems(systems);
    systems.Add<DamageCompleteSystem>().In<DamageGroup>().Last();
    AddEnergyShieldSystems(systems);
}

} // namespace Orvane::Battle
