/*
 * Holds the larger bodies behind the player states: checked access to skill slots, and the two
 * operations that treat a unit's battle parameters as one list. EnumerateValues and the comparison
 * both walk the ScoreOrder table, so a parameter left out of it would drop out of the gear score
 * and also go unnoticed when it changes. The lines at the end name the same eleven authoring
 * classes as the list that closes the header.
 */
#include "battle/render/hud/lookup/player/player_states.h"

#include "platform/base/exception.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

// The limit is MaxSkills, not Count: with Count at 2, index 3 still returns a slot, one that holds
// no current skill. Callers that need a real skill ask HasSkillAtIndex first.
SkillState& UnitSkillsState::operator[](int index) {
    if (index < 0 || index >= MaxSkills) {
        throw ArgumentOutOfRangeException("Skill index {0} is not below {1}", index, MaxSkills);
    }
    return Skills[static_cast<std::size_t>(index)];
}

// Borrows the range check of the other overload. Dropping const is sound here because that
// overload writes nothing and the result is const again.
const SkillState& UnitSkillsState::operator[](int index) const {
    return const_cast<UnitSkillsState&>(*this)[index];
}

} // namespace Orvane::Battle

namespace Orvane::Battle {

namespace {

using ParameterField = const ParameterReflection& (*)(const UnitBattleParametersState&);

// The parameters have different types, so their member pointers can't share one array. Each
// instance wraps one member in a function of the same signature, which can.
template <auto Member>
const ParameterReflection& FieldOf(const UnitBattleParametersState& state) {
    return state.*Member;
}

using S = UnitBattleParametersState;

// The gear-score order; the declaration order differs only in front resist and class weapon damage.
constexpr std::array<ParameterField, S::Count> ScoreOrder = {
    &FieldOf<&S::ArmorParameter>,
    &FieldOf<&S::AttackSpeedParameter>,
    &FieldOf<&S::MaxHealthParameter>,
    &FieldOf<&S::MoveSpeedParameter>,
    &FieldOf<&S::ClassWeaponDamageParameter>,
    &FieldOf<&S::FrontResistParameter>,
    &FieldOf<&S::AttackDamageMultiplierParameter>,
    &FieldOf<&S::DamageResistParameter>,
    &FieldOf<&S::IncomingHealMultiplierParameter>,
    &FieldOf<&S::OutgoingHealMultiplierParameter>,
    &FieldOf<&S::MeleeDamageMultiplierParameter>,
    &FieldOf<&S::RangeDamageMultiplierParameter>,
    &FieldOf<&S::EnergyDamageMultiplierParameter>,
    &FieldOf<&S::CriticalChanceParameter>,
    &FieldOf<&S::CriticalDamageAdditionalMultiplierParameter>,
    &FieldOf<&S::CriticalChanceReductionParameter>,
    &FieldOf<&S::CooldownMultiplierParameter>,
    &FieldOf<&S::BuffTimeMultiplierParameter>,
    &FieldOf<&S::DebuffResistParameter>,
    &FieldOf<&S::SkillPowerMultiplierParameter>,
    &FieldOf<&S::DamageFromMissingHealthMultiplierParameter>,
    &FieldOf<&S::EvasionParameter>,
    &FieldOf<&S::ArmorMultiplierParameter>,
    &FieldOf<&S::FixedLifegainOnHitParameter>,
    &FieldOf<&S::EnergyShieldPowerParameter>,
    &FieldOf<&S::AstralDebuffResistParameter>,
    &FieldOf<&S::AttackExplosionChanceParameter>,
};

bool SameNumber(float x, float y) {
    // A NaN differs even from itself, so the second half is true just when both are NaN. With
    // plain equality, a set that holds a NaN would never equal its own copy.
    return x == y || (x != x && y != y);
}

bool SameParameter(const ParameterReflection& x, const ParameterReflection& y) {
    return SameNumber(x.Value, y.Value) && SameNumber(x.BaseValue, y.BaseValue) &&
           SameNumber(x.FullValue, y.FullValue) && SameNumber(x.UpperBoundValue, y.UpperBoundValue);
}

} // namespace

// Takes BaseValue alone, so buffs that show up in Value don't reach the result. Positions follow
// ScoreOrder: index 4 is class weapon damage and index 5 front resist.
std::array<float, UnitBattleParametersState::Count> UnitBattleParametersState::EnumerateValues() const {
    std::array<float, Count> values{};
    for (std::size_t index = 0; index < ScoreOrder.size(); ++index) {
        values[index] = ScoreOrder[index](*this).BaseValue;
    }
    return values;
}

// Stops at the first parameter that differs; the table's order has no effect on the result.
bool UnitBattleParametersState::operator==(const UnitBattleParametersState& other) const {
    for (const ParameterField field : ScoreOrder) {
        if (!SameParameter(field(*this), field(other))) {
            return false;
        }
    }
    return true;
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::PlayerAttackLookupAuthoring)
ORVANE_DESCRIBE_HERE(Orvane::Battle::PlayerBlockersLookupAuthoring)
ORVANE_DESCRIBE_HERE(Orvane::Battle::PlayerConsumableLookupAuthoring)
ORVANE_DESCRIBE_HERE(Orvane::Battle::PlayerHealthLookupAuthoring)
ORVANE_DESCRIBE_HERE(Orvane::Battle::PlayerSkillsLookupAuthoring)
ORVANE_DESCRIBE_HERE(Orvane::Battle::PlayerSkillCastCompleteLookupAuthoring)
ORVANE_DESCRIBE_HERE(Orvane::Battle::PlayerBattleParametersLookupAuthoring)
ORVANE_DESCRIBE_HERE(Orvane::Battle::PlayerEffectsLookupAuthoring)
ORVANE_DESCRIBE_HERE(Orvane::Battle::PlayerTargetEffectsLookupAuthoring)
ORVANE_DESCRIBE_HERE(Orvane::Battle::HealQuestsDataLookupAuthoring)
ORVANE_DESCRIBE_HERE(Orvane::Battle::DamageQuestsDataLookupAuthoring)
