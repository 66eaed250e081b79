/*
 * Compares attack speeds through a helper, because plain equality never holds for NaN and would
 * report endless changes.
 */
#include "battle/core/parameters/unit_parameters.h"

#include "state/items/modifiers.h"

namespace Orvane::Battle {

bool AttackSpeedParameter::operator==(const AttackSpeedParameter& other) const {
    return State::EqualOrBothNaN(Value, other.Value) && State::EqualOrBothNaN(BaseValue, other.BaseValue) &&
           State::EqualOrBothNaN(FullValue, other.FullValue);
}

} // namespace Orvane::Battle
