/*
 * Rolls the rarity of a maze reward and then three abilities of that rarity. The constructor turns
 * the configuration into lookup tables, which the rolls only read. TryGetRarityByFloorIndex weighs
 * the rarities of an arena by the opened floor, and GetAbilitiesByRarity draws from a copy of that
 * rarity's pool. Both advance the same random generator, so the order of calls decides the draws.
 */
#include "client/maze/maze_abilities_roll_service.h"

#include "core/random/random_utils.h"
#include "platform/base/math/scalar.h"
#include "platform/base/time/date_time.h"

namespace Orvane::Client::Maze {
namespace {

// Multipliers act in steps of a hundredth, reckoned in single precision as the configuration means them.
int ChanceSteps(float chance) {
    const float steps = chance * 100.0f;
    // The fraction is cut off, not rounded: 0.255 gives 25 steps, and 0.009 gives 0, which takes
    // the rarity out of the roll.
    return TruncateToInt(steps);
}

std::uint32_t SeedOfNow() {
    const auto milliseconds = DateTime::UtcNow().TimeOfDay().Ticks() / TimeSpan::TicksPerMillisecond;
    // A day has 86,400,000 milliseconds, so the value fits 32 bits and the cast loses nothing.
    return static_cast<std::uint32_t>(milliseconds);
}

} // namespace

MazeAbilitiesRollService::MazeAbilitiesRollService(Ref<Rules::MazeAbilitiesRegistry> abilities,
                                                   Ref<Rules::MazeAbilityVisualRegistry> visuals)
    : entry(abilities->GetSingleton()), random(XorshiftRandom::FromSeed(SeedOfNow())) {
    for (const auto& row : entry.ArenaDependantRarityRolls) {
        arenaRarities.Add(row.ArenaIndex, row.AbilityRolls);
    }
    for (const auto& row : entry.RarityCountRestrictions) {
        rarityCounts.Add(row.Rarity, row.Count);
    }
    for (const auto& row : entry.RarityToAbilities) {
        std::vector<WeightedAbility> pool;
        for (const auto& ability : row.Abilities) {
            const Rules::MazeAbilityVisualEntry& look = visuals->Get(ability.Value);
            // The type is stored beside the id because GetAbilitiesByRarity compares types when it
            // draws the third ability.
            pool.push_back({{ability.Value, look.AbilityType}, ability.Weight});
        }
        rarityAbilities.Add(row.Rarity, std::move(pool));
    }
    // Goes through all the visuals, not just the abilities in the pools above.
    for (const auto& [id, look] : *visuals) {
        if (look.Exclusive) {
            exclusiveAbilities.Add(id);
        }
    }
}

bool MazeAbilitiesRollService::TryGetRarityByFloorIndex(int arenaIndex, int openedFloorIndex,
                                                        Core::RarityType& rarity) {
    // Set before anything can fail, so the caller gets Common along with a false result.
    rarity = Core::RarityType::Common;
    OrderedMap<Core::RarityType, float> multipliers;
    // Clamped before the cast, which would otherwise wrap: 70000 becomes 65535 and not 4464, and
    // -1 becomes 0.
    const auto floor = static_cast<std::uint16_t>(Clamp(openedFloorIndex, 0, 0xFFFF));
    for (const auto& row : entry.RarityDropMultipliersByFloor.GetByRank(floor).RarityToChance) {
        multipliers.Add(row.RarityType, row.RarityChance);
    }
    std::vector<Core::WeightedItem<Core::RarityType>> weights;
    if (const auto* configured = arenaRarities.Find(arenaIndex)) {
        for (const auto& item : *configured) {
            // A rarity without a count row counts as 0 and is left out. The count only admits or
            // bars a rarity and does not change its weight.
            if (rarityCounts.GetOrDefault(item.Value, 0) <= 0) {
                continue;
            }
            // A weight of 40 with a multiplier of 0.25 gives 40 * 25 = 1000. A rarity without a
            // multiplier gets 0 and is dropped below.
            const int weight = item.Weight * ChanceSteps(multipliers.GetOrDefault(item.Value, 0.0f));
            if (weight >= 1) {
                weights.push_back({item.Value, weight});
            }
        }
    }
    // Reached with nothing when the arena is unknown or each of its rarities was left out; a draw
    // needs at least one weight.
    if (weights.empty()) {
        return false;
    }
    rarity = At(weights, Core::RandomUtils::PickWeightedIndex(weights, random)).Value;
    return true;
}

Model::MazeAbilitiesRoll
MazeAbilitiesRollService::GetAbilitiesByRarity(Core::RarityType rarity,
                                               const std::vector<Core::MazeAbilityId>& currentAbilities) {
    // A copy, because the draws remove entries and the table must stay whole for the next roll.
    std::vector<WeightedAbility> pool = rarityAbilities.At(rarity);
    // Once the player holds abilities, an exclusive one stays in the pool only if it is among
    // them. With none held, the exclusive ones all stay.
    if (!currentAbilities.empty()) {
        // Runs from the end, so a removal shifts only entries that have already been checked.
        for (int index = CountOf(pool) - 1; index >= 0; --index) {
            const Core::MazeAbilityId id = At(pool, index).Value.AbilityId;
            if (exclusiveAbilities.Contains(id) && !Contains(currentAbilities, id)) {
                RemoveAt(pool, index);
            }
        }
    }
    const AbilityData first = Take(pool);
    const AbilityData second = Take(pool);
    // Keeps the three from all being of one type: if the first two share a type, the rest of that
    // type leaves the pool. If they differ, the third may be of either type.
    if (second.AbilityType == first.AbilityType) {
        std::erase_if(pool, [&](const WeightedAbility& item) { return item.Value.AbilityType == first.AbilityType; });
    }
    const AbilityData third = Take(pool);
    return {first.AbilityId, second.AbilityId, third.AbilityId};
}

// A pool that has run dry throws: the configuration must hold enough abilities of each rarity.
MazeAbilitiesRollService::AbilityData MazeAbilitiesRollService::Take(std::vector<WeightedAbility>& pool) {
    const int index = Core::RandomUtils::PickWeightedIndex(pool, random);
    const AbilityData picked = At(pool, index).Value;
    // Taken out so that a later draw of the same roll cannot return this entry again.
    RemoveAt(pool, index);
    return picked;
}

} // namespace Orvane::Client::Maze
