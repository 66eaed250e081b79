#pragma once

#include "configuration/registry/config_registry.h"
#include "platform/base/math/color.h"
#include "platform/base/types/described_once.h"
#include "platform/content/asset_reference.h"
#include "rules/battle/match_type.h"
#include "rules/locations/room_config.h"

namespace Orvane::Rules {

enum class LocationType { Battle, Capital, Home, Tutorial };
ORVANE_ENUM(LocationType, Battle, Capital, Home, Tutorial)

enum class LocationDecorationsType : std::uint16_t { Default, Halloween, Xmas };
ORVANE_ENUM(LocationDecorationsType, Default, Halloween, Xmas)

enum class CameraPresetType { Hub, Battle, GlobalMap };
ORVANE_ENUM(CameraPresetType, Hub, Battle, GlobalMap)

enum class TransitionType { Stage, DirectSolo, Maze };
ORVANE_ENUM(TransitionType, Stage, DirectSolo, Maze)

enum class EmissionObjectType { Player, Unit, Object, Npc };
ORVANE_ENUM(EmissionObjectType, Player, Unit, Object, Npc)

// A gate that leads on.
struct LocationTransitionSpawn {
    int SpawnPointId = 0;
    AssetReference VisualReference;
    float TargetSize = 0.3f;
    Rules::TransitionType TransitionType{};
    Core::LocationId NextLocationId; // of a DirectSolo transition; the global map knows where the others lead

    ORVANE_FIELDS(SpawnPointId, VisualReference, TargetSize, TransitionType, NextLocationId)
};

// An area behind a door that opens from a location rank on.
struct LocationPartConfig {
    int Id = 0;
    std::uint16_t RequiredRank = 0;

    ORVANE_FIELDS(Id, RequiredRank)
};

// How much the objects of one kind glow.
struct LocationEmissionConfig {
    EmissionObjectType Type{};
    Orvane::Color Color;
    float Intensity = 0;

    ORVANE_FIELDS(Type, Color, Intensity)
};

struct FinalRewardConfig {
    Core::EnergyConfigGroupId EnergyConfigGroupId;
    Core::FinalContainerGradeId FinalContainerId; // 0: no container appears
    Core::GeneratorGroupId GeneratorGroupId;      // 0: there are no rewards

    ORVANE_FIELDS(EnergyConfigGroupId, FinalContainerId, GeneratorGroupId)
};

// Everything that is known about a location before it is loaded.
struct LocationEntry {
    std::string Name;
    AssetReference SceneReference;
    AssetReference LogicReference; // the blueprint that holds the LocationGroup
    LocationDecorationsType DecorationsType{};
    std::vector<LocationTransitionSpawn> Transitions;
    std::vector<RoomConfig> Rooms;
    std::vector<LocationPartConfig> LocationParts;
    Rules::MatchType MatchType{};
    Rules::CameraPresetType CameraPresetType{};
    Rules::LocationType LocationType{};
    Core::LocationKindId LocationKind;
    std::vector<LocationEmissionConfig> EmissionConfigs;
    std::vector<PlayerSpawnerConfig> PlayerSpawners;
    bool IsPVPEnable = false;
    bool IsDurabilityLoseDisable = false;
    bool IsEnemyLootDisabled = false;
    std::vector<Core::AllyPresetId> TierToAllyPresetId; // the last serves all higher tiers
    Rules::FinalRewardConfig FinalRewardConfig;

    ORVANE_FIELDS(Name, SceneReference, LogicReference, DecorationsType, Transitions, Rooms, LocationParts, MatchType,
                  CameraPresetType, LocationType, LocationKind, EmissionConfigs, PlayerSpawners, IsPVPEnable,
                  IsDurabilityLoseDisable, IsEnemyLootDisabled, TierToAllyPresetId, FinalRewardConfig)
};

struct LocationRegistry final : Configuration::ConfigRegistry<Core::LocationId, LocationEntry> {};

inline namespace LocationRegistryExtension {

inline bool IsBattle(const LocationEntry& entry) {
    return entry.LocationType == LocationType::Battle;
}

inline bool IsCapital(const LocationEntry& entry) {
    return entry.LocationType == LocationType::Capital;
}

inline bool IsHome(const LocationEntry& entry) {
    return entry.LocationType == LocationType::Home;
}

inline bool IsTutorial(const LocationEntry& entry) {
    return entry.LocationType == LocationType::Tutorial;
}

inline bool IsSafeLocation(const LocationEntry& entry) {
    return IsCapital(entry) || IsHome(entry);
}

inline bool IsRaidLocation(const LocationEntry& entry) {
    return entry.MatchType == MatchType::Raid;
}

inline bool IsFarmLocation(const LocationEntry& entry) {
    return entry.MatchType == MatchType::Farm;
}

inline bool IsGroupLocation(const LocationEntry& entry) {
    return IsRaidLocation(entry) || IsFarmLocation(entry);
}

// A solo location's record (its containers, openings and dead) is stored player state; every other location's lives
// with its match.
inline bool IsRecordStored(const LocationEntry& entry) {
    return entry.MatchType == MatchType::Solo;
}

// These three are false for an unknown location.

inline bool HasRewards(const LocationRegistry& registry, Core::LocationId locationId) {
    const LocationEntry* entry = registry.TryGet(locationId);
    return entry && entry->FinalRewardConfig.GeneratorGroupId.Value != 0;
}

inline bool HasQuest(const LocationRegistry& registry, Core::LocationId locationId) {
    const LocationEntry* entry = registry.TryGet(locationId);
    return entry && IsRaidLocation(*entry);
}

inline bool IsDurabilityLoseLocation(const LocationRegistry& registry, Core::LocationId locationId) {
    const LocationEntry* entry = registry.TryGet(locationId);
    return entry && !entry->IsDurabilityLoseDisable;
}

} // namespace LocationRegistryExtension

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::LocationEntry)
