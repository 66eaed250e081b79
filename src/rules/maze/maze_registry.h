/*
 * Describes the maze's settings and the locations of each biome as config entries held in
 * registries. The maze entry is read through GetSingleton, and holds both floor-dependent values
 * and the floors at which biomes open. Those biome ids are then looked up in the biome locations
 * registry, so each id listed needs an entry there.
 */
#pragma once

#include <array>
#include <vector>

#include "configuration/registry/config_registry.h"
#include "configuration/values/interval_value.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Rules {

struct MazeTimerParameters {
    int FloorTotalTimeSeconds = 0;
    int LowTimeSeconds = 0;
    int CriticalLowSeconds = 0;
    // A resurrection costs this plus AdditionalResurrectionCostSeconds for each earlier one: with
    // 10 and 5, the first costs 10 and the third 20.
    int InitialResurrectionCostSeconds = 0;
    int AdditionalResurrectionCostSeconds = 0;
    float EntrancePauseTimeout = 0;
    float TransitionTimeout = 0;
    float AbilitiesRollTimeout = 0;
    std::uint16_t ResurrectionsLimit = 0;

    ORVANE_FIELDS(FloorTotalTimeSeconds, LowTimeSeconds, CriticalLowSeconds, InitialResurrectionCostSeconds,
                  AdditionalResurrectionCostSeconds, EntrancePauseTimeout, TransitionTimeout, AbilitiesRollTimeout,
                  ResurrectionsLimit)

    bool operator==(const MazeTimerParameters&) const = default;
};

// The biomes that open at a floor, and stay open above it.
struct MazeBiomToFloorIndex {
    // Rows may come in any order, as MazeLocationsProvider sorts them by this index.
    std::uint16_t FloorIndex = 0;
    std::vector<Core::MazeBiomId> Bioms;

    ORVANE_FIELDS(FloorIndex, Bioms)
};

// The entry price: the floors take the items in turn.
struct MazeCostProgression {
    std::vector<Core::ItemId> ItemIdsOrder;
    Configuration::IntervalValue<std::uint32_t> RequiredItemCount; // by floor

    ORVANE_FIELDS(ItemIdsOrder, RequiredItemCount)
};

struct MazeEntry {
    std::uint16_t MaxVisibleFloorIndex = 0; // floors up to it are always shown as reachable
    // Applies to a run that neither succeeded nor ended in a death; a death uses the multiplier of
    // its stage instead.
    float FailedFloorExperienceMultiplier = 0;
    // A death in the first stage has no setting, since its multiplier is fixed at 0.
    float SecondStageDeathExperienceMultiplier = 0;
    float ThirdStageDeathExperienceMultiplier = 0;
    std::vector<Core::LocationModifierId> LocationModifierIds;
    Configuration::IntervalValue<MazeTimerParameters> TimerParameters; // by floor
    Core::GlobalMapNodeId GlobalMapNodeId;
    std::vector<MazeBiomToFloorIndex> FloorToBioms;
    MazeCostProgression MazeProgressionPrice;

    ORVANE_FIELDS(MaxVisibleFloorIndex, FailedFloorExperienceMultiplier, SecondStageDeathExperienceMultiplier,
                  ThirdStageDeathExperienceMultiplier, LocationModifierIds, TimerParameters, GlobalMapNodeId,
                  FloorToBioms, MazeProgressionPrice)
};

struct MazeRegistry final : Configuration::ConfigRegistry<Core::ConfigId, MazeEntry> {};

// The locations of a biome for the first, second and third stage of a floor.
struct MazeBiomLocationsEntry {
    Core::LocationId SmallLocationId;
    Core::LocationId MediumLocationId;
    Core::LocationId BigLocationId;

    ORVANE_FIELDS(SmallLocationId, MediumLocationId, BigLocationId)

    std::array<Core::LocationId, 3> GetLocationIds() const {
        return {SmallLocationId, MediumLocationId, BigLocationId};
    }
};

struct MazeBiomLocationsRegistry final : Configuration::ConfigRegistry<Core::MazeBiomId, MazeBiomLocationsEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::MazeEntry)

ORVANE_DESCRIBED_ONCE(Orvane::Rules::MazeBiomLocationsRegistry::Entry)
