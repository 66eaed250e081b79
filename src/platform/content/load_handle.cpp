#include "platform/content/load_handle.h"

#include "platform/base/exception.h"
#include "platform/scene/scene_object.h"

namespace Orvane {

Ref<Object> Detail::ViewAs(const Ref<Object>& object, Type wanted) {
    if (!object || ClassOf(*object).Is(wanted)) {
        return object;
    }
    if (const auto component = object.As<Component>()) {
        return ViewAs(&component->Owner(), wanted);
    }
    const auto sceneObject = object.As<SceneObject>();
    return sceneObject ? sceneObject->FindComponent(wanted).Lock() : nullptr;
}

void LoadOperation::Release() const {
    if (!IsValid()) {
        return;
    }
    const Ref<Detail::LoadState> released = state;
    released->IsReleased = true;
    released->Result = nullptr;
    std::exchange(released->OnRelease, nullptr)();
    released->Done.TrySetResult();
}

void LoadOperation::ThrowUnlessItGave(Type wanted) const {
    if (!IsValid()) {
        throw OperationCanceledException();
    }
    if (state->Error) {
        state->IsErrorHandedOn = true;
        std::rethrow_exception(state->Error);
    }
    if (!Detail::ViewAs(state->Result, wanted)) {
        throw InvalidCastException("The load gave a {0}, not a {1}", ClassOf(*state->Result).Name(), wanted.Name());
    }
}

} // namespace Orvane
