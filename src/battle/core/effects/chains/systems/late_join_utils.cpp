/*
 * Moves a received chain forward to the point that its sender's has reached. The entry's mode
 * decides: Recreate plays it from the start, Rewind skips the OnCreate pass, and any other mode
 * keeps that pass but dates it back. Both of the latter also shorten the lifetime.
 */
#include "battle/core/effects/chains/systems/late_join_utils.h"

#include "battle/core/effects/chains/chain_components.h"
#include "battle/core/effects/chains/chain_state.h"
#include "battle/core/effects/effect_source.h"

namespace Orvane::Battle::EffectChainLateJoinUtils {

void ApplyLateJoinLogic(CommandBuffer& commands, Entity chain, const Rules::EffectChainEntry& entry, float age) {
    // The negated test also returns for an age that is not a number.
    if (!(age > 0) || entry.LateJoinMode == Rules::EffectChainLateJoinMode::Recreate) {
        return;
    }
    FastForwardLifetime(commands, chain, entry, age);
    if (entry.LateJoinMode == Rules::EffectChainLateJoinMode::Rewind) {
        commands.Add<SkipOnCreateEffectsTag>(chain);
    } else {
        commands.Add(chain, Age{age});
    }
}

// With 5 ticks of 2 seconds, a duration of 10 and an age of 5, two ticks have passed: 3 are left,
// the next comes in 1 second, and TimeLeft is 5. TimeLeft falls below 0 once the age exceeds the
// duration.
void FastForwardLifetime(CommandBuffer& commands, Entity chain, const Rules::EffectChainEntry& entry, float age) {
    EffectLifeTime life{.TickLeft = entry.TickCount,
                        .TickPeriod = entry.TickPeriod,
                        .Duration = entry.Duration,
                        .TimeLeft = entry.Duration - age,
                        .TickTimeLeft = entry.TickPeriod};
    // Without a period there is nothing to divide by, and the tick count stays whole.
    if (entry.TickPeriod > 0) {
        const int ticksPassed = FloorToInt(age / entry.TickPeriod);
        life.TickLeft = Max(0, entry.TickCount - ticksPassed);
        life.TickTimeLeft -= age - entry.TickPeriod * static_cast<float>(ticksPassed);
    }
    commands.Set(chain, life);
}

void UpdateBindingTarget(CommandBuffer& commands, Entity chain, const Rules::EffectChainEntry& entry, Entity source,
                         Entity target) {
    if (entry.BindTo == Rules::EffectChainBinding::SourceEntity) {
        commands.Add(chain, EffectChainBindTarget{source});
    } else if (entry.BindTo == Rules::EffectChainBinding::TargetEntity) {
        commands.Add(chain, EffectChainBindTarget{target});
    }
}

} // namespace Orvane::Battle::EffectChainLateJoinUtils
