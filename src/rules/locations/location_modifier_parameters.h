#pragma once

#include "configuration/core/item_registry.h"
#include "configuration/values/interval_value.h"
#include "configuration/values/progressive.h"
#include "rules/locations/final_container_registries.h"

namespace Orvane::Rules {

// What each type of location modifier is configured with. Ranks are those of the location.

// Where a batch of loot comes from.
enum class LocationGenerationSourceType : std::uint32_t {
    Mine = 1,
    Chest = 2,
    UnitDefault = 4,
    UnitElite = 8,
    FinalContainerDefault = 16,
    FinalContainerPremium = 32,
    FinalContainerAds = 64
};
ORVANE_FLAGS(LocationGenerationSourceType, Mine, Chest, UnitDefault, UnitElite, FinalContainerDefault,
             FinalContainerPremium, FinalContainerAds)

struct ILocationModifierParameters {};

// Of the modifiers that act inside the battle world.
struct ILocationModifierEffectParameters : ILocationModifierParameters {};

// Of the modifiers that change loot.
struct ILocationModifierGenerationSourceParameters : ILocationModifierParameters {
    LocationGenerationSourceType GenerationSourcesMask{}; // 0: every source

    ORVANE_FIELDS(GenerationSourcesMask)

    bool AppliesTo(LocationGenerationSourceType source) const;
};

// Of those that change single items. An empty list of targets lets every item through.
struct ILocationModifierGenerationItemParameters : ILocationModifierGenerationSourceParameters {
    std::vector<Core::ItemId> ItemIds;
    std::vector<Configuration::ItemType> ItemTypes;
    std::vector<Core::ItemId> ExcludeItemIds;
    std::vector<Configuration::ItemType> ExcludeItemTypes;

    ORVANE_FIELDS(ItemIds, ItemTypes, ExcludeItemIds, ExcludeItemTypes)

    // Throws for an item that gets past the lists of ids and is not in the registry.
    bool Matches(Core::ItemId itemId, const Configuration::ItemRegistry& itemRegistry) const;
};

struct LocationModifierExperienceMultiplierParameters : ILocationModifierParameters {
    static constexpr float DefaultExperienceMultiplier = 1;

    std::vector<float> ExperienceMultipliers; // the last serves all higher ranks

    ORVANE_FIELDS(ExperienceMultipliers)

    float GetByRank(std::uint16_t rank) const;
};

enum class LocationModifierOpponentLevelAppendixType { List, Progression };
ORVANE_ENUM(LocationModifierOpponentLevelAppendixType, List, Progression)

struct LocationModifierOpponentLevelAppendixParameters : ILocationModifierParameters {
    static constexpr int DefaultAdditionalOpponentLevel = 0;

    LocationModifierOpponentLevelAppendixType ProgressionType{};
    std::vector<int> LevelAppendixes; // the last serves all higher ranks
    Configuration::ProgressiveInt LevelAppendixesProgression;

    ORVANE_FIELDS(ProgressionType, LevelAppendixes, LevelAppendixesProgression)

    int GetByRank(std::uint16_t rank) const;
};

struct LocationModifierTriggerChanceMultiplierParameters : ILocationModifierParameters {
    std::vector<Core::LocationModifierGroupId> GroupIds; // none: it scales every modifier
    Configuration::IntervalValue<float> Multipliers;

    ORVANE_FIELDS(GroupIds, Multipliers)

    float GetByRank(std::uint16_t rank) const { return Multipliers.GetByRank(rank); }
};

struct EffectChainParameters {
    Core::EffectChainId EffectChainId;
    bool DisableOnLocationComplete = false;

    ORVANE_FIELDS(EffectChainId, DisableOnLocationComplete)
};

struct LocationModifierEffectOnStartParameters : ILocationModifierEffectParameters {
    std::vector<Rules::EffectChainParameters> EffectChainParameters;

    ORVANE_FIELDS(EffectChainParameters)
};

struct LocationModifierEffectOnDeathParameters : ILocationModifierEffectParameters {
    std::vector<Core::EffectChainId> EffectChainIds;

    ORVANE_FIELDS(EffectChainIds)
};

// In percent.
struct LocationModifierEffectAstralDebuffParameters : ILocationModifierEffectParameters {
    int DebuffMaxPower = 0;
    Configuration::ProgressiveInt DebuffPower;

    ORVANE_FIELDS(DebuffMaxPower, DebuffPower)
};

struct AdditionalGeneratorIds {
    std::vector<Core::GeneratorId> GeneratorIds;

    ORVANE_FIELDS(GeneratorIds)
};

struct IntervalToGenerators {
    Configuration::Interval Interval;
    Rules::AdditionalGeneratorIds AdditionalGeneratorIds;

    ORVANE_FIELDS(Interval, AdditionalGeneratorIds)
};

struct LocationModifierAdditionalGeneratorParameters : ILocationModifierGenerationSourceParameters {
    AdditionalGeneratorIds DefaultValue;
    std::vector<IntervalToGenerators> AdditionalGenerators;

    ORVANE_FIELDS(DefaultValue, AdditionalGenerators)

    const std::vector<Core::GeneratorId>& GetByRank(std::uint16_t rank) const;
};

struct LocationModifierItemCountMultiplierParameters : ILocationModifierGenerationItemParameters {
    Configuration::IntervalValue<int> Multipliers;

    ORVANE_FIELDS(Multipliers)

    int GetByRank(std::uint16_t rank) const { return Multipliers.GetByRank(rank); }
};

struct LocationModifierItemRankAppendixParameters : ILocationModifierGenerationItemParameters {
    Configuration::IntervalValue<int> RankAppendixes;

    ORVANE_FIELDS(RankAppendixes)

    int GetByRank(std::uint16_t rank) const { return RankAppendixes.GetByRank(rank); }
};

// A unit spawner, but for its place.
struct SpawnerVariant {
    Core::UnitId UnitId;
    Core::UnitSpawnerGroupId UnitSpawnerGroupId;
    Core::UnitAIRoamingConfigId RoamingConfigId;
    float Cooldown = 0;
    float Radius = 0;
    bool IncludeInLocationProgress = false;
    bool IsRespawnOnKillTriggerTarget = false;

    ORVANE_FIELDS(UnitId, UnitSpawnerGroupId, RoamingConfigId, Cooldown, Radius, IncludeInLocationProgress,
                  IsRespawnOnKillTriggerTarget)
};

struct LocationModifierAdditionalSpawnersParameter : ILocationModifierParameters {
    Configuration::Interval DefaultSpawnedUnitsCountRange;
    std::vector<Configuration::IntervalToValue<Configuration::Interval>> RankedSpawnedUnitsCountRange;
    std::vector<SpawnerVariant> SpawnerVariants;

    ORVANE_FIELDS(DefaultSpawnedUnitsCountRange, RankedSpawnedUnitsCountRange, SpawnerVariants)

    // The range that the number of spawners is drawn from.
    Configuration::Interval GetByRank(std::uint16_t rank) const;
};

struct LocationModifierFinalContainerOpenPriceOverrideParameters : ILocationModifierParameters {
    FinalContainerPriceParameters OverridePrice;

    ORVANE_FIELDS(OverridePrice)
};

struct RoomTerminalIdOverrideParameter {
    Core::RoomTerminalId From;
    Core::RoomTerminalId To;

    ORVANE_FIELDS(From, To)
};

struct LocationModifierTerminalIdsOverrideParameter : ILocationModifierParameters {
    std::vector<RoomTerminalIdOverrideParameter> RoomTerminalIdOverrideParameters;

    ORVANE_FIELDS(RoomTerminalIdOverrideParameters)
};

inline namespace LocationParametersUtils {

// An empty filter lets everything through.
bool IsEmptyOrContains(const auto& collection, const auto& item) {
    return collection.empty() || Contains(collection, item);
}

// The first row whose Interval includes the index, or null.
auto* FindRowOf(const auto& rows, int index) {
    return FindFirst(rows, [index](const auto& row) { return row.Interval.Include(index); });
}

} // namespace LocationParametersUtils

} // namespace Orvane::Rules
