#pragma once

#include <string>

#include "core/ids/ids.h"
#include "core/ids/user_id.h"
#include "platform/base/collections/ordered_map.h"
#include "state/classes/player_class_state.h"
#include "state/maze/maze_progress_state.h"
#include "state/player/player_state.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::Tooltips {

// The card of another player: who they are, their classes with their places on the leaderboards, and how deep into
// the maze they have come. Where it was opened from goes with it.
struct PlayerTooltipData final : UI::ITooltipData {
    Core::UserId UserId;
    Ref<State::PlayerState> PlayerState;
    Ref<State::PlayerClassState> PlayerClassState;
    Ref<State::MazeProgressState> MazeProgressState; // may be missing
    OrderedMap<Core::ClassId, int> LeaderboardRanks;
    std::string Source;
};

} // namespace Orvane::Client::Tooltips
