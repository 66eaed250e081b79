#include "battle/core/effects/effect_target_units.h"

namespace Orvane::Battle {

std::span<const EffectTargetUnit> EffectTargetUnits::Snapshot() {
    units.clear();
    for (auto [unit, transform, team, mode, blocker] : query) {
        units.push_back({unit, transform.Position, transform.Scale, team, mode.IsActive, blocker.Mask != 0});
    }
    return units;
}

} // namespace Orvane::Battle
