/*
 * Carries a heal from its request to a health change. The multiplier systems scale HealResultData
 * in place; after them, one system sends the result to the other members and another appends it to
 * the target's health changes and closes the request. Both act only where the target is simulated
 * and alive. On the other members the event's receiver appends the finished value.
 */
#include "battle/core/healing/systems/module.h"

#include "battle/core/damage/damage_request.h"
#include "battle/core/healing/heal_network_event.h"
#include "battle/core/healing/heal_request.h"
#include "battle/core/life/destroy_tombstone.h"
#include "battle/core/life/health_utils.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/parameter_table.h"
#include "battle/core/replication/receive_system.h"
#include "relay/codecs/record_codec.h"
#include "rules/battle/battle_config_registry.h"

namespace Orvane::Battle {
namespace {

using HealNetworkEventCodec = Relay::RecordCodec<HealNetworkEvent>;

class HealGroup final : public SystemGroup {
    Query<With<HealRequest>> requests{*this, Required};
};

// A unit without a LifeCycleState counts as not alive.
bool IsUnitAlive(const EntityManager& entities, Entity unit) {
    const auto* life = entities.Find<LifeCycleState>(unit);
    return life && life->Value == LifeCycleType::Alive;
}

// A unit is healed by the member that simulates it, and by nobody else.
bool IsHealedHere(const EntityManager& entities, Entity unit) {
    return entities.Has<Self>(unit) && IsUnitAlive(entities, unit);
}

class CriticalHealMultiplierSystem final : public System {
    void OnUpdate() override {
        for (auto [heal, result] : heals) {
            // The healer's parameter decides whether a critical heal is scaled at all: without it,
            // the configured multiplier is not applied either.
            if (const auto* additional = Find<CriticalDamageAdditionalMultiplierParameter>(heal.Source)) {
                const float multiplier =
                    Singleton<Rules::BattleConfigRegistry>().GetSingleton().DamageParameters.CriticalDamageMultiplier;
                // Both terms use the value from before the write, so the result is value *
                // (multiplier + additional). A heal of 100 with a multiplier of 1.5 and an
                // additional 0.25 becomes 25 + 150 = 175.
                result.Write().Value = additional->Value * result->Value + result->Value * multiplier;
            }
        }
    }

    Query<HealRequest, Writable<HealResultData>, With<CritTag>> heals{*this, Required};
};

class IncomingHealMultiplierSystem final : public System {
    void OnUpdate() override {
        for (auto [heal, result] : heals) {
            if (const auto* multiplier = Find<IncomingHealMultiplierParameter>(heal.Target)) {
                // The lower bound of 0 keeps a negative multiplier from turning a heal into a
                // loss: 100 at -0.2 gives 0, not -20. A target without the parameter is healed by
                // the unchanged value.
                result.Write().Value *= Max(multiplier->Value, 0);
            }
        }
    }

    Query<HealRequest, Writable<HealResultData>> heals{*this};
};

// Multiplies what a skill heals by one of the healer's parameters.
class SkillHealMultiplierSystem final : public System {
public:
    // One class serves two registrations: the key picks the parameter at run time, and the filter
    // can narrow the heals further.
    explicit SkillHealMultiplierSystem(ParameterKey parameter, const QueryFilter& only = {})
        : parameter(parameter), heals(*this, Required, only) {}

private:
    void OnUpdate() override {
        for (auto [heal, result] : heals) {
            // Read from the healer, whereas the incoming multiplier is read from the target. If
            // the healer lacks the parameter, the heal stays as it is.
            const ParameterReflection* multiplier = Find(heal.Source, parameter);
            if (multiplier && HealthUtils::IsSkill(heal)) {
                result.Write().Value *= Max(multiplier->Value, 0);
            }
        }
    }

    ParameterKey parameter;
    Query<HealRequest, Writable<HealResultData>> heals;
};

class CompleteHealRequestSystem final : public System {
    void OnUpdate() override {
        // The commands are played back at the end of the simulation, so the request stays enabled
        // for the rest of the group's update and the send system sees it, whichever of the two
        // runs first.
        CommandBuffer& commands = Commands(Sync::EndOfSimulation);
        for (auto [request, heal, result] : heals) {
            // Closed whether or not the heal is applied below, so a heal for a dead target or one
            // simulated elsewhere is not handled again.
            commands.SetEnabled<HealRequest>(request, false);
            commands.Add<DestroyTombstone>(request);
            // The change refers to its source, so a heal whose healer no longer exists is dropped.
            if (IsHealedHere(*this, heal.Target) && Exists(heal.Source)) {
                const HealthChangeRequestElement change{.Delta = result.Value,
                                                        .HealthChangeType = heal.HealthChangeType,
                                                        .InterruptAction = heal.InterruptAction,
                                                        .Source = heal.Source};
                // Appended, not set, so that several heals of one unit in the same update all
                // count.
                commands.Append(heal.Target, change);
            }
        }
    }

    Query<Entity, HealRequest, HealResultData> heals{*this};
};

class SendHealRequestNetworkEventSystem final : public System {
    void OnCreate() override { Require<NetworkClientComponent>(); }

    void OnUpdate() override {
        for (auto [heal, result] : heals) {
            // The same test of the target as in CompleteHealRequestSystem, so the member that
            // applies a heal is the one that sends it. The event names the healer by its network
            // object, so a heal from a source without Replica is not sent.
            if (IsHealedHere(*this, heal.Target) && Has<Replica>(heal.Source)) {
                const HealNetworkEvent event{ObjectIdOf(*this, heal.Source), result.Value, heal.HealthChangeType,
                                             heal.InterruptAction};
                SendNetworkEvent(*this, heal.Target, event);
            }
        }
    }

    Query<HealRequest, HealResultData> heals{*this};
};

class ReceiveHealRequestNetworkEventSystem final : public ReceiveSystem<HealNetworkEvent> {
    void Set(CommandBuffer& commands, Entity target, const HealNetworkEvent& event) override {
        const Entity source = FindEntityById(event.Source);
        // Drops a heal whose source is not known here, whose value is NaN or infinite, or whose
        // target has no list of health changes to append to. A NaN would carry over into any sum
        // made with it.
        if (source.IsNull() || !std::isfinite(event.Value) || !Has<HealthChangeRequestElement>(target)) {
            return;
        }
        // The heal of a resurrection may arrive before the news that the unit is up again.
        if (IsUnitAlive(*this, target) || event.HealthChangeType == HealthChangeType::ResurrectHeal) {
            // The value already holds the sender's multipliers. It goes straight to the health
            // changes and not through a HealRequest, which would multiply it again.
            const HealthChangeRequestElement change{.Delta = event.Value,
                                                    .HealthChangeType = event.HealthChangeType,
                                                    .InterruptAction = event.InterruptAction,
                                                    .Source = source};
            commands.Append(target, change);
        }
    }
};

} // namespace

void RegisterHealingTypes(Module&) {
    Relay::RegisterCodecs<HealNetworkEventCodec>();

    // The multiplier systems get no order among themselves: each one only scales the value, so
    // their order matters for rounding alone.
    SystemRegistry& systems = BattleSystems();
    systems.Add<HealGroup>();
    systems.Add<CriticalHealMultiplierSystem>().In<HealGroup>();
    systems.Add<IncomingHealMultiplierSystem>().In<HealGroup>();
    // The filter keeps the healer's outgoing multiplier away from the fixed life gain on a hit.
    systems
        .Add<SkillHealMultiplierSystem>(ParameterKey::Of<OutgoingHealMultiplierParameter>(),
                                        QueryFilter().Without(Ecs::ComponentType::Of<HealOnHitTag>()))
        .Named("OutgoingHealMultiplierSystem")
        .In<HealGroup>();
    systems.Add<SkillHealMultiplierSystem>(ParameterKey::Of<SkillPowerMultiplierParameter>())
        .Named("SkillPowerMultiplierHealSystem")
        .In<HealGroup>();
    // Last puts both systems after the multipliers, so the value sent is the finished one that is
    // also applied.
    systems.Add<SendHealRequestNetworkEventSystem>().In<HealGroup>().Last();
    systems.Add<CompleteHealRequestSystem>().In<HealGroup>().Last();
    // Stays outside the group, since a received heal never becomes a HealRequest.
    systems.Add<ReceiveHealRequestNetworkEventSystem>();
}

} // namespace Orvane::Battle
