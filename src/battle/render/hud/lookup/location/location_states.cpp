/*
 * Looks up a stored leaderboard rank and puts the two maze states into the store.
 */
#include "battle/render/hud/lookup/location/location_states.h"

#include "core/store/store.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

std::optional<int> LeaderboardStateUtil::FindRank(const LeaderboardsState* state, const Core::UserId& userId,
                                                  Core::ClassId classId) {
    if (!state) {
        return std::nullopt;
    }
    // There are two ways to have no rank: the pair has no entry, or its entry is an empty
    // optional. Both come out as nullopt, while a stored -1 is returned as it is, so callers must
    // tell it from a real rank.
    const std::optional<int>* rank = state->UserClassToRank.Find(LeaderboardsState::Key{userId, classId});
    return rank ? *rank : std::nullopt;
}

void MazeBattleRenderActivator::Activate() {
    store->Dispatch(InitializeState::Of<MazeFloorTimerState>());
    store->Dispatch(InitializeState::Of<MazeFloorCurrentStageState>());
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::KillsToSpawnOpponentsProgressLookupAuthoring)
ORVANE_DESCRIBE_HERE(Orvane::Battle::MazeFloorTimerLookupAuthoring)
ORVANE_DESCRIBE_HERE(Orvane::Battle::MazeFloorStageLookupAuthoring)
ORVANE_DESCRIBE_HERE(Orvane::Battle::LocationModifierEffectsLookupAuthoring)
