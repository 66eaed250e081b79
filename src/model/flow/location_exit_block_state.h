#pragma once

#include <string>

#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::Model {

// Why the player may not leave the location.
struct LocationExitBlockState final : IMutableState {
    bool IsBlocked() const { return BlockMessages.Count() > 0; }
    // That of the oldest block; empty when there is none.
    std::string GetMessage() const { return IsBlocked() ? BlockMessages.begin()->second : std::string(); }

    // By the id of the block.
    OrderedMap<std::string, std::string> BlockMessages;
    std::uint64_t BlockedAttempts = 0;
};

struct LocationExitBlockMessageAddedEvent : EventSource<LocationExitBlockState> {
    void ApplyTo(LocationExitBlockState& state) const { state.BlockMessages.Set(Id, Message); }

    std::string Id;
    std::string Message;
};

struct LocationExitBlockMessageRemovedEvent : EventSource<LocationExitBlockState> {
    void ApplyTo(LocationExitBlockState& state) const { state.BlockMessages.Remove(Id); }

    std::string Id;
};

struct LocationExitBlockedAttemptsIncreasedEvent : EventSource<LocationExitBlockState> {
    void ApplyTo(LocationExitBlockState& state) const { ++state.BlockedAttempts; }
};

} // namespace Orvane::Model
