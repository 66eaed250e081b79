#include "core/container/defined_value.h"

#include "platform/scene/component.h"

namespace Orvane::inline Tessark {

DefinedValue::DefinedValue(const Value& value, Type seenAs) : part(value.Cast(seenAs)) {
    if (value.GetType().Is(TypeId<Component>())) {
        component = value.Owner();
    } else {
        owned = value.Owner();
    }
}

bool DefinedValue::Holds(const Value& value) const {
    if (value.IsBoxed()) {
        return AsValue() == value;
    }
    return owned ? owned == value.Owner() : component == value.Owner();
}

} // namespace Orvane::inline Tessark
