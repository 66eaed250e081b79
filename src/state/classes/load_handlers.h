#pragma once

#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/meta_store/load_handler.h"

namespace Orvane::State {

// A new player starts with both states empty, and they are installed ahead of those without a handler of their own.
struct PlayerClassLoadHandler final : MetaStateLoadHandler<PlayerClassState> {};
struct PlayerClassProgressLoadHandler final : MetaStateLoadHandler<PlayerClassProgressState> {};

} // namespace Orvane::State
