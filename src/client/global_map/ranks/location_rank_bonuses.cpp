/*
 * Works out what a location gives at one rank and compares two such results. GetLocationBonuses
 * gathers the modifiers for a location, tier, rank and time once, then turns each requested bonus
 * id into a number by the type of its entry. The comparing functions are static and take two
 * finished lists, so the caller computes one list per rank first. Both go through ForEachChanged,
 * so they agree on which bonuses count as changed.
 */
#include "client/global_map/ranks/location_rank_bonuses.h"

#include <algorithm>

#include "core/numbers/flags_helper.h"
#include "model/flow/player_location_state_utils.h"
#include "rules/global_map/node_data.h"

namespace Orvane::Client::GlobalMap {
namespace {

const LocationRankBonus* FindBonus(const std::vector<LocationRankBonus>& bonuses, Core::LocationBonusId id) {
    // With duplicate ids the first one wins. The pointer leads into the caller's vector and is
    // valid only as long as that vector is unchanged.
    const auto found = std::ranges::find(bonuses, id, &LocationRankBonus::BonusId);
    return found == bonuses.end() ? nullptr : &*found;
}

// A bonus that only the next rank has is compared with nothing, as if it were worth 0 now.
template <class Append>
void ForEachChanged(const std::vector<LocationRankBonus>& current, const std::vector<LocationRankBonus>& next,
                    const Append& append) {
    // Walks the next list only, so a bonus that the current list has and the next one lacks is not
    // reported.
    for (const LocationRankBonus& nextBonus : next) {
        const LocationRankBonus* currentBonus = FindBonus(current, nextBonus.BonusId);
        const float currentValue = currentBonus ? currentBonus->Value : 0.0f;
        // Values are compared exactly, without a tolerance. A bonus missing from the current list
        // is passed on even when its next value is 0.
        if (currentBonus && *currentBonus == nextBonus) {
            continue;
        }
        append(nextBonus, currentValue);
    }
}

} // namespace

bool LocationRankBonusesProvider::IsSuitableSource(Rules::LocationGenerationSourceType sourceType,
                                                   Rules::LocationGenerationSourceType target) {
    // An empty mask puts no limit on the source and so suits any target.
    return sourceType == Rules::LocationGenerationSourceType{} || Core::FlagsHelper::IsSet(sourceType, target);
}

std::vector<LocationRankBonus>
LocationRankBonusesProvider::GetLocationBonuses(Core::LocationId locationId, std::uint8_t tier, std::uint16_t rank,
                                                std::span<const Core::LocationBonusId> bonusIds) {
    const Rules::LocationModifierAttributes attributes{
        .LocationId = locationId,
        .LocationTier = tier,
        .LocationRank = rank,
        .RequestTime = Model::PlayerLocationStateUtils::GetModifierReferenceTime(*playerLocationState, *timeProvider)};
    const Rules::LocationEntry& location = locationRegistry->Get(locationId);
    const Rules::LocationModifierList modifiers = locationModifierProvider->GetModifiers(attributes);
    // Computed once before the loop, because the share of one rarity depends on all the modifiers
    // together and several ids may ask for different rarities.
    const RarityShares shares = GetRarityShares(rank, modifiers);

    std::vector<LocationRankBonus> bonuses;
    bonuses.reserve(bonusIds.size());
    for (const Core::LocationBonusId id : bonusIds) {
        const Rules::LocationBonusEntry& entry = locationBonusRegistry->Get(id);
        switch (entry.Type) {
        case Rules::LocationBonusType::UnitLevel:
            bonuses.push_back({id, opponentLevelAppendixProvider->GetOpponentLevelAppendix(attributes)});
            break;
        case Rules::LocationBonusType::Experience:
            // A multiplier is shown as the gain over the normal amount: 1.25 becomes 0.25, and 1
            // becomes 0.
            bonuses.push_back({id, experienceMultiplierProvider->GetExperienceMultiplier(attributes) - 1.0f});
            break;
        case Rules::LocationBonusType::ItemDrop:
            bonuses.push_back({id, GetItemDropBonus(entry.ReferenceItemId, rank, modifiers)});
            break;
        case Rules::LocationBonusType::RarityDrop: {
            const float* share = shares.Find(entry.RarityType);
            // Shares are fractions of 1 and this bonus is in percent, so 0.35 becomes 35. A rarity
            // that no generator yields has no entry and counts as 0.
            bonuses.push_back({id, share ? *share * 100.0f : 0.0f});
            break;
        }
        case Rules::LocationBonusType::BonusParts: {
            // Counts the parts open at this rank, the required rank included: with required ranks
            // 1, 3 and 5, rank 3 gives 2.
            const auto open =
                std::ranges::count_if(location.LocationParts, [rank](const Rules::LocationPartConfig& part) {
                    return part.RequiredRank <= rank;
                });
            bonuses.push_back({id, static_cast<float>(open)});
            break;
        }
        case Rules::LocationBonusType::HardMode:
            bonuses.push_back({id, Rules::IGlobalMapNodeDataProvider::IsHardModeRank(rank) ? 1.0f : 0.0f});
            break;
        }
    }
    return bonuses;
}

float LocationRankBonusesProvider::GetItemDropBonus(Core::ItemId itemId, std::uint16_t rank,
                                                    const Rules::LocationModifierList& modifiers) const {
    float bonus = 0;
    for (const Rules::LocationModifierIdToChance& modifier : modifiers) {
        const auto* parameters =
            locationModifierRegistry->FindParameters<Rules::LocationModifierItemCountMultiplierParameters>(
                modifier.LocationModifierId);
        // A modifier counts only if it has item multiplier parameters, applies to the final
        // container and names this item.
        if (!parameters ||
            !IsSuitableSource(parameters->GenerationSourcesMask,
                              Rules::LocationGenerationSourceType::FinalContainerDefault) ||
            std::ranges::find(parameters->ItemIds, itemId) == parameters->ItemIds.end()) {
            continue;
        }
        // Adds the expected extra amount, weighted by the chance of the modifier. A multiplier of
        // 3 at chance 0.5 adds 2 * 0.5 = 1, and a multiplier of 1 adds nothing.
        const int extra = parameters->GetByRank(rank) - 1;
        bonus += modifier.Chance * static_cast<float>(extra);
    }
    return bonus;
}

RarityShares LocationRankBonusesProvider::GetRarityShares(std::uint16_t rank,
                                                          const Rules::LocationModifierList& modifiers) const {
    RarityShares shares;
    // Without modifiers the whole share is common, the same result that the remainder at the end
    // would give.
    if (modifiers.empty()) {
        shares[Core::RarityType::Common] = 1;
        return shares;
    }
    for (const Rules::LocationModifierIdToChance& modifier : modifiers) {
        const auto* parameters =
            locationModifierRegistry->FindParameters<Rules::LocationModifierAdditionalGeneratorParameters>(
                modifier.LocationModifierId);
        if (!parameters || !IsSuitableSource(parameters->GenerationSourcesMask,
                                             Rules::LocationGenerationSourceType::FinalContainerDefault)) {
            continue;
        }
        for (const Core::GeneratorId generatorId : parameters->GetByRank(rank)) {
            const Configuration::ItemGenerator& generator = generatorConfigRegistry->Get(generatorId);
            // Only the first item of a generator is read for its rarities, so a generator without
            // items or without rarity rows there adds nothing.
            if (generator.Items.empty() || generator.Items.front().RarityToChances.empty()) {
                continue;
            }
            // Common rows are left out of the total, so the other rarities split the whole chance
            // of the modifier among themselves. The check below also keeps the division from
            // having a zero divisor.
            int total = 0;
            for (const Configuration::RarityToChance& row : generator.Items.front().RarityToChances) {
                total += row.Rarity == Core::RarityType::Common ? 0 : row.Weight;
            }
            if (total <= 0) {
                continue;
            }
            for (const Configuration::RarityToChance& row : generator.Items.front().RarityToChances) {
                if (row.Rarity == Core::RarityType::Common) {
                    continue;
                }
                // With weights 30 and 10 beside a common row and a chance of 0.5, the total is 40
                // and the shares grow by 0.375 and 0.125. Each generator of the modifier adds its
                // own part at the full chance.
                shares[row.Rarity] += static_cast<float>(row.Weight) / static_cast<float>(total) * modifier.Chance;
            }
        }
    }
    float sum = 0;
    for (const auto& [rarity, share] : shares) {
        sum += share;
    }
    // Common takes what the others leave: 0.5 when they sum to 0.5. The loop above never adds to
    // common, so the sum holds only the other rarities. If they sum to more than 1, common stays
    // at 0 and the others are not scaled down.
    shares[Core::RarityType::Common] = std::max(0.0f, 1.0f - sum);
    return shares;
}

std::vector<LocationRankBonus>
LocationRankBonusesProvider::GetLocationNextRankChangedBonuses(const std::vector<LocationRankBonus>& current,
                                                               const std::vector<LocationRankBonus>& next) {
    std::vector<LocationRankBonus> changed;
    ForEachChanged(current, next, [&](const LocationRankBonus& nextBonus, float currentValue) {
        // The difference is negative when the next rank gives less: from 10 to 4 it is -6.
        changed.push_back({nextBonus.BonusId, nextBonus.Value - currentValue});
    });
    return changed;
}

std::vector<LocationRankProgressBonus>
LocationRankBonusesProvider::GetLocationRankBonusesDelta(const std::vector<LocationRankBonus>& current,
                                                         const std::vector<LocationRankBonus>& next) {
    std::vector<LocationRankProgressBonus> deltas;
    ForEachChanged(current, next, [&](const LocationRankBonus& nextBonus, float currentValue) {
        deltas.push_back({nextBonus.BonusId, currentValue, nextBonus.Value});
    });
    return deltas;
}

} // namespace Orvane::Client::GlobalMap
