#include "core/container/engine_component.h"

#include "core/container/data_injector.h"
#include "core/container/group_component.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_object.h"

namespace Orvane::inline Tessark {

void EngineComponent::SetParentGroup(GroupComponent* group) {
    attachedGroup = group;
}

void EngineComponent::SetParent(const SceneParent& parent, bool worldPositionStays) {
    DetachFromCurrentGroup();
    Owner().SetParent(parent, worldPositionStays);
    // The move may have activated the object for the first time, which attaches the component by itself.
    if (IsAlive() && !IsAttachedToGroup()) {
        AttachToCurrentGroup();
    }
}

void EngineComponent::OnInstantiated() {
    if (HandleAutomaticlly && !IsAttachedToGroup()) {
        AttachToCurrentGroup();
    }
}

void EngineComponent::OnDestroyed() {
    MarkDestroyed();
    if (!Lifecycle::IsQuitting()) {
        DetachFromCurrentGroup();
    }
}

bool DIComponent::AreRequirementsMet() const {
    return DataInjectorRegistry::GetInjector(GetType()).IsInjectedTypesMatchRequirements(*this);
}

} // namespace Orvane::inline Tessark
