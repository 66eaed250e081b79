#pragma once

#include <optional>

#include "core/store/event_source.h"
#include "model/news/system_player_message.h"

namespace Orvane::Model {

// The last system message that arrived.
struct SystemMessagesState final : IMutableState {
    std::optional<Model::SystemPlayerMessage> SystemPlayerMessage;
};

// Every one is a new revision, the same message again included.
struct SystemMessageAddedEvent : EventSource<SystemMessagesState> {
    Model::SystemPlayerMessage SystemPlayerMessage;

    void ApplyTo(SystemMessagesState& state) const { state.SystemPlayerMessage = SystemPlayerMessage; }
};

} // namespace Orvane::Model
