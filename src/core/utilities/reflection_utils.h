#pragma once

#include "platform/base/exception.h"
#include "platform/base/guid.h"
#include "platform/base/types/registry.h"

namespace Orvane::Core::ReflectionUtils {

// The T that is attached to the type; for Guid, the one the type was registered with.
template <class T>
const T& RequireAttribute(Type sourceType) {
    const T* attribute = nullptr;
    if constexpr (std::is_same_v<T, Guid>) {
        attribute = TypeRegistry::GuidOf(sourceType);
    } else {
        attribute = sourceType.Attached<T>();
    }
    if (!attribute) {
        throw NullReferenceException("There is no attribute on specified type. SourceType={0}. AttributeType={1}",
                                     sourceType.Name(), TypeId<T>().Name());
    }
    return *attribute;
}

} // namespace Orvane::Core::ReflectionUtils
