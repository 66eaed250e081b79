/*
 * Computes gear scores and turns the ratio of the player's score to the recommended one into a
 * warning. Both sides go through GetGearScoreByLevelAndTier with the same entry, which is what
 * makes them comparable. The free functions take all they need as arguments;
 * LocationGearScoreProvider holds the inventory and registries and passes them in.
 */
#include "client/global_map/location_panel/location_gear_score.h"

#include "platform/base/math/scalar.h"
#include "rules/items/inventory_utils.h"

namespace Orvane::Client::GlobalMap {
namespace LocationGearScoreUtils {
namespace {

// The average divides by the size of this array, so adding a slot changes both the sum and the
// divisor.
constexpr State::PresetSlot ArmorSlots[] = {State::PresetSlot::Body, State::PresetSlot::Boots, State::PresetSlot::Head,
                                            State::PresetSlot::Pants};

} // namespace

// Levels count from zero, so one is added; without it a level 0 item would score nothing. With a
// multiplier of 10 for the tier, level 4 gives 10 * 5 = 50.
float GetGearScoreByLevelAndTier(const Rules::LocationGearScoreEntry& entry, std::uint16_t level, int tier) {
    // A negative tier is raised to 0 before the cast, since -1 would otherwise become 65535.
    const auto tierKey = static_cast<std::uint16_t>(Max(tier, 0));
    return entry.TierMultipliers.GetByRank(tierKey) * static_cast<float>(level + 1);
}

float GetItemGearScore(const Rules::LocationGearScoreEntry& entry, const State::Slot& item,
                       const Configuration::ItemRegistry& itemRegistry) {
    if (!item) {
        return 0;
    }
    const Configuration::ItemEntry* config = itemRegistry.TryGet(item->Id);
    // The item's rank takes the place of the level in the formula, while its tier comes from the
    // configuration.
    return config ? GetGearScoreByLevelAndTier(entry, item->Rank, config->Tier) : 0.0f;
}

float GetArmorGearScore(const Rules::LocationGearScoreEntry& entry, const State::PlayerInventoryState& inventory,
                        const Configuration::ItemRegistry& itemRegistry) {
    float sum = 0;
    // A missing piece lowers the average, as the divisor stays the same: scores of 40, 40, 20 and
    // an empty slot give 100 / 4 = 25.
    for (const State::PresetSlot slot : ArmorSlots) {
        sum += GetItemGearScore(entry, Rules::InventoryUtils::GetItem(inventory, itemRegistry, slot), itemRegistry);
    }
    return sum / static_cast<float>(std::size(ArmorSlots));
}

float GetPresetGearScore(const Rules::LocationGearScoreEntry& entry, const State::PlayerInventoryState& inventory,
                         const Configuration::ItemRegistry& itemRegistry) {
    const float weapon = GetItemGearScore(
        entry, Rules::InventoryUtils::GetItem(inventory, itemRegistry, State::PresetSlot::Weapon), itemRegistry);
    const float armor = GetArmorGearScore(entry, inventory, itemRegistry);
    // The weapon weighs as much as all the armour together: a weapon of 50 and armour of 25 give
    // 37.5. One armour piece thus makes up an eighth of the score.
    return (weapon + armor) * 0.5f;
}

std::optional<RecommendedGearScore>
TryGetLocationRecommendedGearScore(const Rules::LocationGearScoreEntry& entry, Core::LocationId locationId,
                                   std::uint8_t tier, std::uint16_t rank,
                                   const Battle::LocationRecommendedParametersRegistry& recommended) {
    const Battle::LocationRecommendedParametersEntry* parameters = recommended.TryGet(locationId);
    if (!parameters) {
        return std::nullopt;
    }
    const Battle::LocationRecommendedParameters atRank = parameters->GetByTierAndRank(tier, rank);
    // The parameters travel with the score because the warning's text names the recommended tier
    // and level.
    return RecommendedGearScore{.Score = GetGearScoreByLevelAndTier(entry, atRank.Level, atRank.Tier),
                                .Parameters = atRank};
}

// A band holds the ratios from its start up to its end. Not a number, as nothing set against a recommendation of
// nothing gives, lies in no band: it would otherwise fall into the first, which tells the player to be far too weak.
const Rules::GearScoreWarning* TryGetWarning(const Rules::GearScoreWarnings& warnings, float ratio) {
    for (const Rules::GearScoreWarning& warning : warnings.Warnings) {
        // With bands from 0 to 0.5 and from 0.5 to 1, a ratio of 0.5 belongs to the second. If
        // bands overlap, the earlier one in the list wins; a ratio in a gap between them gets no
        // warning.
        const bool holds = ratio >= warning.MinValueInclude && ratio < warning.MaxValueExclude;
        if (holds) {
            return &warning;
        }
    }
    return nullptr;
}

std::optional<GearScoreWarningResult>
TryGetGearScoreWarning(const Rules::LocationGearScoreEntry& entry, const State::PlayerInventoryState& inventory,
                       const Configuration::ItemRegistry& itemRegistry, Core::LocationId locationId, std::uint8_t tier,
                       std::uint16_t rank, const Battle::LocationRecommendedParametersRegistry& recommended) {
    // The location is looked up first, so the inventory is not scored for one that recommends
    // nothing.
    const auto recommendedScore = TryGetLocationRecommendedGearScore(entry, locationId, tier, rank, recommended);
    if (!recommendedScore) {
        return std::nullopt;
    }
    // A player's 37.5 against a recommended 50 gives 0.75. A recommended score of 0 does not stop
    // the program, as this is floating-point division: a positive score gives infinity, which is
    // below no band's end, and 0 / 0 is not a number, so neither leads to a warning.
    const float ratio = GetPresetGearScore(entry, inventory, itemRegistry) / recommendedScore->Score;
    const Rules::GearScoreWarning* warning = TryGetWarning(entry.GearScoreWarnings, ratio);
    if (!warning) {
        return std::nullopt;
    }
    // The warning points into the entry's own list, so the result must not outlive the entry.
    return GearScoreWarningResult{.Warning = warning, .Parameters = recommendedScore->Parameters};
}

} // namespace LocationGearScoreUtils

// Members are initialized in the order of their declaration, and the entry comes last, after the
// registry it is taken from. The this-> matters: the bare name means the parameter, which has
// already been moved from. Moving the entry's declaration above the registry's would read a member
// that is not yet set.
LocationGearScoreProvider::LocationGearScoreProvider(
    Ref<State::PlayerInventoryState> playerInventoryState, Ref<Configuration::ItemRegistry> itemRegistry,
    Ref<Battle::LocationRecommendedParametersRegistry> locationRecommendedParametersRegistry,
    Ref<Rules::LocationGearScoreRegistry> locationGearScoreRegistry)
    : playerInventoryState(std::move(playerInventoryState)),
      itemRegistry(std::move(itemRegistry)),
      locationRecommendedParametersRegistry(std::move(locationRecommendedParametersRegistry)),
      locationGearScoreRegistry(std::move(locationGearScoreRegistry)),
      locationGearScoreEntry(this->locationGearScoreRegistry->GetSingleton()) {}

std::optional<LocationGearScoreUtils::GearScoreWarningResult>
LocationGearScoreProvider::TryGetGearScoreWarning(Core::LocationId locationId, std::uint8_t tier,
                                                  std::uint16_t rank) const {
    // The namespace has to be written out, because inside the class the bare name finds this
    // method instead of the free function.
    return LocationGearScoreUtils::TryGetGearScoreWarning(locationGearScoreEntry, *playerInventoryState, *itemRegistry,
                                                          locationId, tier, rank,
                                                          *locationRecommendedParametersRegistry);
}

std::optional<float> LocationGearScoreProvider::TryGetLocationRecommendedGearScore(Core::LocationId locationId,
                                                                                   std::uint8_t tier,
                                                                                   std::uint16_t rank) const {
    const auto score = LocationGearScoreUtils::TryGetLocationRecommendedGearScore(
        locationGearScoreEntry, locationId, tier, rank, *locationRecommendedParametersRegistry);
    // Callers of this method get the score alone; the tier and level behind it are dropped.
    return score ? std::optional<float>(score->Score) : std::nullopt;
}

float LocationGearScoreProvider::GetPresetGearScore() const {
    return LocationGearScoreUtils::GetPresetGearScore(locationGearScoreEntry, *playerInventoryState, *itemRegistry);
}

} // namespace Orvane::Client::GlobalMap
