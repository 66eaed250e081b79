#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::State {

// The experience gathered toward each class's next level and next rank.
struct PlayerClassProgressState final : IStoredState {
    OrderedMap<Core::ClassId, int> ClassLevelExperiences;
    OrderedMap<Core::ClassId, int> ClassRankExperiences;

    ORVANE_FIELDS(ClassLevelExperiences, ClassRankExperiences)
};

// In both events the delta is negative when a step up used experience up. The total gained is for the backend.
struct PlayerClassRankExperienceChangedEvent : StoredEventSource<PlayerClassProgressState> {
    Core::ClassId ClassId;
    int ExperienceDelta = 0;
    int TotalAddedExperience = 0;

    ORVANE_FIELDS(ClassId, ExperienceDelta, TotalAddedExperience)

    void ApplyTo(PlayerClassProgressState& state) const { state.ClassRankExperiences[ClassId] += ExperienceDelta; }
};

struct PlayerClassLevelExperienceChangedEvent : StoredEventSource<PlayerClassProgressState> {
    Core::ClassId ClassId;
    int ExperienceDelta = 0;
    int TotalAddedExperience = 0;

    ORVANE_FIELDS(ClassId, ExperienceDelta, TotalAddedExperience)

    void ApplyTo(PlayerClassProgressState& state) const { state.ClassLevelExperiences[ClassId] += ExperienceDelta; }
};

} // namespace Orvane::State
