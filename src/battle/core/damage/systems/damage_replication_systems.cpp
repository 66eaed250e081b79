/*
 * Carries hits between the members of a battle: what was computed here goes out as an event, and
 * an event that comes in becomes a request that already has its result. Inside the damage group
 * the sender reads requests once their results are settled, and it leaves out those tagged as
 * received, so that a hit is not passed on again. The registration at the end also sets up the
 * replication of the aggro state and the level.
 */
#include "battle/core/ai/unit_aggro_state.h"
#include "battle/core/damage/damage_network_event.h"
#include "battle/core/damage/damage_utils.h"
#include "battle/core/damage/systems/declarations.h"
#include "battle/core/damage/systems/registration.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/replication/receive_changes_system.h"
#include "battle/core/replication/send_system.h"
#include "core/network/send_event.h"

namespace Orvane::Battle {
namespace {

// A hit is computed once, by the member that made it. The others get the result, whatever its value.
class SendDamageNetworkEventSystem final : public System {
    void OnCreate() override { Require<NetworkClientComponent>(); }

    void OnUpdate() override {
        for (auto [hit, result, info] : hits) {
            // An Entity means something in this world only, so both ends travel as their
            // BattleObjectId. A hit with an end that has no such id is not sent.
            const auto* target = Find<BattleObjectId>(hit.Target);
            const auto* source = Find<BattleObjectId>(hit.Source);
            if (!target || !source) {
                continue;
            }
            const DamageNetworkEvent event{
                .Target = target->Value,
                .Source = source->Value,
                .Value = result.Value,
                .DamageRaw = hit.DamageRaw,
                .DamagePure = hit.DamagePure,
                .DamageType = result.HealthChangeType,
                .TickCount = hit.TickCount,
                .Duration = hit.Duration,
                .InterruptAction = hit.InterruptAction,
                .CustomIndicatorId = hit.CustomIndicatorId,
                .SkillId = info.SkillId,
                .BlockedByArmourDamage = result.BlockedByArmourDamage,
                .IgnoreEnergyShield = hit.IgnoreEnergyShield,
            };
            Core::SendEvent(*Singleton<NetworkClientComponent>().Value, event.Target, event);
        }
    }

    Query<DamageRequest, DamageResultData, DamageInfo, Without<ReceivedDamageRequestTag, DamageRequestAbortedTag>> hits{
        *this};
};

class ReceiveDamageNetworkEventSystem final : public ReceiveSystem<DamageNetworkEvent> {
    // The most that a weapon can ask for.
    static constexpr int MaxTickCount = std::numeric_limits<std::int8_t>::max();

    // An event is taken whole or dropped. A Value or Duration that is not finite would spread into
    // every health change made from it, and the tick count is bounded because QueueTicks appends
    // one change for each tick: 127 passes, 128 does not.
    void Set(CommandBuffer& commands, Entity, const DamageNetworkEvent& event) override {
        const bool isSound =
            std::isfinite(event.Value) && std::isfinite(event.Duration) && event.TickCount <= MaxTickCount;
        const Entity target = FindEntityById(event.Target);
        const Entity source = FindEntityById(event.Source);
        if (isSound && !target.IsNull() && !source.IsNull()) {
            DamageUtils::CreateReceivedDamageRequest(commands, DamageUtils::DamageComponents(), event, target, source);
        }
    }
};

} // namespace

void AddDamageReplicationSystems(SystemRegistry& systems) {
    // DamageCompleteSystem is last in the group too, so Before settles which of the two comes
    // first.
    systems.Add<SendDamageNetworkEventSystem>()
        .In<Systems::DamageGroup>()
        .Last()
        .Before<Systems::DamageCompleteSystem>();
    // Not placed in the damage group, which requires a request to exist: an event must be taken in
    // when there is none yet.
    systems.Add<ReceiveDamageNetworkEventSystem>();

    systems.Add<SendStructureSystem<UnitAggroState>>(UnitBaseFields::UnitAggroState)
        .Named("SendUnitAggroStateSystem")
        .In<SimulationGroup>();
    systems.Add<ReceiveComponentSystem<UnitAggroState>>(UnitBaseFields::UnitAggroState)
        .Named("ReceiveUnitAggroStateSystem");

    // The two conversions must stay each other's inverse, as the level travels as a 64-bit number
    // and is narrowed to int on arrival.
    const auto toNumber = [](const LevelParameter& level) { return level.Value; };
    const auto fromNumber = [](std::int64_t number) { return LevelParameter{static_cast<int>(number)}; };
    systems.Add<SendLongSystem<LevelParameter>>(UnitBaseFields::Level, toNumber).Named("SendLevelSystem");
    systems.Add<ReceiveChangesSystem<LevelParameter, std::int64_t>>(UnitBaseFields::Level, fromNumber)
        .Named("ReceiveLevelSystem");
}

} // namespace Orvane::Battle
