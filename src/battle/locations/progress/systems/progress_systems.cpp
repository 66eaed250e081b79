/*
 * Counts the kills a location asks for and decides when it is complete. A reset sets the goal from
 * the rooms' spawners, a change in the player counter may lower it, and each counted death raises
 * the number killed. When the goal is met a delay starts, and when the delay has run out the
 * completion tag is enabled. The systems share one progress entity and hand over to each other
 * through its changes and through which of its two completion components are enabled. All of them
 * need IsCalculatingAllowed.
 */
#include <limits>

#include "battle/core/allies/ally_components.h"
#include "battle/core/arenas/arena_components.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/match/location_auto_balance.h"
#include "battle/core/match/players_counter.h"
#include "battle/core/match/systems/declarations.h"
#include "battle/core/replication/replica.h"
#include "battle/core/spawning/reset_location_request.h"
#include "battle/core/spawning/respawn_parameters.h"
#include "battle/core/spawning/spawn_components.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/is_calculating_allowed.h"
#include "battle/core/world/location_parameters.h"
#include "battle/locations/progress/location_progress.h"
#include "battle/locations/progress/systems/registration.h"
#include "platform/base/collections/ordered_set.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/location_rank_modifier_registry.h"
#include "rules/battle/spawner_configs.h"

namespace Orvane::Battle {
namespace {

// Stands for a rank above any in the list: LimitToRequiredKills clamps it to the last entry.
constexpr std::size_t HighestRank = std::numeric_limits<std::size_t>::max();

// The total, unless the location asks for fewer kills at this rank.
std::uint16_t LimitToRequiredKills(const EntityManager& entities, std::uint16_t total, std::size_t rank) {
    const auto* location = entities.FindSingleton<LocationParameters>();
    // Without location parameters there is no id to look up, so the goal stays as counted.
    if (!location) {
        return total;
    }
    const auto& byRank =
        entities.Singleton<Rules::LocationRankModifierRegistry>().GetOrDefault(location->LocationId).RequiredKills;
    // Ranks past the end use the last entry. With the list 10, 20, 30, rank 1 gives 20 and
    // HighestRank gives 30.
    const std::uint16_t required = byRank.empty() ? 0 : byRank[std::min(rank, byRank.size() - 1)];
    // A requirement of 0, or an empty list, means no limit rather than no kills. The requirement
    // can't raise the goal either: with 25 opponents and 30 required the result is 25.
    return required == 0 ? total : std::min(total, required);
}

// Every reset starts the count anew, but a location that is complete stays so.
class LocationProgressInitializationSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed, ResetLocationRequest>(); }

    void OnUpdate() override {
        // The count reads the spawner lists that CreateRoomsSystem fills in the CreateRooms state,
        // so it waits for the Respawn state, when they have to be there.
        if (Singleton<ResetLocationRequest>().State != ResetLocationRequest::Respawn) {
            return;
        }
        // The entity is made once and used again at later resets. That is why completion outlasts
        // a reset: only the progress is overwritten, and the tag is not touched.
        if (!HasSingleton<LocationOpponentsProgress>()) {
            CreateProgress();
        }
        // Only the total is named, so the other fields go back to their defaults. The limit for
        // the highest rank is used here, and LocationProgressChangeSystem lowers the goal once the
        // players' ranks are known.
        WriteSingleton<LocationOpponentsProgress>() = {.OpponentsTotal =
                                                           LimitToRequiredKills(*this, CountOpponents(), HighestRank)};
        for (const Entity arena : completedArenas) {
            Remove<Completed>(arena);
        }
    }

    void CreateProgress() {
        const Entity progress = CreateEntity(LocationProgressUtil::LocationProgressComponents<Self>());
        // Both completion components start disabled, because LocationCalculateResultSystem looks
        // only at a location where neither is enabled.
        SetEnabled<LocationCompleteDelay>(progress, false);
        SetEnabled<LocationCompleteTag>(progress, false);
        SetName(progress, "LocationOpponentsProgress");
    }

    std::uint16_t CountOpponents() const {
        std::ptrdiff_t count = 0;
        for (const Buffer<Rules::UnitSpawnerConfig>& spawners : rooms) {
            // Adds up the flagged spawners of every room: rooms with 3 and 2 of them give a total
            // of 5. Arena wave spawners are of another type, which this query does not read.
            count += std::ranges::count(spawners.Span(), true, &Rules::UnitSpawnerConfig::IncludeInLocationProgress);
        }
        return static_cast<std::uint16_t>(count);
    }

    Query<Rules::UnitSpawnerConfig> rooms{*this};
    Query<With<ArenaState, Completed>> completedArenas{*this};
};

// The weakest player sets the goal. It does not rise again when that player leaves.
class LocationProgressChangeSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed, LocationOpponentsProgress, LocationParameters>(); }

    void OnUpdate() override {
        // The goal is looked at again only when the player counter has changed and counts at least
        // one player.
        if (changedCounter.IsEmpty() || Singleton<PlayersCounter>().Count < 1) {
            return;
        }
        // Starts at the top so that any player's rank replaces it. If no player has a balance yet,
        // the limit of the last entry applies.
        std::size_t rank = HighestRank;
        for (const LocationAutoBalance& balance : players) {
            rank = std::min<std::size_t>(rank, balance.LocationRank);
        }
        const std::uint16_t total = Singleton<LocationOpponentsProgress>().OpponentsTotal;
        // The present total is passed in, so the result can only be equal or lower. With the list
        // 10, 20, 30 and players of rank 2 and 0, a total of 30 falls to 10; after the rank 0
        // player leaves, the smaller of 10 and 30 is still 10. An unchanged total is not written,
        // so the systems waiting for a change are not woken.
        if (const std::uint16_t lowered = LimitToRequiredKills(*this, total, rank); lowered != total) {
            WriteSingleton<LocationOpponentsProgress>().OpponentsTotal = lowered;
        }
    }

    Query<With<PlayersCounter>, Changed<PlayersCounter>> changedCounter{*this};
    Query<LocationAutoBalance> players{*this};
};

// A unit counts once, however often it comes back.
class LocationProgressUpdateSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed, LocationOpponentsProgress>(); }

    void OnUpdate() override {
        for (const Entity unit : fallen) {
            // Add tells whether the unit was new to the set. A unit that comes back and dies again
            // is already there and leaves the count alone.
            if (killed.Add(unit)) {
                ++WriteSingleton<LocationOpponentsProgress>().OpponentsKilled;
            }
        }
    }

    OrderedSet<Entity> killed;
    Query<With<DeadTag, LocationProgressTarget, RespawnParameters>, Changed<DeadTag>> fallen{*this};
};

// Ends the counting. A location without opponents is complete at once, while one whose opponents
// are all killed first waits for the configured delay.
class LocationCalculateResultSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed>(); }

    void OnUpdate() override {
        for (const auto [location, progress] : counting) {
            // Zero comes from rooms without a flagged spawner, since LimitToRequiredKills never
            // lowers a total to 0.
            if (progress.OpponentsTotal == 0) {
                SetEnabled<LocationCompleteTag>(location, true);
            } else if (Model::IsKilledAllOpponents(progress)) {
                const float delay = Singleton<Rules::BattleConfigRegistry>().GetSingleton().LocationCompleteDelay;
                // The end is stored as a point in time: at 100 with a delay of 2 it is 102.
                // Enabling the component also starts LocationCompleteDelaySystem on this location.
                SetAndEnable(location, LocationCompleteDelay{.CollectEndTime = ElapsedTime() + delay});
            }
        }
    }

    // Once the delay or the tag is enabled the location no longer matches, so kills made during
    // the delay can't push the end time back.
    Query<Entity, LocationOpponentsProgress, Disabled<LocationCompleteDelay, LocationCompleteTag>,
          Changed<LocationOpponentsProgress>>
        counting{*this};
};

// Waits out the delay and then enables the completion tag. The location leaves the query with
// that, so the tag is enabled only once.
class LocationCompleteDelaySystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed>(); }

    void OnUpdate() override {
        for (const auto [location, delay] : delaying) {
            if (ElapsedTime() >= delay.CollectEndTime) {
                SetEnabled<LocationCompleteTag>(location, true);
            }
        }
    }

    Query<Entity, LocationCompleteDelay, Disabled<LocationCompleteTag>> delaying{*this};
};

// Allies leave when their work is done. Where there never was any, they stay.
class AllyLocationProgressSystem final : public System {
    void OnCreate() override { Require<IsCalculatingAllowed>(); }

    void OnUpdate() override {
        for (const LocationOpponentsProgress& progress : changed) {
            // The test for a total above 0 is what keeps the allies in a location without
            // opponents, which LocationCalculateResultSystem completes straight away. No request
            // is made when no living ally is left.
            if (progress.OpponentsTotal > 0 && Model::IsKilledAllOpponents(progress) && !allies.IsEmpty()) {
                Commands(Sync::EndOfSimulation).CreateEntityWith(AlliesDespawnRequest{});
            }
        }
    }

    Query<LocationOpponentsProgress, Changed<LocationOpponentsProgress>> changed{*this};
    Query<With<Player, Core::AllyId, Self>, Without<DeadTag>> allies{*this};
};

} // namespace

void AddProgressSystems(SystemRegistry& systems) {
    // Resets are handled in the initialization group after the players are counted. The systems
    // below name no group or order here and react to changes of the progress entity.
    systems.Add<LocationProgressInitializationSystem>().In<InitializationGroup>().After<Systems::PlayerCounterSystem>();
    systems.Add<LocationProgressChangeSystem>();
    systems.Add<LocationProgressUpdateSystem>();
    systems.Add<LocationCalculateResultSystem>();
    systems.Add<LocationCompleteDelaySystem>();
    systems.Add<AllyLocationProgressSystem>();
}

} // namespace Orvane::Battle
