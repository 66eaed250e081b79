/*
 * Copies the units that the query matches into a reused vector and sorts the copy by network id,
 * so that the storage order of entities does not reach the callers.
 */
#include "battle/core/effects/effect_target_units.h"

#include "battle/core/replication/replica.h"
#include "platform/base/collections/sort.h"

namespace Orvane::Battle {

std::span<const EffectTargetUnit> EffectTargetUnits::Snapshot() {
    units.clear();
    for (auto [unit, transform, team, mode, blocker] : query) {
        const auto* id = entities.Find<BattleObjectId>(unit);
        units.push_back({unit, transform.Position, transform.Scale, team, mode.IsActive, blocker.Mask != 0,
                         id ? id->Value : Relay::NetworkObjectId::Empty});
    }
    // Units without a BattleObjectId share the Empty id, and the stable sort keeps them in query
    // order.
    StableSortBy(units, [](const EffectTargetUnit& unit) {
        return std::tuple(unit.ObjectId.MemberId(), unit.ObjectId.ConnectionId(), unit.ObjectId.Id());
    });
    return units;
}

} // namespace Orvane::Battle
