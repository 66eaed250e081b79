/*
 * Finds, sets and removes modifiers in a unit's buffer by parameter type and source together.
 * SetModificator looks for the pair before it adds one, so a pair stays unique and the search may
 * stop at its first match.
 */
#include "battle/core/parameters/parameter_modificator.h"

#include "platform/base/math/scalar.h"

namespace Orvane::Battle::UnitModificatorUtil {

int FindModificatorIndex(const Modificators& buffer, Rules::UnitParameterType type, int source) {
    for (int index = 0; index < buffer.Count(); ++index) {
        if (buffer[index].ParameterType == type && buffer[index].Source == source) {
            return index;
        }
    }
    return -1;
}

void SetModificator(Modificators& buffer, Rules::UnitParameterType type, float delta, int source) {
    const int index = FindModificatorIndex(buffer, type, source);
    if (index < 0) {
        buffer.Add({type, delta, source});
    } else if (!NearlyEqual(delta, buffer[index].Delta)) {
        // A nearly equal delta is not written, which spares a needless change.
        buffer[index].Delta = delta;
    }
}

void RemoveModificator(Modificators& buffer, Rules::UnitParameterType type, int source) {
    // Removing an absent entry does nothing.
    if (const int index = FindModificatorIndex(buffer, type, source); index >= 0) {
        buffer.RemoveAt(index);
    }
}

} // namespace Orvane::Battle::UnitModificatorUtil
