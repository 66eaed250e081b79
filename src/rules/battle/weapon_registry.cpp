/*
 * Turns a weapon's entry into the numbers for one rank and rarity, and rates its attack series.
 * Only the damage depends on rank and rarity; the rest is copied from the entry. Both ratings walk
 * the series sequence through one averaging helper and differ in what they measure for an attack.
 */
#include "rules/battle/weapon_registry.h"

#include "core/collections/collection_extensions.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Rules {
namespace {

// The initializers must keep the order in which WeaponParameters declares its fields.
WeaponParameters WithDamage(const WeaponEntry& weapon, float damage) {
    return {.BaseDamage = damage,
            .Distance = weapon.Distance,
            .TickCount = weapon.TickCount,
            .WeaponType = weapon.Type,
            .Tier = weapon.Tier,
            .SplashAngle = weapon.SplashAngle,
            .SplahDamageMultiplier = weapon.SplahDamageMultiplier,
            .SplashDelta = weapon.SplashDelta,
            .SkillId = weapon.SkillId,
            .Effects = weapon.Effects};
}

// Until the next attack may start.
float AttackTime(const SeriesAttackConfig& attack) {
    const ActionTimeParameters& timings = attack.Timings;
    const float untilCastEnds = timings.PrepareTime + timings.CastTime;
    // With 0.2 to prepare, 0.3 to cast, 0.4 to end and a gap of 0.1, the result is 0.5 if the next
    // attack may cut in, otherwise 1.
    return timings.CanTransitToNextAttack ? untilCastEnds : untilCastEnds + (timings.EndTime + timings.GapTime);
}

float AverageOverSequence(const AttackSeriesParameters& series, const auto& measure) {
    if (series.AttackSeriesSequence.empty()) {
        return 0;
    }
    float sum = 0;
    for (const SeriesAttackType type : series.AttackSeriesSequence) {
        if (type != SeriesAttackType::Effect) {
            sum += measure(AttackSeriesUtils::GetSeriesAttackConfig(series, type));
        }
    }
    // Divides by the full length of the sequence: attacks of 0.6 and 0.6 with one Effect average
    // 0.4.
    return sum / static_cast<float>(series.AttackSeriesSequence.size());
}

} // namespace

WeaponParameters WeaponEntry::GetByRankAndRarity(std::uint16_t rank, std::uint16_t rarity) const {
    return WithDamage(*this, Damage.GetByRarity(rarity).GetByRank(rank));
}

std::vector<WeaponParameters> WeaponEntry::GetSource(int count, std::uint16_t rarity) const {
    return Core::MapToArray(Damage.GetByRarity(rarity).GetSource(count),
                            [this](float damage) { return WithDamage(*this, damage); });
}

int WeaponEntry::GetNextMilestoneByRank(int rank, std::uint16_t rarity) const {
    return Damage.GetByRarity(rarity).GetNextMilestoneByRank(rank);
}

float WeaponUtils::GetAverageAttackTime(const WeaponEntry& weapon) {
    return AverageOverSequence(weapon.AttackSeriesParameters, AttackTime);
}

float WeaponUtils::CalculateDamagePerSecond(float damage, const AttackSeriesParameters& series) {
    return AverageOverSequence(series, [&](const SeriesAttackConfig& attack) {
        // A type that the series does not configure takes no time, and must not turn the sum into NaN.
        const float time = AttackTime(attack);
        // The result is a mean of rates, not total damage over total time: 10 damage at multiplier
        // 1 in attacks of 0.5 and 1 second gives (20 + 10) / 2 = 15.
        return time == 0 ? 0 : attack.DamageMultiplier * damage * (1 / time);
    });
}

float WeaponUtils::CalculateDamagePerSecond(const WeaponEntry& weapon, std::uint16_t rank, std::uint16_t rarity) {
    return CalculateDamagePerSecond(weapon.Damage.GetByRarity(rarity).GetByRank(rank), weapon.AttackSeriesParameters);
}

} // namespace Orvane::Rules

ORVANE_DESCRIBE_HERE(Orvane::Rules::WeaponEntry)
