/*
 * Each event carries one change, and its ApplyTo writes that change into the PlayerClassState they
 * all share. Rank and level events carry differences, so each must be applied exactly once, while
 * the current class and the premium end time are plain overwrites. Opening a class enters it in
 * both ClassRanks and ClassLevels; its skill list begins with the first skill event.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/time/date_time.h"

namespace Orvane::State {

// The classes that the player has opened. Levels and ranks count from 1.
struct PlayerClassState final : IObservableStoredState {
    Core::ClassId CurrentClassId; // 0 until the player has chosen one
    DateTime ExperiencePremiumEndTime;
    OrderedMap<Core::ClassId, int> ClassLevels;
    OrderedMap<Core::ClassId, int> ClassRanks;
    OrderedMap<Core::ClassId, std::vector<Core::SkillId>> ClassToSelectedSkills; // by skill slot

    ORVANE_FIELDS(CurrentClassId, ExperiencePremiumEndTime, ClassLevels, ClassRanks, ClassToSelectedSkills)
};

struct PlayerClassChangedEvent : StoredEventSource<PlayerClassState> {
    Core::ClassId ClassId;

    ORVANE_FIELDS(ClassId)

    void ApplyTo(PlayerClassState& state) const { state.CurrentClassId = ClassId; }
};

struct PlayerClassOpenedEvent : StoredEventSource<PlayerClassState> {
    Core::ClassId ClassId;

    ORVANE_FIELDS(ClassId)

    void ApplyTo(PlayerClassState& state) const {
        // TryAdd keeps an entry that is already there, so opening a class twice does not throw it
        // back to rank 1 and level 1.
        state.ClassRanks.TryAdd(ClassId, 1);
        state.ClassLevels.TryAdd(ClassId, 1);
    }
};

struct PlayerClassRankChangedEvent : StoredEventSource<PlayerClassState> {
    Core::ClassId ClassId;
    int LevelDelta = 0;

    ORVANE_FIELDS(ClassId, LevelDelta)

    void ApplyTo(PlayerClassState& state) const {
        // The delta counts ranks here. A class without an entry counts as rank 1, so a delta of 2
        // stores 3.
        state.ClassRanks.Set(ClassId, state.ClassRanks.GetOrDefault(ClassId, 1) + LevelDelta);
    }
};

struct PlayerClassLevelChangedEvent : StoredEventSource<PlayerClassState> {
    Core::ClassId ClassId;
    int LevelDelta = 0;

    ORVANE_FIELDS(ClassId, LevelDelta)

    void ApplyTo(PlayerClassState& state) const {
        // GetOrDefault supplies the starting level for a class without an entry; operator[] would
        // start from 0 and leave it a level short.
        state.ClassLevels.Set(ClassId, state.ClassLevels.GetOrDefault(ClassId, 1) + LevelDelta);
    }
};

// Any index past the last skill appends.
struct PlayerSelectedClassSkillChangedEvent : StoredEventSource<PlayerClassState> {
    Core::ClassId ClassId;
    int Index = 0;
    Core::SkillId SkillId;

    ORVANE_FIELDS(ClassId, Index, SkillId)

    void ApplyTo(PlayerClassState& state) const;
};

struct PlayerClassExperiencePremiumEndTimeChangedEvent : StoredEventSource<PlayerClassState> {
    DateTime EndTime;

    ORVANE_FIELDS(EndTime)

    void ApplyTo(PlayerClassState& state) const { state.ExperiencePremiumEndTime = EndTime; }
};

} // namespace Orvane::State
