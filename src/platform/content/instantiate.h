#pragma once

#include <vector>

#include "platform/base/async/waits.h"
#include "platform/base/exception.h"
#include "platform/scene/scene_object.h"

namespace Orvane {

// A detached copy of the object and all below it, with the listed fields of each component that data could have set.
// References into the original point into the copy; those to anything else, assets included, are shared.
Ref<SceneObject> Clone(const SceneObject& original);

namespace Detail {

// Clones the object of `original`, which is a scene object or a component, and gives its counterpart.
Handle<Object> Instantiate(const Object& original, const SceneParent& parent, const Vector3* position = nullptr,
                           const Quaternion* rotation = nullptr);

} // namespace Detail

// Puts a copy of a blueprint, or of a live object, under `parent` or in the active scene, at the same local place.
// Given a component, it copies the whole object and returns the copy's component. Hooks run before it returns, after
// the copy is complete and in place.
template <class T>
Handle<T> Instantiate(const T& original, const SceneParent& parent = {}) {
    return Detail::Instantiate(original, parent).template As<T>();
}

// The same at a place in the world.
template <class T>
Handle<T> Instantiate(const T& original, const Vector3& position, const Quaternion& rotation,
                      const SceneParent& parent = {}) {
    return Detail::Instantiate(original, parent, &position, &rotation).template As<T>();
}

// Makes `count` copies in the next frame. Ends cancelled when the parent is destroyed by then.
template <Counted T>
Task<std::vector<Handle<T>>> InstantiateAsync(const T& original, SceneParent parent = {}, int count = 1) {
    // A component does not hold its blueprint, which may be released meanwhile.
    const Ref<SceneObject> blueprint = SceneParent(const_cast<T&>(original)).Get();
    co_await NextFrame();
    std::vector<Handle<T>> copies;
    for (int index = 0; index < count; ++index) {
        if (parent.IsGone()) {
            throw OperationCanceledException();
        }
        copies.push_back(Instantiate(original, parent));
    }
    co_return copies;
}

} // namespace Orvane
