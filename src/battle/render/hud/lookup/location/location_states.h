/*
 * Holds the location data that the HUD reads, in two forms. Lookup structs carry battle data with
 * a revision, and a state class around each keeps a copy that Update replaces only when the
 * revisions differ; its accessors read that copy. An authoring class pairs each lookup with its
 * state. Leaderboard ranks work differently: they sit in a map that events change, with a service
 * interface to request them and a helper to read them.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "battle/core/maze/maze_components.h"
#include "battle/core/spawning/kills_to_spawn_progress.h"
#include "battle/render/hud/lookup/lookup_state.h"
#include "battle/render/hud/lookup/state_lookup_authoring.h"
#include "core/container/activator.h"
#include "core/ids/ids.h"
#include "core/ids/user_id.h"
#include "platform/base/async/task.h"
#include "platform/base/collections/fixed_list.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Battle {

// Whoever changes a field must also change Revision, or the state's Update sees equal revisions
// and keeps its old copy.
struct KillsToSpawnOpponentsProgressLookup {
    bool IsActive = false;
    KillsToSpawnOpponentsProgress Progress;
    std::int64_t Revision = 0;
    // Assigns a fresh value, so fields added later are cleared too, and Revision returns to 0.
    void Reset() { *this = {}; }
};

// How many opponents are left to kill before more come; inactive in a location without it.
class KillsToSpawnOpponentsProgressState final : public LookupState<KillsToSpawnOpponentsProgressLookup> {
public:
    // False after a cleared lookup is copied in, and Progress is then just the default value.
    bool IsActive() const { return lookupCache.IsActive; }
    KillsToSpawnOpponentsProgress Progress() const { return lookupCache.Progress; }
};

// Unlike the other lookups here, this one clears field by field, so a new field survives Reset
// unless it is added there.
struct MazeFloorTimerLookup {
    MazeFloorStartTime StartTime;
    MazeFloorPauseDuration TotalPauseDuration;
    MazeFloorPenaltyDuration PenaltyDuration;
    MazeFloorTimerPause Pause;
    MazeFloorResurrectionsCount ResurrectionsCount;
    std::int64_t Revision = 0;

    // The pause and the resurrections are kept from the last floor.
    void Reset() {
        StartTime = {};
        TotalPauseDuration = {};
        PenaltyDuration = {};
        // A state whose copy holds revision 5 sees 0 as different and takes the cleared values;
        // one already at 0 would not copy.
        Revision = 0;
    }
};

class MazeFloorTimerState final : public LookupState<MazeFloorTimerLookup> {
public:
    float StartTime() const { return lookupCache.StartTime.Value; }
    float TotalPauseDuration() const { return lookupCache.TotalPauseDuration.Value; }
    float PenaltyDuration() const { return lookupCache.PenaltyDuration.Value; }
    int ResurrectionsCount() const { return lookupCache.ResurrectionsCount.Value; }
    // Zero doubles as the mark for no start, so a start time must be nonzero to count.
    bool IsStarted() const { return StartTime() != 0; }
    bool IsPaused() const { return lookupCache.Pause.IsPaused(); }
    // Refers into the cached copy, so its contents change when Update next takes a new lookup;
    // copy it to keep a value.
    const MazeFloorTimerPause& CurrentPause() const { return lookupCache.Pause; }
};

struct MazeFloorStageLookup {
    MazeFloorStage Stage;
    int CompletedArenasCount = 0;
    std::int64_t Revision = 0;
    void Reset() { *this = {}; }
};

class MazeFloorCurrentStageState final : public LookupState<MazeFloorStageLookup> {
public:
    int Index() const { return lookupCache.Stage.Index; }
    int TotalArenasCount() const { return lookupCache.Stage.ArenasCount; }
    int CompletedArenasCount() const { return lookupCache.CompletedArenasCount; }
    // With 3 arenas, 2 completed gives false and 3 gives true. A total of 0 counts as completed,
    // so check the total where an unfilled stage matters.
    bool IsCompleted() const { return CompletedArenasCount() >= TotalArenasCount(); }
};

using LocationModifierIdList = FixedList<Core::LocationModifierId, 31>;

struct LocationModifierEffectsLookup {
    LocationModifierIdList LocationModifierIds;
    std::int64_t Revision = 0;
    void Reset() { *this = {}; }
};

class LocationModifierEffectsState final : public LookupState<LocationModifierEffectsLookup> {
public:
    // Returns the list by value, so a caller's list stays as it was when the state is refreshed.
    LocationModifierIdList LocationModifierIds() const { return lookupCache.LocationModifierIds; }
};

// The body is empty because the base template does the work; the class only fixes which lookup
// feeds which state.
class KillsToSpawnOpponentsProgressLookupAuthoring final
    : public StateLookupAuthoring<KillsToSpawnOpponentsProgressLookup, KillsToSpawnOpponentsProgressState> {};
class MazeFloorTimerLookupAuthoring final : public StateLookupAuthoring<MazeFloorTimerLookup, MazeFloorTimerState> {};
class MazeFloorStageLookupAuthoring final
    : public StateLookupAuthoring<MazeFloorStageLookup, MazeFloorCurrentStageState> {};
class LocationModifierEffectsLookupAuthoring final
    : public StateLookupAuthoring<LocationModifierEffectsLookup, LocationModifierEffectsState> {};

// The leaderboard ranks of players' classes that unit widgets show, by user and class. -1 while being asked for.
struct LeaderboardsState final : IMutableState {
    // Both parts take part in the comparison, so one user has a separate rank for each class.
    struct Key {
        Core::UserId UserId;
        Core::ClassId ClassId;

        bool operator==(const Key&) const = default;
    };

    // FindRank treats an entry with an empty optional like a missing one.
    OrderedMap<Key, std::optional<int>> UserClassToRank;
};

struct LeaderboardAddInfoEvent : EventSource<LeaderboardsState> {
    Core::UserId UserId;
    Core::ClassId ClassId;
    int Rank = 0;

    // Rank is a plain int, so an entry written here is never empty, even when the number is -1.
    void ApplyTo(LeaderboardsState& state) const { state.UserClassToRank.Set({UserId, ClassId}, Rank); }
};

// Drops the entries for all users at once, pending -1 marks included, so each pair then reads as
// never asked for.
struct LeaderboardCleanEvent : EventSource<LeaderboardsState> {
    void ApplyTo(LeaderboardsState& state) const { state.UserClassToRank.Clear(); }
};

// Fills LeaderboardsState from the ratings backend.
class ILeaderboardsStateService : public virtual Object {
public:
    virtual Task<> RequestUsersRank(Core::UserId userId, Core::ClassId classId, bool forceUpdate) = 0;
    // One user with several classes. The arguments come by value, so an implementation that waits
    // keeps its own copies.
    virtual Task<> RequestUsersRanks(Core::UserId userId, std::vector<Core::ClassId> classIds) = 0;
};

namespace LeaderboardStateUtil {

// Empty when nobody asked for the pair, or without a state.
std::optional<int> FindRank(const LeaderboardsState* state, const Core::UserId& userId, Core::ClassId classId);

} // namespace LeaderboardStateUtil

// Puts the two maze states into the store at start-up.
class MazeBattleRenderActivator final : public IUpdateDependencyActivator {
public:
    explicit MazeBattleRenderActivator(Ref<IStore> store) : store(std::move(store)) {}

    // Dispatches one InitializeState for each maze state; the other states in this header are not
    // set up here.
    void Activate() override;

private:
    Ref<IStore> store;
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::KillsToSpawnOpponentsProgressLookupAuthoring)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::MazeFloorTimerLookupAuthoring)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::MazeFloorStageLookupAuthoring)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::LocationModifierEffectsLookupAuthoring)
