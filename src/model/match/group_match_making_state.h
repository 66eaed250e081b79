/*
 * Keeps the stage of a group search and its searcher count in one store state. Two events change
 * it, each overwriting one field and leaving the other as it was.
 */
#pragma once

#include <cstdint>

#include "core/store/event_source.h"
#include "platform/base/types/fields.h"

namespace Orvane::Model {

enum class PartyFindStageType { None, Searching, Complete, Failed };
// Names the enumerators a second time, so a new stage belongs in both lists.
ORVANE_ENUM(PartyFindStageType, None, Searching, Complete, Failed)

// Where the running group search is, and how many players are searching.
struct GroupMatchMakingState final : IMutableState {
    PartyFindStageType Stage = PartyFindStageType::None;
    std::uint32_t ActiveSearchers = 0;
};

struct GroupMatchMakingStageChangedEvent : EventSource<GroupMatchMakingState> {
    PartyFindStageType Stage = PartyFindStageType::None;

    // A count of 4 is still 4 after the stage turns to Failed.
    void ApplyTo(GroupMatchMakingState& state) const { state.Stage = Stage; }
};

struct GroupMatchMakingActiveSearchersCountChangedEvent : EventSource<GroupMatchMakingState> {
    std::uint32_t ActiveSearchers = 0;

    void ApplyTo(GroupMatchMakingState& state) const { state.ActiveSearchers = ActiveSearchers; }
};

} // namespace Orvane::Model
