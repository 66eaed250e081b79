#pragma once

#include <string>

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/time/date_time.h"

namespace Orvane::Model {

struct NpcMessage {
    // In the player's language already.
    std::string Text;
    // When it was said, so that the same words said again show again.
    DateTime Time;

    bool operator==(const NpcMessage&) const = default;
};

// The last line that each character of the location said, for the run of the client only.
struct NpcsMessageState final : IMutableState {
    OrderedMap<Core::NpcId, NpcMessage> NpcToMessageMap;
};

struct NpcMessageChangedEvent : EventSource<NpcsMessageState> {
    Core::NpcId NpcId;
    NpcMessage Message;

    void ApplyTo(NpcsMessageState& state) const { state.NpcToMessageMap.Set(NpcId, Message); }
};

struct NpcsMessageResetEvent : EventSource<NpcsMessageState> {
    void ApplyTo(NpcsMessageState& state) const { state.NpcToMessageMap.Clear(); }
};

} // namespace Orvane::Model
