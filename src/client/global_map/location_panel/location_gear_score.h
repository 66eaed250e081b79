#pragma once

#include <optional>

#include "battle/render/objects/location_visuals.h"
#include "configuration/core/item_registry.h"
#include "core/container/injected.h"
#include "rules/global_map/location_gear_score_registry.h"
#include "state/inventory/player_inventory_state.h"

namespace Orvane::Client::GlobalMap {

// The gear score: a number for the equipped weapon and armour from their tiers and ranks, set against the score of
// what a location recommends.
namespace LocationGearScoreUtils {

float GetGearScoreByLevelAndTier(const Rules::LocationGearScoreEntry& entry, std::uint16_t level, int tier);
// 0 for an empty slot and for an item that the registry does not know.
float GetItemGearScore(const Rules::LocationGearScoreEntry& entry, const State::Slot& item,
                       const Configuration::ItemRegistry& itemRegistry);
// The four armour slots, each empty or broken one counting 0, divided by four.
float GetArmorGearScore(const Rules::LocationGearScoreEntry& entry, const State::PlayerInventoryState& inventory,
                        const Configuration::ItemRegistry& itemRegistry);
float GetPresetGearScore(const Rules::LocationGearScoreEntry& entry, const State::PlayerInventoryState& inventory,
                         const Configuration::ItemRegistry& itemRegistry);

struct RecommendedGearScore {
    float Score = 0;
    Battle::LocationRecommendedParameters Parameters;
};

// Nothing for a location without recommended parameters.
std::optional<RecommendedGearScore>
TryGetLocationRecommendedGearScore(const Rules::LocationGearScoreEntry& entry, Core::LocationId locationId,
                                   std::uint8_t tier, std::uint16_t rank,
                                   const Battle::LocationRecommendedParametersRegistry& recommended);

// The first band that holds the ratio. A ratio that is not a number is below and above nothing, so the first band
// holds it.
const Rules::GearScoreWarning* TryGetWarning(const Rules::GearScoreWarnings& warnings, float ratio);

struct GearScoreWarningResult {
    const Rules::GearScoreWarning* Warning = nullptr;
    Battle::LocationRecommendedParameters Parameters;
};

std::optional<GearScoreWarningResult>
TryGetGearScoreWarning(const Rules::LocationGearScoreEntry& entry, const State::PlayerInventoryState& inventory,
                       const Configuration::ItemRegistry& itemRegistry, Core::LocationId locationId, std::uint8_t tier,
                       std::uint16_t rank, const Battle::LocationRecommendedParametersRegistry& recommended);

} // namespace LocationGearScoreUtils

// The gear score rules applied to the player's inventory. It reads the live inventory at every call.
class LocationGearScoreProvider final : public Data {
public:
    LocationGearScoreProvider(Ref<State::PlayerInventoryState> playerInventoryState,
                              Ref<Configuration::ItemRegistry> itemRegistry,
                              Ref<Battle::LocationRecommendedParametersRegistry> locationRecommendedParametersRegistry,
                              Ref<Rules::LocationGearScoreRegistry> locationGearScoreRegistry);

    std::optional<LocationGearScoreUtils::GearScoreWarningResult>
    TryGetGearScoreWarning(Core::LocationId locationId, std::uint8_t tier, std::uint16_t rank) const;
    std::optional<float> TryGetLocationRecommendedGearScore(Core::LocationId locationId, std::uint8_t tier,
                                                            std::uint16_t rank) const;
    float GetPresetGearScore() const;

private:
    Ref<State::PlayerInventoryState> playerInventoryState;
    Ref<Configuration::ItemRegistry> itemRegistry;
    Ref<Battle::LocationRecommendedParametersRegistry> locationRecommendedParametersRegistry;
    Ref<Rules::LocationGearScoreRegistry> locationGearScoreRegistry; // held for its entry
    const Rules::LocationGearScoreEntry& locationGearScoreEntry;
};

} // namespace Orvane::Client::GlobalMap
