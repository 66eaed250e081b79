#pragma once

#include <vector>

#include "configuration/core/generator_registries.h"
#include "core/container/injected.h"
#include "core/ids/ids.h"
#include "core/ids/rarity_type.h"
#include "core/time/time_provider_interface.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/locations/location_modifier_parameters.h"
#include "rules/locations/modifiers/location_modifier_value_providers.h"
#include "state/player/player_location_state.h"

namespace Orvane::Client::GlobalMap {

// One bonus of a location at a rank, in the unit of its type.
struct LocationRankBonus {
    Core::LocationBonusId BonusId;
    float Value = 0;

    bool operator==(const LocationRankBonus&) const = default;
};

// A bonus as it is and as it will be.
struct LocationRankProgressBonus {
    Core::LocationBonusId BonusId;
    float CurrentValue = 0;
    float NextValue = 0;

    bool operator==(const LocationRankProgressBonus&) const = default;
};

// The share of each rarity in a final chest; 1 is the whole chest.
using RarityShares = OrderedMap<Core::RarityType, float>;

// Describes what the modifiers of a location give at a tier, a rank and a time, one value per configured bonus. It
// computes nothing for the battle.
class LocationRankBonusesProvider final : public Data {
public:
    // One bonus for each id whose type is known, in the order of the ids. Throws for an unknown location or bonus.
    std::vector<LocationRankBonus> GetLocationBonuses(Core::LocationId locationId, std::uint8_t tier,
                                                      std::uint16_t rank,
                                                      std::span<const Core::LocationBonusId> bonusIds);

    // The bonuses of the next rank that differ from the current, each worth the difference.
    static std::vector<LocationRankBonus>
    GetLocationNextRankChangedBonuses(const std::vector<LocationRankBonus>& current,
                                      const std::vector<LocationRankBonus>& next);
    // The bonuses of the next rank that differ from the current, with both values.
    static std::vector<LocationRankProgressBonus>
    GetLocationRankBonusesDelta(const std::vector<LocationRankBonus>& current,
                                const std::vector<LocationRankBonus>& next);

    static bool IsSuitableSource(Rules::LocationGenerationSourceType sourceType,
                                 Rules::LocationGenerationSourceType target);

    float GetItemDropBonus(Core::ItemId itemId, std::uint16_t rank, const Rules::LocationModifierList& modifiers) const;
    RarityShares GetRarityShares(std::uint16_t rank, const Rules::LocationModifierList& modifiers) const;

private:
    Need<Core::ITimeProvider> timeProvider;
    Need<Rules::ILocationModifierProvider> locationModifierProvider;
    Need<Rules::LocationModifierExperienceMultiplierProvider> experienceMultiplierProvider;
    Need<Rules::LocationModifierOpponentLevelAppendixProvider> opponentLevelAppendixProvider;
    Need<State::PlayerLocationState> playerLocationState;
    Need<Rules::LocationRegistry> locationRegistry;
    Need<Rules::LocationBonusRegistry> locationBonusRegistry;
    Need<Rules::LocationModifierRegistry> locationModifierRegistry;
    Need<Configuration::GeneratorConfigRegistry> generatorConfigRegistry;

    ORVANE_FIELDS(timeProvider, locationModifierProvider, experienceMultiplierProvider, opponentLevelAppendixProvider,
                  playerLocationState, locationRegistry, locationBonusRegistry, locationModifierRegistry,
                  generatorConfigRegistry)
};

} // namespace Orvane::Client::GlobalMap
