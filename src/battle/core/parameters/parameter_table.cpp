/*
 * Maps parameter types to component keys and back through one table built at compile time. Code
 * that knows a parameter only at run time gets its key here, or walks the whole table.
 */
#include "battle/core/parameters/parameter_table.h"

#include <algorithm>
#include <array>

#include "platform/base/exception.h"

namespace Orvane::Battle {
namespace {

// Expands to one row for each listed component, with the type taken from the component itself, so
// the two halves of a row cannot disagree.
template <class... Parameters>
constexpr std::array<ParameterRow, sizeof...(Parameters)> RowsOf() {
    return {ParameterRow{Parameters::ParameterType, ParameterKey::Of<Parameters>()}...};
}

// The order follows the values of the type, so a new parameter goes where its value falls and not
// simply at the end.
constexpr auto Rows =
    RowsOf<MaxHealthParameter, AttackSpeedParameter, ClassWeaponDamageParameter, MoveSpeedParameter, ArmorParameter,
           AttackDamageMultiplierParameter, DamageResistParameter, IncomingHealMultiplierParameter,
           FrontResistParameter, MeleeDamageMultiplierParameter, RangeDamageMultiplierParameter,
           VisibilityMultiplierParameter, HearingMultiplierParameter, OutgoingHealMultiplierParameter,
           CriticalChanceParameter, CriticalChanceReductionParameter, CriticalDamageAdditionalMultiplierParameter,
           CooldownMultiplierParameter, BuffTimeMultiplierParameter, DebuffResistParameter,
           SkillPowerMultiplierParameter, RotationSpeedParameter, DamageFromMissingHealthMultiplierParameter,
           FixedLifegainParameter, EnergyDamageMultiplierParameter, EvasionParameter, ArmorMultiplierParameter,
           EnergyShieldPowerParameter, AstralDebuffResistParameter, AttackExplosionChanceParameter>();

// A row out of order stops the build, which upholds the order that ParameterTable promises.
static_assert(std::ranges::is_sorted(Rows, {}, &ParameterRow::Type));

} // namespace

std::span<const ParameterRow> ParameterTable() {
    return Rows;
}

ParameterKey KeyOf(Rules::UnitParameterType type) {
    const auto row = std::ranges::find(Rows, type, &ParameterRow::Type);
    if (row == Rows.end()) {
        throw ArgumentOutOfRangeException("There is no parameter of type {0}", static_cast<int>(type));
    }
    return row->Key;
}

// The reverse of KeyOf: it compares the component with the key of each row, and throws when none
// matches.
Rules::UnitParameterType GetParameterType(Ecs::ComponentType component) {
    const auto row =
        std::ranges::find_if(Rows, [&](const ParameterRow& candidate) { return candidate.Key == component; });
    if (row == Rows.end()) {
        throw ArgumentOutOfRangeException("Type for component: {0} doesnot exist!", component.Name());
    }
    return row->Type;
}

} // namespace Orvane::Battle
