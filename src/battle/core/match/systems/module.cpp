/*
 * Keeps a count of the players in the match, scales the health of this side's non-player units to
 * that count, and registers the codecs and receivers of the match state. PlayerCounterSystem owns
 * the PlayersCounter singleton, and a change of it is what sets
 * UpdateUnitHealthByPlayerCounterSystem to work. The multiplier comes from the kind of the current
 * location, and the gain in health goes out as heal requests instead of direct writes.
 * RegisterMatchTypes ties it together: codecs first, then the systems.
 */
#include "battle/core/match/systems/module.h"

#include "battle/core/life/health_utils.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/match/activity_points.h"
#include "battle/core/match/match_template.h"
#include "battle/core/match/players_counter.h"
#include "battle/core/match/stage_switch_state.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/receive_system.h"
#include "battle/core/spawning/spawn_request.h"
#include "battle/core/traps/trap_tag.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/core/world/location_parameters.h"
#include "battle/core/world/systems/declarations.h"
#include "relay/codecs/record_codec.h"
#include "rules/battle/location_kind_utils.h"
#include "rules/units/unit_config_registry.h"

namespace Orvane::Battle {
namespace {

// Writes the counter only when a number has changed, since others wake on that.
class PlayerCounterSystem final : public System {
    // OnUpdate compares against the singleton from its first run, so the entity has to exist by
    // then. It starts from a default counter.
    void OnCreate() override { CreateEntityWith(PlayersCounter{}); }

    void OnUpdate() override {
        // Standing players are a subset of the counted ones. With three players, one still
        // carrying a SpawnRequest and another knocked down, players gives 2 and standing gives 1.
        const PlayersCounter counted{players.Count(), standing.Count()};
        if (counted != Singleton<PlayersCounter>()) {
            WriteSingleton<PlayersCounter>() = counted;
        }
    }

    Query<With<Player, UnitTag>, Without<Core::AllyId, SpawnRequest>> players{*this};
    Query<With<Player, UnitTag>, Without<Core::AllyId, SpawnRequest, KnockdownTag, DeadTag>> standing{*this};
};

// Always scales from the configured health, so that changes never compound. Health is given, but never taken.
class UpdateUnitHealthByPlayerCounterSystem final : public System {
    // OnUpdate reads the LocationParameters singleton with no check of its own, so the system
    // requires it up front.
    void OnCreate() override { Require<LocationParameters>(); }

    void OnUpdate() override {
        if (changedCounter.IsEmpty()) {
            return;
        }
        const auto& kind = Singleton<Rules::LocationKindRegistry>().Get(Singleton<LocationParameters>().LocationKindId);
        if (!Rules::LocationKindUtils::ContainsHealthMultipliers(kind)) {
            // Without multipliers there is nothing to scale here, so the system turns itself off
            // instead of asking again at each change of the counter.
            SwitchOff();
            return;
        }
        // With no players there is no multiplier to look up, and the units keep the maximum they
        // were last given.
        if (const int playerCount = Singleton<PlayersCounter>().Count; playerCount != 0) {
            Scale(Rules::LocationKindUtils::FindHealthMultiplier(kind, playerCount));
        }
    }

    void Scale(float multiplier) {
        for (auto [unit, unitId, health, maxHealth] : ownUnits) {
            const Rules::UnitEntry* entry = Singleton<Rules::UnitConfigRegistry>().TryGet(unitId);
            // A unit whose id has no entry in the registry has no configured health to scale from
            // and is left as it is.
            if (!entry) {
                continue;
            }
            const float scaled = HealthUtils::GetMaxHealth(*entry, multiplier);
            // Keeps the share of health the unit had, so the old maximum must be read before the
            // writes below. At 50 of 100 with a new maximum of 150, wanted is 150 * 0.5 = 75 and a
            // heal of 25 is requested. At 75 of 150 with a new maximum of 100, wanted is 50 and no
            // request is made.
            const float wanted = scaled * (health.Value / maxHealth->Value);
            maxHealth.Write().Value = scaled;
            maxHealth.Write().BaseValue = scaled;
            if (health.Value < wanted) {
                HealthUtils::CreateHealRequest(Commands(Sync::EndOfSimulation), healArchetype, unit,
                                               wanted - health.Value, unit, true, HealthChangeType::Heal);
            }
        }
    }

    const Ecs::Archetype healArchetype = HealthUtils::CreateHealArchetype();
    Query<With<PlayersCounter>, Changed<PlayersCounter>> changedCounter{*this, Required};
    Query<With<UnitTag, MaxHealthParameter, HealthParameter>, Without<TrapTag, Player, DeadTag>> living{*this,
                                                                                                        Required};
    // Players and traps are never scaled, and With<Self> limits the writes to units that are
    // computed here.
    Query<Entity, Core::UnitId, HealthParameter, Writable<MaxHealthParameter>, With<Self>, Without<Player, TrapTag>>
        ownUnits{*this};
};

// The id is attached with Add, so the counter entity need not be created with a BattleObjectId.
class ReceiveBattleObjectIdSystem final : public ReceiveSystem<BattleObjectId> {
public:
    ReceiveBattleObjectIdSystem() : ReceiveSystem(ActivityPointsTemplate::ObjectId) {}

private:
    void Set(CommandBuffer& commands, Entity counter, const BattleObjectId& id) override { commands.Add(counter, id); }
};

using FixedArray4UlongCodec = Relay::RecordCodec<FixedArray4Ulong, &FixedArray4Ulong::Storage>;
using StageSwitchStateCodec = Relay::RecordCodec<StageSwitchState, Relay::SentAs<std::uint8_t>(&StageSwitchState::Step),
                                                 &StageSwitchState::TargetLocationId, &StageSwitchState::SecondsLeft,
                                                 &StageSwitchState::PlayerCount, &StageSwitchState::PlayerVotes>;
using SwitchStageNetworkEventCodec = Relay::RecordCodec<SwitchStageNetworkEvent>;
using SwitchStageToNextNetworkEventCodec = Relay::RecordCodec<SwitchStageToNextNetworkEvent>;
using ActivityPointsProgressCodec = Relay::RecordCodec<ActivityPointsProgress>;

} // namespace

void RegisterMatchTypes(Module&) {
    // StageSwitchStep is two bytes wide in memory but is sent as one. Its largest value is 32, so
    // it fits; a new step above 255 would not.
    Relay::RegisterCodecs<FixedArray4UlongCodec, StageSwitchStateCodec, SwitchStageNetworkEventCodec,
                          SwitchStageToNextNetworkEventCodec, ActivityPointsProgressCodec>();

    SystemRegistry& systems = BattleSystems();
    // Counting comes before the spawn group, so a player spawned by that group enters the count in
    // the next frame at the earliest.
    systems.Add<PlayerCounterSystem>().In<InitializationGroup>().Before<Systems::SpawnSystemGroup>();
    systems.Add<UpdateUnitHealthByPlayerCounterSystem>();
    systems.Add<ReceiveBattleObjectIdSystem>();
    systems.Add<ReceiveComponentSystem<ActivityPointsProgress>>(ActivityPointsTemplate::Points)
        .Named("ReceiveActivityPointsProgressSystem");
}

} // namespace Orvane::Battle
