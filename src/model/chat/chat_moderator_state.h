#pragma once

#include "core/store/event_source.h"

namespace Orvane::Model {

// Whether the signed-in player may moderate the chat. It has no events: it is only ever replaced whole.
struct ChatModeratorState final : IMutableState {
    bool IsCurrentUserModerator = false;
};

} // namespace Orvane::Model
