/*
 * Holds a player's battle pass progress and the events that change it, each of which writes to the
 * state in its `ApplyTo`. Level and experience come as deltas, the other values whole. A delta
 * must therefore be applied exactly once, while repeating a whole value at once does no harm. No
 * event checks a range, and only the reset touches more than one field.
 */
#pragma once

#include "core/ids/ids.h"
#include "core/numbers/mask64.h"
#include "core/store/event_source.h"

namespace Orvane::State {

struct BattlePassState final : IStoredState {
    Core::ConfigId CurrentSeasonId;
    Core::BattlePassId CurrentBattlePassId;
    bool HasPremium = false;
    int Day = 0;
    int Level = 0;
    int Experience = 0;                    // toward the next level
    // Levels 1 and 3 collected set bits 0 and 2, the value 5; 64 bits reach up to level 64.
    Core::Mask64 FreeRewardsCollectedMask; // bit 0 is level 1
    Core::Mask64 PremiumRewardsCollectedMask;

    ORVANE_FIELDS(CurrentSeasonId, CurrentBattlePassId, HasPremium, Day, Level, Experience, FreeRewardsCollectedMask,
                  PremiumRewardsCollectedMask)
};

// Only the id changes; day, level and masks stay. For a fresh start `BattlePassResetEvent` has to
// come before this one, because it clears the id too.
struct BattlePassCurrentSeasonIdChangedEvent : StoredEventSource<BattlePassState> {
    Core::ConfigId SeasonId;

    ORVANE_FIELDS(SeasonId)

    void ApplyTo(BattlePassState& state) const { state.CurrentSeasonId = SeasonId; }
};

struct BattlePassCurrentBattlePassIdChangedEvent : StoredEventSource<BattlePassState> {
    Core::BattlePassId BattlePassId;

    ORVANE_FIELDS(BattlePassId)

    void ApplyTo(BattlePassState& state) const { state.CurrentBattlePassId = BattlePassId; }
};

struct BattlePassPremiumChangedEvent : StoredEventSource<BattlePassState> {
    bool HasPremium = false;

    ORVANE_FIELDS(HasPremium)

    void ApplyTo(BattlePassState& state) const { state.HasPremium = HasPremium; }
};

struct BattlePassDayChangedEvent : StoredEventSource<BattlePassState> {
    int Day = 0;

    ORVANE_FIELDS(Day)

    void ApplyTo(BattlePassState& state) const { state.Day = Day; }
};

struct BattlePassLevelChangedEvent : StoredEventSource<BattlePassState> {
    int LevelDelta = 0;

    ORVANE_FIELDS(LevelDelta)

    void ApplyTo(BattlePassState& state) const { state.Level += LevelDelta; }
};

// Does not carry over into `Level`. If a level takes 100, a gain of 50 at level 3 with 80 needs
// two events: a `LevelDelta` of 1 and an `ExperienceDelta` of -50, which give level 4 with 30.
struct BattlePassExperienceChangedEvent : StoredEventSource<BattlePassState> {
    int ExperienceDelta = 0;

    ORVANE_FIELDS(ExperienceDelta)

    void ApplyTo(BattlePassState& state) const { state.Experience += ExperienceDelta; }
};

// Replaces the mask and does not merge: to add level 3 to a mask of 1, the event carries 5, not 4.
struct BattlePassFreeRewardsCollectedMaskChangedEvent : StoredEventSource<BattlePassState> {
    Core::Mask64 Mask;

    ORVANE_FIELDS(Mask)

    void ApplyTo(BattlePassState& state) const { state.FreeRewardsCollectedMask = Mask; }
};

struct BattlePassPremiumRewardsCollectedMaskChangedEvent : StoredEventSource<BattlePassState> {
    Core::Mask64 Mask;

    ORVANE_FIELDS(Mask)

    void ApplyTo(BattlePassState& state) const { state.PremiumRewardsCollectedMask = Mask; }
};

// Names each field of `BattlePassState`; a new field has to be added here, or its old value
// survives the reset.
struct BattlePassResetEvent : StoredEventSource<BattlePassState> {
    void ApplyTo(BattlePassState& state) const {
        state.CurrentSeasonId = {};
        state.CurrentBattlePassId = {};
        state.HasPremium = false;
        state.Day = 0;
        state.Level = 0;
        state.Experience = 0;
        state.FreeRewardsCollectedMask = {};
        state.PremiumRewardsCollectedMask = {};
    }
};

inline namespace BattlePassStateExtensions {

// Both ids must be set, and 0 counts as not set. `HasPremium` plays no part.
inline bool HasBattlePass(const BattlePassState& state) {
    return state.CurrentBattlePassId.Value != 0 && state.CurrentSeasonId.Value != 0;
}

} // namespace BattlePassStateExtensions

} // namespace Orvane::State
