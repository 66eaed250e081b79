#pragma once

#include "platform/base/exception.h"
#include "platform/base/guid.h"
#include "platform/base/types/registry.h"

namespace Orvane::Services {

// The GUID by which the backend knows a state, an event or a notification.
inline Guid WireTypeOf(Type type) {
    const Guid* guid = TypeRegistry::GuidOf(type);
    if (!guid) {
        throw KeyNotFoundException("{0} is not registered with a GUID, so the backend cannot know it", type.Name());
    }
    return *guid;
}

} // namespace Orvane::Services
