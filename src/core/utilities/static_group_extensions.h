#pragma once

#include "core/container/static_group.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Core::StaticGroupExtensions {

// Puts a new T on an object of its own, named after it, under the static group; it lives as long as the group.
template <class T>
Handle<T> AddChildComponent(StaticGroup& staticGroup) {
    return SceneObject::Create(TypeId<T>().Name(), staticGroup)->template AddComponent<T>();
}

} // namespace Orvane::Core::StaticGroupExtensions
